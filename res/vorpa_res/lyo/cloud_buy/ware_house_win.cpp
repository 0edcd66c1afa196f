// The cloud purchase warehouse: the logic lists in "liss_View" the items won and not yet claimed. There is no close
// button.
#include "layout_model/describe.h"

namespace lyo::cloud_buy::ware_house_win {

constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("main_panel").tag(660).size(600, 400).at(568, 320).anchor(0.5, 0.5).followXY().touch()
    .background(picture::dialogBackdrop).nineSlice(132, 98, 132, 88).holds(
    image("Image_1", picture::bigFlower).tag(93).size(191, 112).at(71.4, 387),
    image("Image_2", picture::smallFlower).tag(94).size(57, 66).at(22, 28),
    image("Image_210", picture::titleStrip).tag(663).size(165, 40).at(300.1, 378.1),
    label("Text_243", "云购仓库", 25).tag(664).size(103, 29).at(297, 378.1),
    image("Image_3", picture::darkInnerBackdrop).tag(225).size(560, 260).at(299.7, 219.9).nineSlice(15, 15, 34, 34),
    verticalList("liss_View").tag(760).size(550, 250).at(299.1, 220.4).anchor(0.5, 0.5).gravity(Gravity::centreX),
    button("btn_all_get", picture::confirmButton).tag(226)
      .size(97, 47).at(300, 44.8).followX().nineSlice(15, 11, 67, 25).title("一键领取", 20, colour::plumCaption)));

extern constexpr Layout Result{tree};

}  // namespace lyo::cloud_buy::ware_house_win
