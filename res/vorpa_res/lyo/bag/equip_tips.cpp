// The tip of a piece of equipment. Its twelve sections overlap and run far below the scroll area as created: the logic
// hides those that do not apply, fills and restacks the others, and puts its buttons into one of the two "btns_panel".
#include "layout_model/describe.h"

namespace lyo::bag::equip_tips {

// Describes the equipment tip in layers: text() makes a label, entry() pins it to the top of its
// parent, and each section is a panel filled with such entries. The sections are siblings in
// "ScrollView_1", while the header and the bottom strip stay outside it and do not scroll. Names
// such as "Text_1", "Image_1_2" and "jinglian_type1" occur in several sections, so a lookup has to
// start from the section.
constexpr Colour powerYellow{222, 242, 97};

// Does not pin the label to the top. The bottom strip and the suit's model row use it directly,
// and the latter adds followY() instead.
constexpr auto text(Name name, std::string_view words, double width, Colour colour = {}) {
  return label(name, words, 16, colour).size(width, 18).anchor(0, 0.5);
}

// ---- Header and bottom strip

constexpr auto totalPower = panel("Panel_all_fightValue").tag(152).size(200, 20).at(108, 0).touch().clearFill().holds(
  label("Text_4_0_0", "总战斗力:", 18, powerYellow).tag(150).size(79, 21).anchor(0, 0),
  label("text_fight_value_all", "100", 18, powerYellow).tag(151).size(33, 21).at(80, 0).anchor(0, 0));

// The caption sits at 0.6 of the badge's width and height (29.4 of 49, 16.8 of 28), and followXY()
// ties it to that share when the badge changes size.
constexpr auto equippedBadge = image("Image_puton", "common_2/icon_wear.png"_frame).tag(523)
  .size(49, 28).at(75, 93).anchor(0.5, 1).hidden().holds(
  label("Text_2", "装备", 15, colour::headingGold).tag(524)
    .size(34, 19).at(29.4, 16.8).followXY().outline({18, 88, 32}));

// The labels hang by their top. The hidden level pair covers 32.6 to 53.6 and the base power 22 to
// 43, so showing the level means moving one of them.
constexpr auto header = panel("Panel_2").tag(247).size(310, 110).at(0, 525).anchor(0, 1).followY().touch()
  .background("common_2/tips_title_white.png"_frame).nineSlice(79, 27, 83, 30).holds(
  label("text_name", "装备名字", 20).tag(248).size(83, 23).at(107, 94.0001).anchor(0, 1),
  label("text_position", "护腕:", 16).tag(106).size(38, 18).at(108, 67.0001).anchor(0, 1),
  label("text_dengjie", "50级", 16).tag(251).size(37, 18).at(150.69, 67.0001).anchor(0, 1),
  label("Text_4", "等级:", 18).tag(107).size(43, 21).at(123.964, 53.6111).anchor(0, 1).hidden(),  // "level"
  label("text_level", "50级", 18).tag(252).size(41, 21).at(166.0091, 53.681).anchor(0, 1).hidden(),
  label("Text_4_0", "基础战力:", 18, powerYellow).tag(109).size(79, 21).at(108, 43).anchor(0, 1),  // "base power"
  label("text_fight_value", "100", 18, powerYellow).tag(108).size(33, 21).at(188.0101, 43.0001).anchor(0, 1),
  totalPower,
  equippedBadge);

// It lies on the deposit points.
constexpr auto salePrice = panel("Panel_4")
  .size(140, 25).at(170, 20).anchor(0, 0.5).hidden().touch().nineSlice(-9, -9, 18, 18).holds(
  text("text33", "出售：", 41).at(0, 12.13),
  image("Image_money_icon", picture::placeholder).size(25, 25).at(55, 12.1327),
  text("text_sale", "00000", 48).at(75, 12.1327)).tagsFrom(217);

// Each caption and its number have a panel of their own, so the logic can hide either kind of
// points with one call.
constexpr auto warehousePoints = panel("Panel_warehouse").tag(341)
  .size(290, 20).at(7, 20).anchor(0, 0.5).touch().holds(
  panel("Panel_dupotScore").tag(1691).size(150, 20).at(-0.9574, 0).touch().clearFill().holds(
    text("Text_19", "兑换积分:", 70).tag(342).at(4.4776, 9.2955),  // "exchange points"
    text("Text_dupotScore", "0", 12).tag(343).at(78.6055, 9.2955)),
  panel("Panel_dupotScorePut").tag(1692).size(150, 20).at(168, 0).touch().clearFill().holds(
    text("Text_19_0", "存入积分:", 70).tag(1050).at(4.48, 9.2955),  // "deposit points"
    text("Text_dupotScorePut", "0", 12).tag(1051).at(78.61, 9.2955)));

// ---- What sections are made of. Their contents keep to the top when the logic changes a section's height.

constexpr auto section(Name name, double top, double height) {
  // Hung by its top, so a greater height reaches down over the next section, which must then be
  // moved. As created, most sections follow edge to edge (405 - 26 = 379, and the next starts at
  // 380), but the awakening section ends at 25 while the gems start at 79.
  return panel(name).size(330, height).at(7, top).anchor(0, 1).touch();
}

// Keeps its distance from the top edge: an entry at 250 in a section 275 high goes to 170 when the
// height becomes 195.
constexpr auto entry(Name name, std::string_view words, double width, Colour colour = {}) {
  return text(name, words, width, colour).pinTop();
}

// Some callers change the anchor to the top, so their y means another point of the label. Both
// ways leave 16 above the heading: 111 - 95 in the refinement section, 137 - (112 + 9) in the
// supreme one.
constexpr auto heading(std::string_view title) { return entry("Text_1", title, 92, colour::headingGold); }

// Centred at x = 135 it starts at -15, in line with the headings.
constexpr auto splitLine(Name name) { return image(name, picture::headingLine).size(300, 20).pinTop(); }

// ---- Sections

constexpr auto quality = section("Panel_quality", 430, 26).tag(370).clearFill().holds(
  heading("【装备品质】").tag(371).at(-15, 9),
  entry("Text_quality", "品质", 35).tag(373).at(85, 9));

// "text_feisheng_lv" covers 85 to 120 and "text_work" starts at 117, so a longer first text needs
// the second one moved.
constexpr auto wearCondition = section("Panel_condition", 405, 26).tag(213).clearFill().holds(
  heading("【穿戴条件】").tag(318).at(-15, 9),
  entry("text_feisheng_lv", "筑基", 35).tag(215).at(85, 9),
  entry("text_work", "·剑仙", 51).tag(216).at(117, 9));

// The second attribute row gives it another anchor and position that come to the same place:
// -12.0022 + (0.5 - 0.2706) * 16 = -8.33.
constexpr auto comparisonIcon = image("Image_1", picture::placeholder).size(16, 18).at(-8.3314, 13.2864);

// It lies on its row's refinement addition.
constexpr auto comparison(Name name, double y) { return entry(name, "1", 9).at(135.9996, y).hidden(); }

// Values start at 65 and the additions at 136, so a value wider than 71 runs into what follows it.
// The value names have an underscore before the digit and the others do not, which matters to code
// that builds them.
constexpr auto baseAttributes = section("Panel_baseattr", 380, 100).tag(254).holds(
  heading("【基础属性】").tag(255).at(-15, 83),
  entry("text_addvalue", "精炼等级：", 73).tag(250).at(85, 83),  // "refine level"

  entry("text_attr1", "攻击", 35).tag(257).at(-3.5, 57),
  entry("text_attr_value_1", "+999", 40, colour::gradeGreen).tag(1658).at(65, 57),
  comparison("text_attr_com1", 57).tag(193).holds(comparisonIcon.tag(194)),
  entry("text_attr_add1", "(精炼+300000)", 106).tag(259).at(135.9996, 57),

  entry("text_attr2", "攻击", 35).tag(258).at(-3.5, 31),
  entry("text_attr_value_2", "+9999", 49, colour::gradeGreen).tag(1659).at(65, 31),
  comparison("text_attr_com2", 31).tag(195).holds(comparisonIcon.tag(196).at(-12.0022, 10.7004).anchor(0.2706, 0.3563)),
  entry("text_attr_add2", "(精炼+300)", 79).tag(260).at(135.9996, 31),

  entry("text_attr3", "攻击", 35).tag(118).at(-3.5, 7),
  entry("text_attr_value_3", "+9999", 49, colour::gradeGreen).tag(1660).at(65, 7),
  comparison("text_attr_com3", 7).tag(197).holds(comparisonIcon.tag(198)),
  entry("text_attr_add3", "(精炼+300)", 79).tag(119).at(135.9996, 7));

// Two pairs share one line: the level has the space from 73 to 134.8 before the attribute's name
// begins.
constexpr auto enhancement = section("Panel_strong", 275, 59).tag(419).holds(
  splitLine("Image_1_2").tag(420).at(135, 51),
  heading("【强化属性】").tag(421).at(-15, 43).anchor(0, 1),
  entry("strong_text", "强化等级：", 73).tag(422).at(-5.2, 8),
  entry("strong_value", "234级", 46, colour::gradeGreen).tag(423).at(73, 8),
  entry("strong_type", "攻击", 35).tag(434).at(134.8107, 8),
  entry("type_value", "+234", 40, colour::gradeGreen).tag(435).at(177, 8));

// A row is two loose siblings and not a panel, so hiding it means hiding both. Its tags are given
// as type, then value.
constexpr auto awakeningRow(int number, double y) {
  return siblings(
    entry(numbered("wash_type", number), "攻击", 35).at(-5.2, y),
    entry(numbered("wash_value", number), "+234", 40, colour::gradeGreen).at(65, y));
}

// Rows are 26 apart. For four rows a height of 190 - 2 * 26 = 138 fits: being pinned to the top,
// the fourth then lies at 9, where the sixth was.
constexpr auto awakening = section("Panel_addattrs", 215, 190).tag(277).holds(
  splitLine("Image_1_2").tag(358).at(135, 182),
  heading("【觉醒属性】").tag(278).at(-15, 174).anchor(0, 1),
  awakeningRow(1, 139).tags(279, 283),
  awakeningRow(2, 113).tags(112, 113),
  awakeningRow(3, 87).tags(114, 115),
  awakeningRow(4, 61).tags(116, 117),
  awakeningRow(5, 35).tags(118, 119),
  awakeningRow(6, 9).tags(120, 121));

// What differs between sockets; the defaults cover the usual case. Designated initialisers must
// name the fields in the order declared here.
struct Socket {
  // The common centre line of the socket's four nodes. It has no default of its own, so leaving it
  // out gives 0, the section's bottom edge.
  double y;
  Picture gem = "bag/gen_green.png"_frame;
  // Applies to a picture of 31 by 31, so 0.8 draws it 24.8 wide, inside the backdrop's 31.6.
  double gemScale = 0.8;
  // Moves the backdrop alone; the gem stays at 12.3.
  double backdropX = 12.3;
};

// The backdrop comes first so that the gem lies on it. Scaled by 0.4 it ends at 12.3 + 15.8 =
// 28.1, clear of the text at 34. Tags go to backdrop, gem, level and attribute, in that order.
constexpr auto gemSocket(int number, Socket socket) {
  return siblings(
    image(numbered("baoshi_bg", number), "icon_color/rect_blue.png"_frame)
      .size(79, 79).at(socket.backdropX, socket.y).scale(0.4).pinTop(),
    image(numbered("baoshi", number), socket.gem).size(31, 31).at(12.3, socket.y).scale(socket.gemScale).pinTop(),
    entry(numbered("text_baoshi_level", number), "5级攻击宝石", 92).at(34.0001, socket.y),
    entry(numbered("text_baoshi_attr_", number), "攻击 + 333", 80).at(134, socket.y));
}

// Sockets are 40 apart, so three of them fit a height of 275 - 3 * 40 = 155. The count at y = 250
// is level with the heading, whose top is at 259 and whose height is 18.
constexpr auto gems = section("Panel_gem", 78.9968, 275).tag(263).holds(
  splitLine("Image_1_1").tag(357).at(135, 267),
  heading("【宝石镶嵌】").tag(265).at(-15, 259).anchor(0, 1),
  entry("text_baoshi_count", "(3/3)", 35, colour::headingGold).tag(122).at(78.5, 250),
  gemSocket(1, {.y = 217, .gem = "bag/gen_red.png"_frame}).tags(340, 266, 269, 241),
  gemSocket(2, {.y = 177, .gem = "bag/gen_blue.png"_frame}).tags(342, 267, 270, 242),
  gemSocket(3, {.y = 137, .gemScale = 0.83}).tags(343, 268, 72, 243),
  gemSocket(4, {.y = 97, .backdropX = 12.2999}).tags(150, 240, 239, 244),
  gemSocket(5, {.y = 57}).tags(753, 755, 757, 759),
  gemSocket(6, {.y = 17}).tags(754, 756, 758, 760));

// Unlike other entries, the attribute's name is anchored at its centre, so a longer name spreads
// both ways from 12.5 and comes nearer to the value at 65.
constexpr auto refinementRow(int number, std::string_view attribute, double y) {
  return siblings(
    entry(numbered("jinglian_type", number), attribute, 35).at(12.5, y).anchor(0.5, 0.5),
    entry(numbered("jinglian_value", number), "+234", 40).at(65, y));
}

constexpr auto refinement = section("Panel_jinglian", -196.0035, 111).tag(499).holds(
  splitLine("Image_1_2").tag(503).at(135, 103),
  heading("【精炼属性】").tag(500).at(-15, 95).anchor(0, 1),
  refinementRow(1, "生命", 60).tags(501, 502),
  refinementRow(2, "攻击", 34).tags(504, 505),
  refinementRow(3, "防御", 8).tags(506, 507));

// The caller's stems set the names: "attr_type_" and 2 give "attr_type_2". This lets two sections
// share the rows and keep their own names.
constexpr auto fourAttributes(Name typeStem, Name valueStem) {
  const auto row = [=](int number, std::string_view attribute, double y) {
    return siblings(
      entry(numbered(typeStem, number), attribute, 35).at(-3.5, y),
      entry(numbered(valueStem, number), "+234", 40).at(65, y));
  };
  // The rows join into one flat group of eight nodes, so tags() takes eight numbers, row by row,
  // with the type before the value.
  return siblings(row(1, "生命", 86), row(2, "攻击", 60), row(3, "防御", 34), row(4, "防御", 8));
}

// Its rows repeat the names of the refinement rows.
constexpr auto supremeAttributes = section("Panel_legend", -307.0041, 137).tag(1728).holds(
  splitLine("Image_1_2").tag(1732).at(135, 129),
  heading("【极品属性】").tag(1729).at(-15, 112),
  fourAttributes("jinglian_type", "jinglian_value").tags(1730, 1731, 1733, 1734, 1735, 1736, 121, 122));

// The level starts at 79.19, just after the heading's end at 77. "Image_zhuling_bg" is no part of
// this section and has to be shown or hidden separately.
constexpr auto spiritCasting = section("Panel_zhuling", -444.0047, 137).tag(458).holds(
  splitLine("Image_1_2").tag(463).at(135, 129),
  heading("【附灵属性】").tag(459).at(-15, 112),
  entry("text_zhuling_level", "高级铸魂1级", 92, {223, 198, 26}).tag(460).at(79.19, 112),
  fourAttributes("attr_type_", "attr_value_").tags(461, 462, 464, 465, 466, 467, 468, 469));

// The logic fills the list with copies of "Panel_item_model": a number of pieces, and what wearing them gives.
constexpr auto suit = section("Panel_taozhuang", -581.0044, 200).tag(804).clearFill().holds(
  splitLine("Image_slider").tag(805).at(135, 192),
  entry("Text_suit_type", "【灵仙】", 60).tag(1312).at(-15, 175),
  entry("Text_suit_name", "【灵仙】", 60).tag(806).at(45, 175),
  verticalList("ListView_suit_attr").tag(807).size(315, 100).at(-15, 158).anchor(0, 1).pinTop().clearFill(),
  panel("Panel_item_model").tag(809)
    .size(310, 26).at(-15, 158).anchor(0, 1).pinTop().hidden().touch().clearFill().holds(
    text("Text_num", "【1件】", 53).tag(810).at(0, 13).followY(),
    text("Text_value", "Text Label", 68).tag(123).at(55, 13).followY()));

// "Panel_xianJieModel" is parked right of the scroll area, for the logic to copy.
constexpr auto cometStars = panel("Panel_xianJieHuiXing").tag(213)
  .size(315, 200).at(0.0417, -903.072).anchor(0, 1).touch().holds(
  entry("Text_huiXingName", "【仙界彗星】", 92, colour::headingGold).tag(215).at(-8.0099, 160.2307),
  splitLine("Image_line").tag(214).at(145.0001, 186.0114),
  panel("Panel_xianJieModel").tag(217).size(300, 70).at(560.0056, 188.1423).anchor(0, 1).touch().holds(
    entry("Text_name", "名称", 35).tag(218).at(11.8209, 57.2204)));

// Listed last, yet it lies above the comet section: the order of siblings is not the order down
// the page. The content panel is empty and hangs from its top, so that text put there can extend
// it downwards.
constexpr auto description = section("Panel_desc", -781.0051, 102).tag(791).fillOpacity(255).holds(
  splitLine("Image_1_2").tag(792).at(135, 94),
  heading("【装备说明】").tag(794).at(-15.0015, 77),
  panel("Panel_desc_content").tag(793).size(280, 64).at(-3.5, 60).anchor(0, 1).pinTop().touch().clearFill());

// ---- The sheet

constexpr auto sectionStack = panel("Panel_3").tag(89)
  .size(340, 365).at(14, 415).anchor(0, 1).touch().nineSlice(-16, -14, 32, 28).holds(
  scrollArea("ScrollView_1").tag(383).size(340, 355).at(0, 10).nineSlice(-42, -42, 84, 84).innerSize(340, 435).holds(
    quality, wearCondition, baseAttributes, enhancement, awakening, gems,
    refinement, supremeAttributes, spiritCasting, suit, cometStars, description),
  image("Image_down", "common_2/common2_down.png"_frame).tag(90)
    .size(310, 25).at(143.616, 1).anchor(0.5, 1).followX().nineSlice(18, 1, 196, 23));

// Larger than the tip it decorates: it reaches 94 beyond the left edge, 112 beyond the right and
// 91 above the top. It is the first child of "Panel_1", so the header and the sections lie over
// it.
constexpr auto spiritCastingFrame = image("Image_zhuling_bg", "equipTipBg/equipTipBg7.png"_frame).tag(737)
  .size(516, 628).at(-94, 615.9999).anchor(0, 1).nineSlice(170, 260, 176, 280);

// The two "btns_panel" differ in parent and tag: 136 is inside "Panel_1" and moves and hides with
// it, while 295 is its sibling and starts hidden. Find them by parent or tag, as the name alone
// fits both.
constexpr auto tree = sizedRoot(310, 580).holds(
  panel("Panel_1").tag(246).size(310, 525).touch().background(picture::tipsBackdrop).nineSlice(53, 67, 160, 325).holds(
    spiritCastingFrame,
    header,
    panel("Panel_6").tag(292).size(360, 50).at(0, -6).touch().holds(salePrice, warehousePoints),
    sectionStack,
    panel("btns_panel").tag(136).size(200, 200).at(310, 0)),
  panel("btns_panel").tag(295).size(100, 200).at(310, 0).hidden().touch());

extern constexpr Layout Result{tree};

}  // namespace lyo::bag::equip_tips
