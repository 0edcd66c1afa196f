// A page of the contest of immortals and demons: four floor cards, of which the last carries a reward. The logic writes
// each card's labels, shows its monster in "mons_bg", and marks it as selected or defeated.
#include "layout_model/describe.h"

namespace lyo::climbtower::ClimbPageModel {

constexpr Picture defeatedStamp = "common_/defeat.png"_frame;

constexpr auto card(Name name) {
  return panel(name).size(200, 350).touch().holds(
    image("selectImage", "climbtower/selectImage.png"_frame).size(264, 354).at(124.5519, 184.784).hidden(),
    image("flag", "climbtower/normal.png"_frame).size(298, 131).at(126.4373, 106.7179),
    panel("mons_bg").size(200, 350).at(6.0773, 4.3409),
    image("defeat", defeatedStamp).size(141, 93).at(98.4672, 199.7817).hidden(),
    image("Image_20", "climbtower/floorbg.png"_frame).size(147, 40).at(99, 42).hidden(),
    label("floolNum", "第1层", 22, colour::offWhiteText).size(55, 25).at(110.4619, 66.8131),
    label("fightValueCommand", "推荐战斗力：454655", 22).size(206, 25).at(108.849, 35.8795));
}

constexpr auto bonusLine(Name name) {
  return label(name, "战斗力 +555", 18, colour::offWhiteText).size(102, 21).anchor(0, 0.5).hidden();
}

// The reward slot shows the stamp until the logic sets its picture. The hidden nodes around it make up the box that
// tells the bonus of the experience wheel.
constexpr auto rewardAndBonus = siblings(
  image("Image_14", "common_/bg_tips_.png"_frame)
    .tag(299).size(142, 115).at(122.8256, 287.4755).hidden().nineSlice(36, 21, 40, 77),
  panel("rewardItemPanel").tag(484).size(60, 60).at(79.7126, 265.3159).touch().holds(
    image("rewardImage", defeatedStamp).tag(115).size(141, 93).at(31.2169, 29.9481)),
  bonusLine("fightAddValue").tag(485).at(76.7239, 284.2085),
  image("Image_23", picture::blueArrowViaFirstSheet).tag(486).size(16, 18).at(162.2799, 320.6007).hidden(),
  bonusLine("wheelName").tag(674).at(77.7484, 308.3313),
  bonusLine("expValue").tag(675).at(76.8647, 259.8135));

constexpr auto tree = sizedRoot(1014, 368).holds(
  panel("centerPanel").tag(455).size(1014, 368).touch().holds(
    card("panel_1").tags(456, 488, 457, 1491, 459, 460, 461, 462).at(16.9141, -2.6023),
    card("panel_2").tagsFrom(275).at(267.4253, 0.3662),
    card("panel_3").tagsFrom(283).at(510.8629, -2.5608),
    card("panel_4").tagsFrom(291).at(754.5442, 0.3319).holds(rewardAndBonus)));

extern constexpr Layout Result{tree};

}  // namespace lyo::climbtower::ClimbPageModel
