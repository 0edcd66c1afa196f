// Equipment washing: the player ticks an attribute to give up on the left piece and one to take from the right piece.
// The logic writes both heads, the twelve attribute labels and the cost "text_menoy", and hides the ticks not chosen.
#include "layout_model/describe.h"

namespace lyo::equip::equip_wash {

// The title text is a sibling of its strip, not a child, so the two must be moved together, and
// the text has to come later to be drawn over the strip.
constexpr auto frame = siblings(
  image("Image_2", picture::titleStrip).tag(444).size(165, 40).at(354.0012, 551.3407),
  image("Image_3", "equip/arrow_1.png"_frame).tag(215)
    .size(44, 47).at(356.1239, 281.39).rotate(-90).nineSlice(14, 12, 16, 23),
  label("text_title", "装备洗炼", 20).tag(443).size(83, 23).at(354.0006, 551.5599),
  button("btn_close", picture::closeButton).tag(123).size(72, 69).at(686.8901, 546.6676).nineSlice(15, 11, 42, 47));

// Both pieces number their rows from 1 to 6, so "Panel_attr1" exists under "panel_equip1" and
// under "panel_equip2"; start the search from the right piece. The rows step by about 39 to 41,
// which leaves little room above a height of 36.
constexpr auto row(int number) {
  return panel(numbered("Panel_attr", number)).size(262, 36).touch().background(picture::rowBackdrop);
}

constexpr auto underlay(int number) {
  return image(numbered("Image_bg", number), "common_/title_bottom.png"_frame)
    .size(276, 42).at(136, 14).nineSlice(27, 12, 30, 20);
}

// A button that serves as a check box: it is ticked while "selected_image" is shown.
constexpr auto checkButton(Name name) {
  // The three states share one picture, so neither a press nor disabling changes the look, and the
  // tick alone shows the state. The tick starts visible in all twelve rows, and its name repeats,
  // so reach it through its button.
  return button(name, picture::checkBox).size(28, 28).at(27, 16)
    .pressed(picture::checkBox).disabled(picture::checkBox).nineSlice(9, 11, 15, 11).holds(
    sprite("selected_image", picture::tick).size(30, 20).at(14, 14).followXY());
}

constexpr auto attribute(Name name) { return label(name, "", 20).anchor(0, 0.5); }

// The text starts at 80 here but near 57 in the right rows; the check box ends at 41 in both.
constexpr auto leftAttribute(int number) { return attribute(numbered("left_attr", number)).at(79.9703, 17.04); }

// It builds rows 2 to 6. The first left row is written out in "leftPiece" because its underlay
// position and the slicing of its check box differ a little. The underlay goes first, so the box
// and the text lie on it.
constexpr auto leftRow(int number) {
  return row(number).holds(underlay(number), checkButton(numbered("left_check", number)), leftAttribute(number));
}

constexpr auto rightRow(int number, Vec2 attributeAt) {
  return row(number).nineSlice(5, 5, 6, 6).holds(
    underlay(number),
    checkButton(numbered("right_check", number)),
    attribute(numbered("right_attr", number)).at(attributeAt));
}

constexpr auto equipmentPanel(Name name) {
  return panel(name).size(290, 400).touch().background(picture::innerBackdrop).nineSlice(16, 20, 18, 5);
}

constexpr auto prompt(std::string_view text) { return label("Text_8", text, 19, colour::midBrownText).anchor(0, 0.5); }

// Level and slot get names of their own for each side, but "top_panel" and "text_name" are the
// same in both, so the piece's name has to be found through its panel. The slot stands left of the
// level although it is created after it.
constexpr auto head(Name levelName, Vec2 levelAt, Name slotName, Vec2 slotAt) {
  return panel("top_panel").size(250, 90).touch().holds(
    label(levelName, "50级", 18).size(41, 21).at(levelAt).anchor(0, 0.5),
    label(slotName, "护腕:", 18).size(43, 21).at(slotAt).anchor(0, 0.5),  // "bracer"
    label("text_name", "装备名称", 24).size(99, 28).at(99.4085, 66.2016).anchor(0, 0.5));
}

// Tags follow node order: in the second row 446 is the row, 220 the underlay, 554 the check box,
// 555 its tick and 448 the text. Changing the order of children in "leftRow" would hand these
// numbers to other nodes.
constexpr auto leftPiece = equipmentPanel("panel_equip1").tag(124).at(38.0344, 114.7984).holds(
  prompt("选择一条想被替换的属性").tag(258).size(212, 22).at(32.4359, 18.4534),  // "choose one to be replaced"
  head("text_dengjie_left", {140.6273, 33.2763}, "text_position_left", {98.1964, 33.8882})
    .tags(303, 829, 828, 304).at(15.0947, 292.3791),
  row(1).tag(445).at(10.7361, 250.6409).holds(
    underlay(1).tag(219).at(136.0009, 14),
    checkButton("left_check1").tags(551, 553).nineSlice(9, 11, 14, 11),
    leftAttribute(1).tag(272)),
  leftRow(2).tags(446, 220, 554, 555, 448).at(10.7361, 210.8308),
  leftRow(3).tags(449, 221, 556, 557, 451).at(10.7361, 170.2414),
  leftRow(4).tags(452, 222, 558, 559, 454).at(10.7361, 130.2774),
  leftRow(5).tags(455, 223, 560, 561, 457).at(10.736, 89.2874),
  leftRow(6).tags(458, 224, 562, 563, 460).at(10.736, 50.1485));

constexpr auto rightPiece = equipmentPanel("panel_equip2").tag(486).at(377.2191, 113.3475).holds(
  prompt("选择一条想要的属性").tag(487).size(174, 22).at(54.4359, 18.4533),  // "choose one that you want"
  head("text_dengjie_right", {143.7165, 34.7424}, "text_position_right", {101.2848, 35.3542})
    .tags(488, 830, 831, 489).at(15.0945, 292.379),
  rightRow(1, {57.2653, 16.982}).tags(490, 225, 564, 565, 492).at(10.9447, 252.1195),
  rightRow(2, {57.2645, 16.9818}).tags(493, 226, 566, 567, 495).at(11.3095, 212.2053),
  rightRow(3, {57.2635, 16.9816}).tags(496, 227, 568, 569, 498).at(10.5709, 171.3832),
  rightRow(4, {57.2645, 16.9818}).tags(499, 228, 570, 571, 501).at(10.5955, 131.7636),
  rightRow(5, {57.2643, 16.9819}).tags(502, 229, 572, 573, 504).at(10.9401, 91.5478),
  rightRow(6, {57.2628, 16.9814}).tags(505, 230, 574, 575, 507).at(10.9401, 52.5908));

// The cost is anchored at its left edge, so it grows away from the coin. It starts at 198.7 and
// its plate ends at 215.4 + 116 / 2 = 273.4, which leaves about 75 for the digits.
constexpr auto washAndCost = panel("Panel_9").tag(305).size(400, 80).at(131.7019, 6.1923).touch().holds(
  button("btn_wash", picture::smallYellowButton).tag(136)
    .size(96, 54).at(219.2383, 37.5979).nineSlice(15, 11, 64, 25).title("洗练", 24, colour::offWhiteText),
  image("Image_35", "equip/back_bg.png"_frame).tag(485).size(116, 32).at(215.4013, 85.2941),
  label("text_menoy", "0", 20, {242, 235, 192}).tag(484).size(14, 23).at(198.6784, 83.8299).anchor(0, 0.5),
  image("coin_img", "vorpa_res/icon/money/s3.png"_file).tag(483).size(30, 30).at(177.5022, 85.2143));

// The panel is centred near the middle of the canvas and covers x 213 to 923. No panel lies behind
// it to dim the rest or catch touches there.
constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("Panel_1").tag(122).size(710, 570).at(567.8864, 321.92).anchor(0.5, 0.5).followXY().touch()
    .background(picture::dialogBackdrop).nineSlice(51, 37, 294, 210).holds(
    frame,
    leftPiece,
    rightPiece,
    washAndCost));

extern constexpr Layout Result{tree};

}  // namespace lyo::equip::equip_wash
