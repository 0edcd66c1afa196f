// What a divination brought: the logic lists the special trigrams drawn in "list_gossip" and the items gained in
// "list_item".
#include "layout_model/describe.h"

namespace lyo::bagua_taiji::show_award_win {

// The backdrop sits at (295, 225), half of Panel_1's 590 by 450, so it covers the panel exactly; a
// new panel size needs both numbers changed here too. The title strip, 40 high at y 431, reaches
// from 411 to 451 and so lies along the top edge.
constexpr auto frame = siblings(
  image("Image_5", picture::dialogBackdrop).tag(818)
    .size(590, 450).at(295, 225).followXY().followSize().nineSlice(130, 93, 136, 98),
  image("Image_6", picture::titleStrip).tag(819).size(165, 40).at(280.2, 431).holds(
    label("Text_243", "奖励展示", 25).tag(896).size(103, 29).at(82.5, 19).followXY()));

// Size, position and tag are left to the caller. The centred anchor makes the caller's position
// the middle of the list.
constexpr auto resultList(Name name) {
  return verticalList(name).anchor(0.5, 0.5).followX().gravity(Gravity::centreX);
}

// "list_gossip" carries its own backdrop, while "list_item" has none and relies on "Image_3"
// standing just before it: 555 by 175 around a list of 542 by 162, with nearly the same centre.
constexpr auto results = siblings(
  resultList("list_gossip").tag(902).size(542, 112).at(295, 300.9)
    .background(picture::innerBackdrop).nineSlice(16, 14, 18, 16),
  image("Image_3", picture::innerBackdrop).tag(1039).size(555, 175).at(295.7, 98.5).nineSlice(16, 14, 18, 16),
  resultList("list_item").tag(903).size(542, 162).at(296, 97.8).nineSlice(-16, -14, 32, 28));

constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("Panel_1").tag(862).size(590, 450).at(568, 320).anchor(0.5, 0.5).followXY().touch()
    .nineSlice(-132, -98, 264, 196).holds(
    frame,
    label("Text_243_0", "本次卜卦获得特殊卦象如下：", 18, colour::slateText).tag(899).size(225, 21).at(137.5, 370.1),
    button("btn_close", picture::closeButton).tag(902)
      .size(72, 69).at(545.9, 469.8).anchor(0, 1).pinLeft().pinTop().nineSlice(15, 11, 42, 47).gameFont(),
    label("Text_243_0_0", "本次卜卦获得物品如下：", 18, colour::slateText).tag(900).size(189, 21).at(120.6, 199.9),
    results,
    image("Image_2", picture::smallFlower).tag(897).size(57, 66).at(26.4, 30.6),
    image("Image_1", picture::bigFlower).tag(898).size(191, 112).at(76.1, 432.5),
    anchorSlot("Node_1").tag(130).at(301.3, 283.9),
    anchorSlot("Node_2").tag(131).at(718.8, 100.8)));

// A constexpr variable at namespace scope has internal linkage by default; extern lets other
// translation units refer to Result.
extern constexpr Layout Result{tree};

}  // namespace lyo::bagua_taiji::show_award_win
