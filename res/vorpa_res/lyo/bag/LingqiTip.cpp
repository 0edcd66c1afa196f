// The tip of a spirit item. The logic writes the header, fills and spaces out the attribute rows, which overlap as
// created, and fills the three blocks below them and "btns_panel".
#include "layout_model/describe.h"

namespace lyo::bag::LingqiTip {

// Describes the tip from top to bottom as panels hung by their upper edge, so a block's y is its
// top and a change of height moves only its bottom. The header and the attribute rows have their
// labels ready, while the lower blocks hold just a split line. This function gives the small
// labels one font size and a left anchor, so that longer words grow to the right and their start
// stays put.
constexpr auto text(Name name, std::string_view words, Colour colour = {}) {
  return label(name, words, 17, colour).anchor(0, 0.5);
}

// The caption is a child of the badge, so showing or hiding the badge is enough for both.
constexpr auto equippedBadge = image("Image_puton", "common_/tap_green.png"_frame).tag(523)
  .size(54, 56).at(89.0001, 76.4353).hidden().holds(
  label("Text_2", "已装备", 15, colour::creamText).tag(524)
    .size(49, 19).at(33.0007, 35.9997).rotate(45.6595).outline({18, 88, 32}));

// Its top is at 580, the root's height. Captions and values are separate labels with fixed starts:
// "text_position" ends at 164.3 and "text_dengjie" starts at 165.7, so a longer caption needs its
// value moved.
constexpr auto header = panel("topPanel").tag(247).size(360, 110).at(0.0976, 580).anchor(0, 1).touch()
  .background("common_2/tips_title_bg.png"_frame).nineSlice(80, 27, 101, 30).holds(
  label("text_name", "物品名字", 23).tag(248).size(95, 26).at(122.7397, 85.729).anchor(0, 0.5),
  text("text_dengjie", "50级").tag(251).size(38, 20).at(165.6878, 61.1218),
  text("text_level", "50级").tag(252).size(38, 20).at(166.009, 39.181),
  text("text_position", "护腕:").tag(106).size(40, 20).at(124.2571, 61.7338),
  text("Text_4", "等级:").tag(107).size(40, 20).at(123.9638, 39.111),  // "level"
  text("text_fight_value", "????").tag(108).size(35, 20).at(168.1901, 16.11),
  text("Text_4_0", "战力:").tag(109).size(40, 20).at(123.9638, 16.11),  // "fighting power"
  equippedBadge);

// A pattern without tag or position: each use chains its own onto a copy, and this constant stays
// as it is.
constexpr auto splitLine = image("Image_1_2_0", picture::headingLine).size(358, 20);

// Every row's children carry the digit 1, so they are looked up from their row.
constexpr auto attributeRow(Name name) {
  // The addition and the comparison start at almost the same x (209.3 and 210.1), so only one of
  // them can be shown at a time. "Image_1" appears and hides with the comparison.
  return panel(name).size(330, 22).touch().holds(
    text("text_attr1", "攻击").size(37, 20).at(6.4743, 8.523),
    text("text_attr_add1", "(精炼+300000)", colour::gradeGreen).size(108, 20).at(209.3421, 8.9562),
    text("text_attr_com1", "1").size(8, 20).at(210.0696, 8.6824).hidden().holds(
      image("Image_1", picture::placeholder).size(16, 18).at(-8.3314, 13.2864)),
    text("text_attr1_value", "攻击").size(37, 20).at(129.966, 8.523));
}

// A row has six nodes, so tagsFrom(57) uses 57 to 62 and the next row starts at 63. A seventh node
// in attributeRow would make neighbouring rows share tags and leave the list of "attr_1" one
// short.
constexpr auto baseAttributes = panel("basePanel").tag(2100)
  .size(330, 125).at(12.24, 485.572).anchor(0, 1).touch().holds(
  panel("Panel_9").tag(87).size(200, 40).at(-9.0945, 79.022).touch().holds(
    label("Text_1", "基础属性", 23, colour::headingGold).tag(2101).size(95, 26).at(56.1607, 12.6007),
    splitLine.tag(2007).at(172.8936, 30.05)),
  attributeRow("attr_1").at(4.12, 58.6389).tags(56, 2102, 2104, 2108, 2109, 35),
  attributeRow("attr_2").at(3.38, 44.0361).tagsFrom(57),
  attributeRow("attr_3").at(4.12, 34.0361).tagsFrom(63),
  attributeRow("attr_4").at(4.12, 24.0361).tagsFrom(69),
  attributeRow("attr_5").at(4.12, 14.036).tagsFrom(75),
  attributeRow("attr_6").at(4.12, 4.036).tagsFrom(81));

// "descPanel" reaches from 368.9 down to 318.9, about 5 above the top of "pathPanel". A block that
// grows must push down those below it.
constexpr auto emptyBlock(Name name, double top) {
  return panel(name).size(330, 50).at(12.2409, top).anchor(0, 1).touch().holds(
    splitLine.at(163.8672, 39.5372).nineSlice(95, 2, 568, 16));
}

// "btns_panel" starts at the right edge of the tip and reaches 155 beyond it, so the tip needs
// that room beside it on the screen.
constexpr auto tree = sizedRoot(355, 580).holds(
  panel("Panel_1").tag(246).size(355, 580).touch().background(picture::tipsBackdrop).nineSlice(80, 67, 85, 263).holds(
    header,
    baseAttributes,
    emptyBlock("descPanel", 368.8967).tagsFrom(2008),
    emptyBlock("pathPanel", 313.9856).tagsFrom(2010),
    emptyBlock("timePanel", 259.042).tagsFrom(2012),
    panel("btns_panel").tag(136).size(155, 140).at(354.7798, 9.662)));

extern constexpr Layout Result{tree};

}  // namespace lyo::bag::LingqiTip
