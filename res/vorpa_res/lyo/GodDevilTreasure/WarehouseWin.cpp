// The secret-treasure warehouse, where won prizes wait to be claimed. The logic fills "liss_View". It has no close
// button.
#include "layout_model/describe.h"

namespace lyo::GodDevilTreasure::WarehouseWin {

// Builds a 600 x 400 dialog in the middle of the canvas, with a prize list above a row of three
// buttons. The helper actionButton fixes the size and slicing that the buttons share, and leaves
// picture, caption and colour to its caller.
constexpr auto actionButton(Name name, Picture picture, std::string_view caption, Colour colour) {
  return button(name, picture).size(97, 47).nineSlice(15, 11, 67, 25).title(caption, 20, colour);
}

constexpr auto actions = siblings(
  actionButton("btn_select_get", picture::confirmButton, "选择领取", colour::plumCaption).tag(227).at(362, 44.8),
  actionButton("btn_all_get", picture::confirmButton, "一键领取", colour::plumCaption).tag(226).at(511.6, 44.8),
  actionButton("btn_not_select", picture::cancelButton, "取消选择", colour::navyCaption).tag(61).at(212, 44.8));

// The backdrop "Image_3" must come before "liss_View", or it would cover the prizes. The list is
// 10 px smaller each way and has nearly the same centre, which leaves a margin of about 5 px all
// round.
constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("main_panel").tag(660).size(600, 400).at(568, 320).anchor(0.5, 0.5).followXY().touch()
    .background(picture::dialogBackdrop).nineSlice(132, 98, 132, 88).holds(
    image("Image_1", picture::bigFlower).tag(93).size(191, 112).at(71.4, 387),
    image("Image_2", picture::smallFlower).tag(94).size(57, 66).at(22, 28),
    image("Image_210", picture::titleStrip).tag(663).size(165, 40).at(300.1, 378.1),
    label("Text_243", "秘宝仓库", 25).tag(664).size(103, 29).at(297, 378.1),
    image("Image_3", picture::darkInnerBackdrop).tag(225).size(560, 260).at(299.7, 219.9).nineSlice(15, 15, 34, 34),
    verticalList("liss_View").tag(760).size(550, 250).at(299.1, 220.4).anchor(0.5, 0.5).gravity(Gravity::centreX),
    actions));

extern constexpr Layout Result{tree};

}  // namespace lyo::GodDevilTreasure::WarehouseWin
