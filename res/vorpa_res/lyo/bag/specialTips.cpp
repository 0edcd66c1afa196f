// The wide tip of an item that has a model, such as a mount or a costume. The logic shows the model in "displayPanel",
// and in the column beside it either "main" or, for an item with no attributes, "sub".
#include "layout_model/describe.h"

namespace lyo::bag::specialTips {

// "fightValue" is the same figure as plain text.
constexpr auto fightingPower = image("fightBg", "upstep/fightbg.png"_frame).size(267, 34).at(662.72, 441.16).holds(
  image("Image_35", "upstep/fight.png"_frame).size(71, 45).at(45, 17),
  label("fightValue", "0", 26, colour::chestnutText).size(17, 30).at(82.58, 17).anchor(0, 0.5).hidden(),
  digitLabel("AtlasLabel_4", "9999999", picture::powerDigits, 16, 25).tag(1400).at(107.4, 17).anchor(0, 0.5));

// The callers set place and width: a horizontal scale of 0.8404 turns the 228 units into about
// 192.
constexpr auto splitLine(Name name) { return image(name, picture::splitLine).size(228, 2); }

// One row of the attribute block. The number goes into the names of its icon, caption and value,
// and the one y puts all three on the same line.
struct Attribute {
  int number;
  double y;
  Picture icon;
  std::string_view caption;
};

// Rows 1 and 2 share icon and caption, so only the number tells their widgets apart; keep the
// numbers unique.
constexpr Attribute attributes[] = {
  {1, 118, "common_/icon_1.png"_frame, "生命:"},  // "health"
  {2, 90, "common_/icon_1.png"_frame, "生命:"},
  {3, 59.5, "common_/icon_2.png"_frame, "攻击:"},  // "attack"
  {4, 28, "common_/icon_3.png"_frame, "防御:"}};  // "defence"

// The icon starts hidden while caption and value start visible, so showing a row in full takes an
// extra step for its icon.
constexpr auto attributeIcon(Attribute row) {
  return image(numbered("image_", row.number), row.icon).size(20, 20).at(4, row.y).hidden();
}

// Anchored at its left edge, a longer caption grows towards the value: 14 + 47 ends at 61, four
// units before the value at 65.
constexpr auto attributeName(Attribute row) {
  return label(numbered("txt_", row.number), row.caption, 20).size(47, 23).at(14, row.y).anchor(0, 0.5);
}

constexpr auto attributeValue(Attribute row) {
  return label(numbered("value_", row.number), "9999", 20, {90, 243, 122}).size(46, 23).at(65, row.y).anchor(0, 0.5);
}

// Each pass over the table adds one kind of widget, so a new row needs an entry in the table and
// free height, but no change here.
constexpr auto baseAttributes = panel("layout_1").size(232, 160).at(118.52, 191.72).touch().holds(
  label("Text_1_0_1", "【基础属性】", 17, colour::headingGold).size(98, 20).at(49, 148),
  each(attributes, attributeIcon),
  each(attributes, attributeName),
  each(attributes, attributeValue),
  splitLine("Image_187_0").at(104, 2).scale(0.8404, 1));

// The same name serves headings in several sections, so a search for it has to start from the
// section's own panel.
constexpr auto hiddenHeading(std::string_view text, double y) {
  return label("Text_1_0_1", text, 17, colour::paleBlueGreyText).size(98, 20).at(67, y).hidden();
}

constexpr auto hiddenBullet(double y) { return image("Image_3", picture::bullet).size(16, 16).at(8, y).hidden(); }

// Everything is measured from the top edge, so one function serves both heights. With a height of
// 75 the description is at 41, the heading at 63 and the line at 80.5, just above the panel; with
// 170 they are at 136, 158 and 175.5.
constexpr auto obtainNote(Name name, double height, double lineScale) {
  return panel(name).size(232, height).touch().holds(
    label("getDesc", "可获得超萌坐骑", 17, colour::paleBlueGreyText).size(122, 20).at(75, height - 34),
    hiddenHeading("【获取途径】", height - 12),
    splitLine("Image_187_0").at(104, height + 5.5).scale(lineScale, 1),
    hiddenBullet(height - 12));
}

// In both alternatives the logic adds the description under the heading "【道具说明】".
constexpr auto withAttributes = panel("main").size(232, 384).touch().holds(
  baseAttributes,
  obtainNote("layout_2", 75, 0.8404).at(118.52, -28.52),
  panel("layout_3").size(217, 174).at(118.52, 14.29).touch().holds(
    label("Text_1_0_1", "【道具说明】", 18, {252, 244, 214}).at(69.5, 162).hidden(),
    hiddenBullet(162)));

// The section names do not match those in "main": here "layout_1" is the obtain note and
// "layout_2" the description, while there "layout_1" holds the attributes. It shares the space of
// "main", so only one of the two should be visible.
constexpr auto withoutAttributes = panel("sub").size(232, 385).at(105.47, -29.63).hidden().touch().holds(
  obtainNote("layout_1", 170, 0.8315).at(0, 1.03),
  panel("layout_2").size(232, 205).at(0, 174.99).touch().holds(hiddenHeading("【道具说明】", 193), hiddenBullet(193)));

// Both have the same centre, and the name comes second so that it is drawn over its plate.
constexpr auto itemName = siblings(
  image("Image_24", "common_/common_name_bg2.png"_frame).size(184, 33).at(660.02, 494.29).nineSlice(60, 11, 92, 11),
  label("itemName", "好犀利的时装", 18, colour::alertRed).size(111, 21).at(660.02, 494.29));

// The backdrop at the right covers x 543 to 788, over the full picture created before it.
// "btnPanel" starts at the right edge, so its buttons stand outside the tip.
constexpr auto tree = sizedRoot(788, 537).holds(
  panel("Panel_1").size(788, 537).touch().holds(
    image("bg", "vorpa_res/ui/jpg/item/2.png"_file).size(788, 537).at(788, 0).anchor(1, 0).followXY(),
    image("Image_1", picture::tipsBackdrop).size(245, 537).at(788, 0).anchor(1, 0).followXY(),
    panel("displayPanel").size(288, 388).at(125.87, 43.26).touch(),
    fightingPower,
    panel("content").size(232, 390).at(444.62, 60.91).touch().holds(
      splitLine("Image_187").at(116, 385).hidden(),
      withAttributes,
      withoutAttributes),
    itemName,
    panel("btnPanel").size(200, 200).at(787.44, 73.52).touch()));

extern constexpr Layout Result{tree};

}  // namespace lyo::bag::specialTips
