// The suit bonus that refinement earns: level, fighting power and three attributes, now and at the next level.
// The rows repeat their inner names, whose slots hold those of "Panel_attr3"; the rest are reached through their row.
#include "layout_model/describe.h"

namespace lyo::equip::equip_suit {

constexpr Picture yellowBar = "common_2/bg_item_txt2.png"_frame;

constexpr auto frame = siblings(
  image("Image_2", picture::dialogBackdrop).tag(227)
    .size(535, 363).at(267.5, 178.5).followX().nineSlice(130, 93, 136, 98),
  image("Image_3", picture::titleStrip).tag(670)
    .size(165, 40).at(267.5, 359).anchor(0.5, 1).followX().nineSlice(48, 12, 69, 16).holds(
    label("text_title", "套装加成", 20).tag(280).size(83, 23).at(82.9, 20).followXY()));

// The scale counts when placing these plates: 256 * 0.9 is 230.4, so the two centred at x 84.8 and
// 315.2 cover -30.4 to 200 and 200 to 430.4, and meet at the middle of "Panel_5". A new scale
// needs new positions.
constexpr auto headPlate(Name name) {
  return image(name, "equip/bg_title.png"_frame).size(256, 62).scale(0.9).followY();
}

constexpr auto bonusLevel(Name name) {
  return label(name, "当前精炼+11", 17, colour::valueBlue).size(92, 20).followY();
}

constexpr auto levelHeads = panel("Panel_5").tag(153)
  .size(400, 65).at(200, 90).anchor(0.5, 0.5).followX().touch().clearFill().holds(
  headPlate("Image_7").tag(529).at(84.8, 32.5),
  label("Text_3", "当前", 20, colour::slateText).tag(87).size(43, 23).at(90, 42.25).followY(),  // "current"
  bonusLevel("text_cur").tag(286).at(90, 19.5),
  headPlate("Image_8").tag(528).at(315.2, 32.5),
  label("Text_3_0", "下级", 20, colour::slateText).tag(88).size(43, 23).at(325, 42.25).followY(),  // "next level"
  bonusLevel("text_next").tag(287).at(325, 19.5).anchor(0.4943, 0.5));

constexpr auto powerPlate(Name name) {
  return image(name, "equip/bg_zhanli.png"_frame).size(227, 66).anchor(0, 0.5).followY();
}

constexpr auto powerWord(Name name) { return image(name, "common_/word_flight.png"_frame).size(51, 38).followY(); }

// It has no tag or position because four rows share it. Being constexpr it cannot change, so each
// chain of calls yields a new value. followY is left to the rows, since the first attribute row
// goes without it.
constexpr auto upArrow = image("Image_5", picture::blueArrow).size(16, 18);

// The left anchor lets a longer number grow away from the arrow. Each row puts it 10 to the right
// of the arrow's centre; the arrow is 16 wide, so 2 remain between them.
constexpr auto gain(Name name) {
  return digitLabel(name, "0", "vorpa_res/ui/common_/num_green.png"_file, 14, 16).anchor(0, 0.5).followY();
}

// The arrow at 423 and the gain at 433 lie beyond the panel's width of 400, so clipping this panel
// would cut them off. Centred on y 25 with a height of 66, it also reaches 8 below "Panel_3".
constexpr auto powerRow = panel("Panel_6").tag(155)
  .size(400, 66).at(200, 25).anchor(0.5, 0.5).followX().touch().clearFill().holds(
  powerPlate("Image_6").tag(156).at(-28.7, 33),
  powerWord("Image_17").tag(165).at(15, 33),
  digitLabel("text_fightvalue", "9999999", picture::smallPowerDigits, 14, 18).tag(597).at(110, 30).followY(),
  powerPlate("Image_6_0").tag(157).at(239, 31),
  powerWord("Image_17_0").tag(598).at(279, 31),
  digitLabel("text_next_fightvalue", "9999999", picture::smallPowerDigits, 14, 18).tag(599).at(361, 31).followY(),
  upArrow.tag(295).at(423, 34).followY(),
  gain("text_add_fightvalue").tag(85).at(433, 34));

// The anchor makes y the bottom edge. The rows stand at 100, 65 and 30, so a height of 30 leaves 5
// between them, and one above 35 would make them overlap.
constexpr auto attributeRow(Name name) { return panel(name).size(400, 30).anchor(0.5, 0).followX().touch(); }

constexpr auto bar(Name name, Picture face) { return image(name, face).size(227, 29).anchor(0, 0.5).followY(); }

constexpr auto attributeName(Name name) {
  return label(name, "战斗力", 18, colour::slateText).size(56, 21).anchor(0, 0.5).followY();
}

// Position and followY are left to the rows because they differ: this label follows in the first
// two rows, "valueNext" in the last two.
constexpr auto valueNow = label("text_attr_value", "+2750", 18, colour::valueBlue).size(53, 21).anchor(0, 0.5);
constexpr auto valueNext = label("text_next_atrr_value", "+3455", 18, colour::valueBlue).size(53, 21).anchor(0, 0.5);

// "Panel_attr3" comes last here and is also the row whose children the slots hold, so check the
// slots after adding or moving a row.
constexpr auto attributeRows = siblings(
  attributeRow("Panel_attr1").tag(297).at(206, 100).holds(
    bar("Image_11", picture::blueBar).tag(159).at(-28.7, 15).nineSlice(60, 9, 119, 11),
    attributeName("text_attr_text").tag(298).at(-5, 13.5),
    valueNow.tag(299).at(105, 13.5).followY(),
    bar("Image_11_0", picture::blueBar).tag(160).at(240.5, 15).nineSlice(62, 9, 117, 11),
    attributeName("text_attr_text_0").tag(689).at(264, 13.5),
    valueNext.tag(301).at(339, 13.9),
    upArrow.tag(302).at(418, 26.8),
    gain("text_add_attr_value").tag(82).at(428, 25.5)),
  attributeRow("Panel_attr2").tag(304).at(206, 65).holds(
    bar("Image_12", yellowBar).tag(161).at(-28.7, 15).nineSlice(60, 9, 119, 11),
    attributeName("text_attr_text").tag(305).at(-5, 13.5),
    valueNow.tag(306).at(105, 13.5).followY(),
    bar("Image_12_0", yellowBar).tag(162).at(241.5, 13).nineSlice(62, 9, 117, 11),
    attributeName("text_attr_text_0").tag(688).at(265, 11.5),
    valueNext.tag(308).at(340, 11.5).followY(),
    upArrow.tag(309).at(418, 24.5).followY(),
    gain("text_add_attr_value").tag(83).at(428, 24.5)),
  attributeRow("Panel_attr3").tag(311).at(206, 30).holds(
    bar("Image_15", picture::blueBar).tag(163).at(-28.7, 15).nineSlice(62, 9, 117, 11),
    attributeName("text_attr_text").tag(312).at(-5, 13.5),
    valueNow.tag(313).at(105, 13),
    bar("Image_15_0", picture::blueBar).tag(164).at(240.5, 15).nineSlice(62, 9, 117, 11),
    attributeName("text_attr_text_0").tag(687).at(264, 13.5),
    valueNext.tag(315).at(339, 13.5).followY(),
    upArrow.tag(316).at(417, 27.5).followY(),
    gain("text_add_attr_value").tag(84).at(427, 27.5)));

constexpr auto comparison = panel("Panel_2").tag(285)
  .size(412, 225).at(248.8, 266).anchor(0.5, 1).touch().nineSlice(-42, -42, 84, 84).holds(
  image("Image_1", "equip/bg_2.png"_frame).tag(154)
    .size(240, 240).at(215, 148.4).anchor(0, 0.5).nineSlice(62, 260, 65, 12),
  panel("Panel_3").tag(292).size(400, 160).at(206, 144.8).anchor(0.5, 0).followX().touch().holds(levelHeads, powerRow),
  attributeRows,
  image("Image_2_0", picture::headingLine).tag(291).size(520, 20).at(221.9, 17));

// "Equipment refined to level 10 or above: 10/10"
constexpr auto countLine = panel("Panel_4").tag(671).size(400, 80).at(267.5, 0).anchor(0.5, 0).followX().touch().holds(
  label("text_next_tips", "已精炼10级以上装备：", 18, colour::slateText).tag(672)
    .size(169, 21).at(-47, 34).anchor(0, 0.5),
  label("text_cur_value", "10", 18, colour::valueBlue).tag(673).size(19, 21).at(151, 34).anchor(1, 0.5),
  label("text_taget_value", "/10", 18, colour::slateText).tag(81).size(26, 21).at(149, 34).anchor(0, 0.5),
  button("Button_1", picture::smallYellowButton).tag(674).size(96, 54).at(332.4, 31.4).hidden()
    .nineSlice(15, 11, 64, 25).title("精  炼", 20, colour::offWhiteText));  // "refine"

// "Panel_bg" passes the canvas by 32 at each side and by 20 above and below, so its dimming leaves
// no edge uncovered, and it goes first to lie behind the dialog. The close button goes last, over
// the frame, whose right edge it passes: 515.4 + 72 * 0.8 / 2 is 544.2 against 535.
constexpr auto tree = sizedRoot(1136, 640).slotted().holds(
  panel("Panel_bg").tag(466).size(1200, 680).at(568, 320).anchor(0.5, 0.5).followXY().touch().fill(colour::black, 65),
  panel("Panel_1").tag(278).size(535, 385).at(568, 513.5).anchor(0.5, 1).touch().holds(
    frame,
    comparison,
    countLine,
    button("Button_close", picture::alternateCloseButton).tag(228)
      .size(72, 69).at(515.4, 351.6).scale(0.8).nineSlice(15, 11, 42, 47)));

// A constexpr variable at namespace scope has internal linkage by default; extern lets other
// translation units link to this one. The namespace keeps it apart from the "Result" of other
// layouts.
extern constexpr Layout Result{tree};

}  // namespace lyo::equip::equip_suit
