// The tip of a piece of equipment that has not been identified. The logic hides the sections that do not apply, fills
// and restacks the others, and shows whichever of the two buttons apply.
#include "layout_model/describe.h"

namespace lyo::bag::undefineTips {

constexpr Colour powerYellow{222, 242, 97};

// The y given is the middle of the line, and the left edge stays put when the logic writes longer
// words.
constexpr auto text(Name name, std::string_view words, double width, Colour colour = {}) {
  return label(name, words, 16, colour).size(width, 18).anchor(0, 0.5);
}

// ---- Header and bottom strip

constexpr auto equippedBadge = image("Image_puton", "common_2/icon_wear.png"_frame).tag(1731)
  .size(49, 28).at(90, 94).anchor(0.5, 1).hidden().holds(
  label("Text_2", "装备", 15, colour::headingGold).tag(1732)
    .size(34, 19).at(29.4, 16.8).followXY().outline({18, 88, 32}));

// The top edge lies at 525, the full height of "Panel_1", and the header ends at 415, where the
// section stack begins. The level shown at first is "text_dengjie"; "text_level" and its caption
// "Text_4" start hidden. That pair covers about y 33 to 53 and the fighting power 19 to 40, so the
// two lines would overlap if shown together as placed.
constexpr auto header = panel("Panel_2").tag(247).size(310, 110).at(0, 525).anchor(0, 1).followY().touch()
  .background("common_2/tips_title_white.png"_frame).nineSlice(80, 27, 101, 30).holds(
  label("text_name", "装备名字", 20).tag(248).size(83, 23).at(107, 94).anchor(0, 1),
  label("text_dengjie", "50级", 16).tag(251).size(37, 18).at(150.69, 67).anchor(0, 1),
  label("text_level", "50级", 17).tag(252).size(38, 20).at(166.0091, 43.181).anchor(0, 0.5).hidden(),
  label("text_position", "护腕:", 16).tag(106).size(38, 18).at(110, 67).anchor(0, 1),
  label("Text_4", "等级:", 17).tag(107).size(40, 20).at(123.964, 43.1111).anchor(0, 0.5).hidden(),  // "level"
  label("text_fight_value", "????", 18, powerYellow).tag(108).size(35, 21).at(174.01, 40).anchor(0, 1),
  label("Text_4_0", "战斗力:", 18, powerYellow).tag(109).size(61, 21).at(110, 40).anchor(0, 1),  // "fighting power"
  equippedBadge,
  image("undefine", "common_2/undefine.png"_frame).tag(1727).size(52, 52).at(270, 50));

// Each caption and its score sit in a panel of their own with nearly the same inner positions, so
// a pair can be moved or hidden as a unit. The tags run on from 236, so a widget inserted in the
// middle shifts the tags after it.
constexpr auto warehousePoints = panel("Panel_warehouse").size(290, 20).at(7, 20).anchor(0, 0.5).touch().holds(
  panel("Panel_dupotScore").size(150, 20).at(-0.9574, 0).touch().clearFill().holds(
    text("Text_19", "兑换积分:", 70).at(4.4776, 9.2955),  // "exchange points"
    text("Text_dupotScore", "0", 12).at(78.6055, 9.2955)),
  panel("Panel_dupotScorePut").size(150, 20).at(168, 0).touch().clearFill().holds(
    text("Text_19_0", "存入积分:", 70).at(4.48, 9.2955),  // "deposit points"
    text("Text_dupotScorePut", "0", 12).at(78.61, 9.2955))).tagsFrom(236);

// Its middle is at 43 with a height of 25, so it starts at 30.5, just above the warehouse points,
// which end at 30. Both can be visible at once. The amount comes last and grows to the right
// without touching the icon.
constexpr auto identificationCost = panel("Panel_4").tag(91)
  .size(140, 25).at(179, 43).anchor(0, 0.5).touch().nineSlice(-9, -9, 18, 18).holds(
  text("text33", "鉴定：", 41).tag(74).at(0, 12.13),
  image("Image_money_icon", picture::placeholder).tag(93).size(25, 25).at(55, 12.1327),
  text("text_sale", "00000", 48).tag(92).at(75, 12.1327));

// ---- Sections

constexpr auto section(Name name, double top, double height) {
  // "top" is the upper edge and the section extends downwards, so restacking means setting each y
  // to the previous top less the previous height. The starting values are not such a stack: the
  // base attributes run from 380 down to 255, yet the supreme attributes start at 287.
  return panel(name).size(330, height).at(7, top).anchor(0, 1).touch();
}

// The sections' headings share this name, so look one up from its section and not from the scroll
// area.
constexpr auto heading(std::string_view title, double y) {
  return text("Text_1", title, 92, colour::headingGold).at(-15, y);
}

constexpr auto splitLine(double width) { return image("Image_1_2", picture::headingLine).size(width, 20); }

// The heading ends at 77, since it starts at -15 and is 92 wide; the value follows at 85.
constexpr auto quality = section("Panel_quality", 430, 26).tag(788).clearFill().holds(
  heading("【装备品质】", 13).tag(789).followY(),
  text("Text_quality", "品质", 35).tag(790).at(85, 13).followY());

// "text_work" starts hidden, and its place at 130 lies inside "text_identification", which covers
// 117 to 158. Showing both needs one of them moved.
constexpr auto wearCondition = section("Panel_condition", 410, 26).tag(322).clearFill().holds(
  heading("【穿戴条件】", 9).tag(323).pinTop(),
  text("text_identification", "·1级", 41).tag(477).at(117, 9).pinTop(),
  text("text_feisheng_lv", "筑基", 35).tag(324).at(85, 9).pinTop(),
  text("text_work", "剑仙", 35).tag(325).at(130, 9).pinTop().hidden());

// It lies on its row's refinement addition.
constexpr auto comparison(Name name, double y) {
  // The image is a child of the text, so hiding the text hides both. They are two widgets, which
  // is why each call below passes two tags.
  return text(name, "1", 8).at(170, y).pinTop().hidden().holds(
    image("Image_1", picture::placeholder).size(16, 18).at(-8.3314, 13.2864));
}

// Three rows, at 90, 64 and 38, each with a name, a value, a refinement addition and a hidden
// comparison. The widgets are not created row by row, so the number at the end of the name, not
// the order or the tag, tells which row one belongs to.
constexpr auto baseAttributes = section("Panel_baseattr", 380, 125).tag(254).holds(
  heading("【基础属性】", 116).tag(255).pinTop(),
  text("text_addvalue", "精炼等级：", 73).tag(361).at(85, 116).pinTop(),  // "refine level"
  text("text_attr1", "攻击", 35).tag(257).at(-4.2947, 89.9999).pinTop(),
  text("text_attr2", "攻击", 35).tag(258).at(-4.296, 63.9999).pinTop(),
  text("text_attr_value_1", "+999", 39, colour::gradeGreen).tag(1730).at(37.6072, 89.9999).pinTop(),
  text("text_attr_value_2", "+9999", 48, colour::gradeGreen).tag(1729).at(38.2988, 63.9999).pinTop(),
  text("text_attr_value_3", "+9999", 48, colour::gradeGreen).tag(1728).at(38.0075, 38).pinTop(),
  text("text_attr_add1", "(精炼+300000)", 106).tag(259).at(170, 90).pinTop(),
  text("text_attr_add2", "(精炼+300)", 79).tag(260).at(170, 64).pinTop(),
  text("text_attr3", "攻击", 35).tag(118).at(-3.4115, 38).pinTop(),
  text("text_attr_add3", "(精炼+300)", 79).tag(119).at(170, 38).pinTop(),
  comparison("text_attr_com1", 90).tags(193, 194),
  comparison("text_attr_com2", 64).tags(195, 196),
  comparison("text_attr_com3", 38).tags(197, 198));

// The three labels go straight into the section with no panel around them, so hiding or moving a
// row means handling each label. The value covers 80 to 120 and the recommended mark starts at
// 120, so a value wider than 40 units runs into the mark unless that is moved too.
constexpr auto supremeRow(int number, double y, double valueX = 80.0082) {
  return siblings(
    text(numbered("wash_type", number), "攻击", 35).at(-3.1714, y),
    text(numbered("wash_value", number), "+234", 40).at(valueX, y),
    text(numbered("wash_pro", number), "【推荐】", 60).at(120, y));  // "recommended"
}

// The note says that identification may give orange supreme attributes.
constexpr auto supremeAttributes = section("Panel_addattrs", 287, 190).tag(1834).holds(
  heading("【极品属性】", 157.9606).tag(1835),
  text("Text_test_pro", "鉴定几率出橙色极品属性", 179, colour::headingGold).tag(180).at(80, 157.96),
  splitLine(300).tag(1838).at(135, 179.7627),
  supremeRow(1, 133.4113).tags(1836, 1837, 82),
  supremeRow(2, 108.41).tags(1839, 1840, 83),
  supremeRow(3, 81.4109, 80.01).tags(1841, 1842, 84),
  supremeRow(4, 55.4113).tags(1843, 1844, 85),
  supremeRow(5, 31.4117).tags(1845, 1846, 86),
  supremeRow(6, 8.4119).tags(1847, 1848, 87));

// Only the attribute's x varies by row; the values share 92.01 and so form a straight column. The
// labels are built directly because the text helper above fixes the font size at 16.
constexpr auto legendaryRow(int number, std::string_view attribute, double x, double y) {
  return siblings(
    label(numbered("jinglian_type", number), attribute, 17).size(37, 20).at(x, y).anchor(0, 0.5),
    label(numbered("jinglian_value", number), "+234", 17).size(40, 20).at(92.01, y).anchor(0, 0.5));
}

// Out of view below the inner area until the logic moves it up.
constexpr auto legendaryAttributes = section("Panel_legend", -200, 130).holds(
  label("Text_1", "传奇属性", 23, {223, 198, 26}).size(95, 26).at(54.0752, 100.5818),
  legendaryRow(1, "生命", 8.8273, 71.01),
  splitLine(340).at(164.692, 125.3843),
  legendaryRow(2, "攻击", 8.8259, 46.01),
  legendaryRow(3, "防御", 8.83, 19.01)).tagsFrom(2762);

// "Panel_desc_content" is created empty as the place for the description. It hangs from 60, below
// the heading, and at 64 units high reaches 4 below the section, so a longer text needs both made
// taller.
constexpr auto description = section("Panel_desc", 100, 102).clearFill().holds(
  splitLine(300).at(135, 94).pinTop(),
  heading("【装备说明】", 77).pinTop(),
  panel("Panel_desc_content").size(280, 64).at(-3.5, 60).anchor(0, 1).pinTop().touch().clearFill()).tagsFrom(548);

// ---- The sheet

constexpr auto sectionStack = panel("Panel_3").tag(89)
  .size(340, 365).at(14, 415).anchor(0, 1).touch().nineSlice(-16, -14, 32, 28).holds(
  scrollArea("ScrollView_1").tag(383)
    .size(340, 355).at(0, 10).nineSlice(-42, -42, 84, 84).innerSize(340, 435).bounce().holds(
    quality, wearCondition, baseAttributes, supremeAttributes, legendaryAttributes, description));

// Both buttons start hidden, so neither appears until it is shown explicitly.
constexpr auto actionButton(Name name, Picture normal) {
  return button(name, normal).size(97, 47).anchor(0, 0).hidden().nineSlice(15, 11, 67, 25);
}

// At x 310, the tip's full width, the column stands outside its right edge. The identify button
// sits 45 above the sell button, and each is 47 high, so the two overlap by 2 units when both are
// shown.
constexpr auto buttonColumn = panel("btns_panel").tag(136).size(155, 140).at(310, 0).touch().holds(
  actionButton("sellBtn", picture::cancelButton).tag(1447).title("出售商店", 22, colour::navyCaption),
  actionButton("defineBtn", picture::smallYellowButton).tag(1448).at(0, 45).title("鉴定", 22, colour::plumCaption));

// The root is 580 high but "Panel_1" only 525, so the heights of the parts inside count from 525.
// The bottom strip reaches 54.5 and the section stack starts at 50; the stack is created later and
// so lies on top where they meet.
constexpr auto tree = sizedRoot(310, 580).holds(
  panel("Panel_1").tag(246).size(310, 525).touch().background(picture::tipsBackdrop).nineSlice(80, 67, 85, 333).holds(
    header,
    panel("Panel_6").tag(292).size(360, 41).at(0, -1).touch().holds(warehousePoints, identificationCost),
    sectionStack,
    buttonColumn));

extern constexpr Layout Result{tree};

}  // namespace lyo::bag::undefineTips
