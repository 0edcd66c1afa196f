// Batch compose for equipment: a material, what it makes, how many to make and the cost in coins. The logic fills
// both slots, the names and counts beside them, "input_count" and "Text_money".
#include "layout_model/describe.h"

namespace lyo::equip::compose_win {

// Lays out a dialog for making many items at once, as a constant tree. The upper part, "Panel_14",
// faces the material with its product; below it come the stepper for the count, a dividing line,
// the cost and the button that starts the work. Buttons and texts have no link to each other here:
// after a step the logic has to write the count and the cost itself.
constexpr auto composeButton = button("btn_compose", picture::yellowButton).tag(392)
  .size(132, 60).at(281.8425, 41.2386).nineSlice(15, 11, 102, 38).title("批量合成", 22, colour::offWhiteText);

// The fixed width of 47 suits two characters at font size 22, which is what all three users have.
constexpr auto caption(Name name, std::string_view text) {
  return label(name, text, 22, colour::darkBrownText).size(47, 25);
}

// The backdrop comes first so that the amount and the coin lie over it. It ends at about 352, so
// the coin, centred at 349, sits across its right end.
constexpr auto cost = siblings(
  caption("Text_14", "消耗").tag(399).at(225.6502, 86.7223),
  image("Image_11", picture::rowBackdrop).tag(400).size(100, 28).at(301.899, 88.5817).nineSlice(5, 5, 6, 6),
  label("Text_money", "5000", 20, colour::offWhiteText).tag(401).size(47, 23).at(294.4596, 86.7216),
  image("Image_12", picture::coin).tag(402).size(30, 34).at(348.6693, 87.4426));

constexpr auto stepButton(Name name, Picture sign) { return button(name, sign).size(46, 46).nineSlice(15, 11, 18, 26); }

// The minus button has an odd anchor, which its position makes up for: 160.2 - 0.0639 × 46 is
// about 157.3, level with the plus button at 157.7. Change the two together. "input_count" is a
// plain label, not a text field.
constexpr auto stepper = siblings(
  stepButton("btn_down", "common_/BTN_MINUS_BIG.png"_frame).tag(428).at(139.8992, 160.1974).anchor(0.5268, 0.5639),
  stepButton("btn_add", "common_/BTN_ADD_BIG.png"_frame).tag(427).at(373.6353, 157.7364),
  image("count_bg", picture::checkBox).tag(426).size(178, 38).at(255.5848, 157.4755).nineSlice(6, 6, 16, 16),
  label("input_count", "123", 20, colour::offWhiteText).tag(425).size(31, 23).at(246.2111, 156.3696),
  button("btn_max", picture::smallYellowButton).tag(429)
    .size(76, 54).at(447.0796, 157.9912).nineSlice(15, 11, 66, 32).title("最大", 20, colour::offWhiteText));

constexpr auto material = siblings(
  panel("Panel_slot1").tag(431).size(90, 90).at(18.5063, 18.4946).touch(),
  caption("Text_2343", "材料").tag(432).at(63.9623, 124.6525),
  label("Text_name1", "消耗", 20).tag(433).size(43, 23).at(118.7451, 87.5561).anchor(0, 0.5),
  label("Text_count1", "x6", 20, colour::darkBrownText).tag(434).size(22, 23).at(119.1069, 58.0611).anchor(0, 0.5));

// Mirrors the material: name and count are held by their right edge and grow left, away from the
// slot.
constexpr auto preview = siblings(
  panel("Panel_slot2").tag(436).size(90, 90).at(416.9446, 18.8295).touch(),
  caption("Text_3634", "预览").tag(437).at(462.3999, 124.9879),
  label("Text_name2", "消耗", 20).tag(438).size(43, 23).at(411.7923, 87).anchor(1, 0.5),
  label("Text_count2", "x6", 20, colour::darkBrownText).tag(439).size(22, 23).at(410.1539, 58.6371).anchor(1, 0.5));

constexpr auto owned = siblings(
  label("Text_count1_0", "拥有：", 20, colour::charcoalText).tag(653).size(50, 23).at(40.5861, 16.0474).anchor(0, 0.5),
  label("Text_count_has", "6", 20, colour::deepValueBlue).tag(654).size(13, 23).at(95.2442, 16.0472).anchor(0, 0.5));

// The scale narrows only the width: a child at x 500 appears about 497.4 from the left edge.
constexpr auto content = panel("Panel_11_0").tag(384)
  .size(530, 330).at(34.1743, 20.0344).scale(0.9948, 1).nineSlice(-15, -16, 30, 32).holds(
  composeButton,
  cost,
  image("Image_13", picture::splitLine).tag(404).size(520, 2).at(266.5182, 117.8437),
  stepper,
  panel("Panel_14").tag(430).size(520, 150).at(2.2372, 190.4865).holds(material, preview, owned));

// The close button belongs to the title strip and moves with it, though at x 391.6 it lies outside
// the strip's width of 365.
constexpr auto titleBar = image("Image_1", picture::titleStrip).tag(396).size(365, 48).at(300.4744, 371.547).holds(
  label("text_title", "合成", 24, colour::darkBrownText).tag(397).size(51, 28).at(186.8011, 24.706),
  button("button_Close", picture::closeButton).tag(398)
    .size(80, 50).at(391.554, 44.8097).anchor(0, 1).pinLeft().pinTop().nineSlice(15, 11, 50, 28).gameFont());

// The arrow lies between the two slots, but belongs to the root: it stays behind when the dialog moves.
constexpr auto arrow = sprite("prop_add_arrow_2", picture::gainArrow).tag(435)
  .size(68, 34).at(578.9766, 387.9758).scale(1.4).tint(colour::brightYellow);

// The arrow is listed last to lie over the dialog. The dialog's corner is at 285 and 127.8, so the
// arrow falls at 293.9 and 260.2 inside it, close to the middle of the gap between the slots.
// Shift the dialog and the arrow by the same amount.
constexpr auto tree = sizedRoot(1136, 640).slotted().holds(
  panel("Panel_7").tag(365).size(600, 390).at(585.04, 322.816).anchor(0.5, 0.5).followXY().touch()
    .background(picture::dialogBackdrop).nineSlice(40, 32, 347, 235).holds(content, titleBar),
  arrow);

extern constexpr Layout Result{tree};

}  // namespace lyo::equip::compose_win
