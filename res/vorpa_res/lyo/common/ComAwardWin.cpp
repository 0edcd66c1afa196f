// The reward preview: pages of item slots in "page_view", with room for page dots in "panel_bag". It has no button.
#include "layout_model/describe.h"

namespace lyo::common::ComAwardWin {

constexpr auto dialog = panel("main_panel").tag(660).size(480, 370).at(568, 320).anchor(0.5, 0.5).followXY().touch()
  .background(picture::dialogBackdrop).nineSlice(132, 98, 132, 88).holds(
  image("Image_1", picture::bigFlower).tag(93).size(191, 112).at(73, 352.03),
  image("Image_2", picture::smallFlower).tag(94).size(57, 66).at(22.0002, 27.9998),
  image("Image_210", picture::titleStrip).tag(663).size(165, 40).at(240, 350).followX(),
  label("Text_243", "奖励预览", 22).tag(664).size(91, 25).at(239.9998, 350).followX(),
  image("Image_3", picture::darkInnerBackdrop).tag(225)
    .size(366, 277).at(240, 185).followXY().nineSlice(15, 15, 34, 34),
  panel("award_panel").tag(183).size(366, 277).at(240, 185).anchor(0.5, 0.5).followXY().touch().clip().holds(
    pager("page_view").size(366, 277).at(183, 138.5).anchor(0.5, 0.5).noTouch()),
  panel("panel_bag").size(200, 20).at(237.6, 27.01).anchor(0.5, 0.5).followXY().touch());

// Both templates are parked left of the canvas, for the logic to copy once per page.
constexpr auto pageTemplate = panel("panel_slotLoyout").size(370, 280).at(-700, -135);

constexpr auto dotTemplate = image("Image_point", "common_2/sollow1.png"_frame)
  .size(9, 9).at(-735.0513, 235.6301).nineSlice(2, 2, 5, 5).holds(
  image("Image_lightPoint", "common_2/sollow2.png"_frame).size(9, 9).at(4.5, 4.5).followXY().nineSlice(4, 4, 1, 1));

constexpr auto tree = sizedRoot(1136, 640).holds(dialog, pageTemplate, dotTemplate);

extern constexpr Layout Result{tree};

}  // namespace lyo::common::ComAwardWin
