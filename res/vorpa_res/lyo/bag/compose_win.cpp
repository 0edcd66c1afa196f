// The bag's batch-compose dialog. The logic draws the material in "Panel_slot1" and the product in "Panel_slot2", and
// writes their names and counts, the chosen count and the coin cost.
#include "layout_model/describe.h"

namespace lyo::bag::compose_win {

// Builds the dialog from groups of siblings that add no node of their own, so their positions
// count from the panel that takes them in. "Panel_11_0" has the compose button at the bottom, then
// the cost, a split line, the stepper and "Panel_14" with the two slots. The title strip is a
// separate child of the dialog, next to that panel.
constexpr auto costRow = siblings(
  label("Text_14", "消耗", 22, colour::charcoalText).tag(399).size(47, 25).at(225.6502, 86.7223),  // "cost"
  image("Image_11", picture::rowBackdrop).tag(400).size(100, 28).at(301.899, 88.5817).nineSlice(5, 5, 6, 6),
  label("Text_money", "5000", 20, colour::offWhiteText).tag(401).size(47, 23).at(294.4596, 86.7216),
  image("Image_12", picture::coin).tag(402).size(30, 34).at(348.6693, 87.4426));

// "btn_down" has an anchor off its centre, and its position makes up for it: 160.1974 - 0.0639 *
// 46 = 157.26, level with "btn_add". Change the anchor and the position together. The count is a
// plain label, listed after its backdrop so that it lies on top.
constexpr auto stepper = siblings(
  button("btn_down", "common_/BTN_MINUS_BIG.png"_frame).tag(428)
    .size(46, 46).at(139.8992, 160.1974).anchor(0.5268, 0.5639).nineSlice(15, 11, 18, 26),
  button("btn_add", "common_/BTN_ADD_BIG.png"_frame).tag(427)
    .size(46, 46).at(373.6353, 157.7364).nineSlice(15, 11, 18, 26),
  image("count_bg", picture::checkBox).tag(426).size(178, 38).at(255.5848, 157.4755).nineSlice(6, 6, 21, 21),
  label("input_count", "123", 20, colour::offWhiteText).tag(425).size(31, 23).at(246.2111, 156.3696),
  button("btn_max", picture::smallYellowButton).tag(429)
    .size(76, 54).at(447.0796, 157.9912).nineSlice(15, 11, 64, 25).title("最大", 20, colour::offWhiteText));

// Four nodes take the tags 431 to 434, and 435 belongs to the arrow. A fifth node here would share
// the arrow's tag.
constexpr auto material = siblings(
  panel("Panel_slot1").size(90, 90).at(18.5063, 18.4946).touch(),
  label("Text_2343", "材料", 22, colour::charcoalText).size(47, 25).at(63.9623, 124.6525),
  label("Text_name1", "消耗", 20, colour::charcoalText).size(43, 23).at(118.7451, 87.5561).anchor(0, 0.5),
  label("Text_count1", "x6", 20, colour::charcoalText).size(22, 23).at(119.1069, 58.0611).anchor(0, 0.5)).tagsFrom(431);

// Mirrors the material: the right anchor makes the name and count grow left, away from the slot.
// Both names lie at about the same height and grow towards each other, with some 293 between their
// starts.
constexpr auto product = siblings(
  panel("Panel_slot2").size(90, 90).at(416.9446, 18.8295).touch(),
  label("Text_3634", "预览", 22, colour::charcoalText).size(47, 25).at(462.3999, 124.9879),  // "preview"
  label("Text_name2", "消耗", 20, colour::charcoalText).size(43, 23).at(411.7923, 87).anchor(1, 0.5),
  label("Text_count2", "x6", 20, colour::charcoalText).size(22, 23).at(410.1539, 58.6371).anchor(1, 0.5)).tagsFrom(436);

// The caption ends at 90.6 and the number starts at 95.2, growing to the right. These two have
// their own tags, outside the run of the material.
constexpr auto ownedCount = siblings(
  label("Text_count1_0", "拥有：", 20, colour::charcoalText).tag(653).size(50, 23).at(40.5861, 16.0474).anchor(0, 0.5),
  label("Text_count_has", "6", 20, colour::deepValueBlue).tag(654).size(13, 23).at(95.2442, 16.0472).anchor(0, 0.5));

constexpr auto content = panel("Panel_11_0").tag(384)
  .size(530, 330).at(34.1743, 20.0344).scale(0.9948, 1).nineSlice(-15, -16, 30, 32).holds(
  button("btn_compose", picture::blueButton).tag(392)
    .size(137, 57).at(281.8425, 41.2386).nineSlice(15, 11, 107, 35).title("批量合成", 22, colour::offWhiteText),
  costRow,
  image("Image_13", picture::splitLine).tag(404).size(520, 2).at(266.5182, 117.8437),
  stepper,
  panel("Panel_14").tag(430).size(520, 150).at(2.2372, 190.4865).holds(material, product, ownedCount));

// The close button is a child of the 165 wide strip but lies far outside it, at the dialog's upper
// right corner: the strip starts at 218, and 218 + 333 = 551 of 600. Moving or resizing the strip
// therefore affects the button too.
constexpr auto titleBar = image("Image_1", picture::titleStrip).tag(396).size(165, 40).at(300.4744, 370.5).holds(
  label("text_title", "合成", 24).tag(397).size(51, 28).at(82.5, 20).followX(),
  button("button_Close", picture::closeButton).tag(398)
    .size(72, 69).at(333, 56.5).anchor(0, 1).pinLeft().pinTop().nineSlice(15, 11, 42, 47).gameFont());

// The arrow between the slots is no child of the dialog: it neither moves nor hides with it.
constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("Panel_7").tag(365).size(600, 390).at(585.04, 322.816).anchor(0.5, 0.5).followXY().touch()
    .background(picture::dialogBackdrop).nineSlice(40, 32, 315, 220).holds(content, titleBar),
  sprite("prop_add_arrow_2", picture::gainArrow).tag(435)
    .size(41, 52).at(578.9766, 387.9758).scale(1.4).tint(colour::brightYellow));

extern constexpr Layout Result{tree};

}  // namespace lyo::bag::compose_win
