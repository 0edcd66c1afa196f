// The forge's devour page: the red piece in "Panel_item1" takes over the legendary attributes of the orange piece in
// "Panel_item2". The logic fills both, "listview_equip" and the three rows, and copies "model" into the picker's list.
#include "layout_model/describe.h"

namespace lyo::equip::equip_swallow {

constexpr auto equipmentList = verticalList("listview_equip").tag(728)
  .size(328, 500).at(70.6912, 69.6896).background("equip/bg_left.png"_frame).nineSlice(25, 29, 210, 86).itemMargin(2);

// The left anchor lines up the starts of the two rules near x 451 although their widths are 513
// and 391.
constexpr auto rule(Name name, std::string_view text) {
  return label(name, text, 18, colour::charcoalText).anchor(0, 0.5);
}

// Only a red piece can devour, and only an orange one of its stage and slot; the new attributes replace the old.
constexpr auto firstRule = rule("Text_17", "1、红装才能吞噬，只能吞噬同阶同部位拥有传奇属性的橙色装备").tag(2095)
  .size(513, 21).at(451.5383, 157.3442);

constexpr auto secondRule = rule("Text_17_0", "2、吞噬后，新传奇属性将完全覆盖旧的传奇属性").tag(421)
  .size(391, 21).at(451.0352, 127.2489);

constexpr auto devourButton = button("swallowBtn", picture::blueButton).tag(2096)
  .size(137, 57).at(744.5361, 84.1652).nineSlice(15, 4, 107, 49).title("吞 噬", 22, colour::offWhiteText);

// The rows tint this picture through "rowArrow"; the arrow between the two headings uses it
// untinted.
constexpr Picture smallArrow = "equip/arrow_2.png"_frame;

constexpr auto row(Name name, int stripeOpacity) {
  return panel(name).size(475, 27).touch().fill(colour::darkGrey, stripeOpacity);
}

// All three rows start with the sample "attack", while their icons differ, so the key has to be
// written for each row.
constexpr auto rowKey(Name name) { return label(name, "攻击", 20, colour::darkBrownText).size(43, 23).anchor(0, 0.5); }

// The colour tells the sides apart and matches the headings: the current value is dark brown like
// "before", the result and the gain are mid brown like "after". The left anchor keeps the columns
// aligned when the figures change length.
constexpr auto rowFigure(Name name, Colour textColour) {
  return label(name, "+100", 20, textColour).size(44, 23).anchor(0, 0.5);
}

// The three icons share the name "Image_28", so reach them through their row. They start hidden
// and take no space from the key.
constexpr auto rowIcon(Picture icon) { return image("Image_28", icon).size(24, 24).hidden(); }

constexpr auto rowArrow(Name name) { return image(name, smallArrow).size(40, 22).tint(colour::umber); }

// Labels carry the row number in their names, unlike the icons. Tags are counted per row: in the
// first, the panel and its four labels take 2071 to 2075, the icon and arrow have 2077 and 2078 of
// their own, and the second row starts at 2079. An extra untagged node would push the count
// towards those numbers.
constexpr auto rows = siblings(
  row("Panel_attr1", 37).at(40.2147, 90.1899).nineSlice(-85, -47, 170, 94).holds(
    rowKey("text_attr1_key").at(37.9003, 10.3134),
    rowFigure("text_attr1_value", colour::darkBrownText).at(132.03, 10.0142),
    rowFigure("text_attr1_result", colour::midBrownText).at(299.08, 11.05),
    rowFigure("text_attr1_add", colour::midBrownText).at(408.23, 11.05),
    rowIcon("equip/icon_att.png"_frame).tag(2077).at(14.87, 11.7649),
    rowArrow("Image_10").tag(2078).at(254.4926, 13.7231).opacity(166)).tagsFrom(2071),
  row("Panel_attr2", 38).at(40.2147, 55.7996).holds(
    rowKey("text_attr2_key").at(37.4849, 12.1345),
    rowFigure("text_attr2_value", colour::darkBrownText).at(132.03, 12.2801),
    rowFigure("text_attr2_result", colour::midBrownText).at(299.08, 11.05),
    rowFigure("text_attr2_add", colour::midBrownText).at(408.23, 11.05),
    rowIcon("equip/icon_lefe.png"_frame).tag(2085).at(14.87, 13.2004),
    rowArrow("Image_10_0").tag(2086).at(254.5154, 13.7012).opacity(165)).tagsFrom(2079),
  row("Panel_attr3", 38).at(40.2153, 19.8179).holds(
    rowKey("text_attr3_key").at(37.194, 13.8335),
    rowFigure("text_attr3_value", colour::darkBrownText).at(132.03, 13.538),
    rowFigure("text_attr3_result", colour::midBrownText).at(299.08, 11.05),
    rowFigure("text_attr3_add", colour::midBrownText).at(408.23, 11.05),
    rowArrow("Image_10_1").tag(2093).at(255.1599, 14.928).opacity(165),
    rowIcon("equip/icon_protect.png"_frame).tag(2094).at(14.87, 14.3151)).tagsFrom(2087));

// The bar is turned by 90 degrees either way, so its width of 226 becomes its height. Centred at
// 95.17, it passes the 190 high panel by about 18 at both ends.
constexpr auto sideBar(Name name) { return image(name, picture::headerBar).size(226, 52).nineSlice(15, 17, 404, 18); }

constexpr auto attributes = panel("panel_attr")
  .size(552, 190).at(456.1318, 191.2797).touch().background("equip/bg_attr.png"_frame).nineSlice(13, 19, 16, 150).holds(
  sideBar("Image_8_0").at(546.94, 95.17).rotate(90),
  sideBar("Image_8").at(9.4296, 95.17).rotate(-90),
  label("strong_add_text", "吞噬前", 22, colour::darkBrownText).size(69, 25).at(142.2632, 134.1689),  // "before"
  label("next_strong_add_text", "吞噬后", 22, colour::midBrownText).size(69, 25).at(406.6697, 133.8265),  // "after"
  image("Image_10_3", smallArrow).size(40, 22).at(294.5747, 135.2612),
  rows,
  label("strong_add_text_0", "传奇属性", 22, colour::midBrownText).tag(195).size(91, 25).at(299.213, 165.9651),
  image("Image_1", picture::splitLine).tag(196).size(500, 2).at(279.3323, 152.2754)).tagsFrom(2065);

// "Panel_slot" is an image here, not a panel. Both pieces call holds again, and those children
// come after the slot: the four tags of "devouringPiece" fit the panel, the slot, the name plate
// and the name, in that order.
constexpr auto itemPanel(Name name) {
  return panel(name).size(200, 200).touch().background("equip/equip_bg.png"_frame).holds(
    image("Panel_slot", "equip/gem_rect_normal.png"_frame).size(100, 100).at(99.5656, 100.6884));
}

constexpr auto itemName = siblings(
  image("Image_5", "equip/name_bg.png"_frame).size(183, 32).at(100.1853, 32.5806),
  label("equip_name", "Text Label", 20, colour::offWhiteText).size(84, 23).at(99.1671, 31.4606));

constexpr auto devouredPiece = itemPanel("Panel_item2").at(781.2921, 374.4144).holds(
  image("plusImage", "equip/icon_add.png"_frame).tag(2713).size(60, 60).at(99.7739, 99.7736),
  itemName).tagsFrom(2061);

// The tags are listed by hand in node order, so a child added here or in "itemPanel" needs a tag
// at the matching place.
constexpr auto devouringPiece = itemPanel("Panel_item1").at(486.6887, 373.9209).holds(
  itemName).tags(2054, 2057, 2059, 2060);

// Offers the orange pieces. It starts shown, and takes every touch until the logic hides it.
constexpr auto picker = panel("selectItemPanel").tag(2508).size(1136, 640).followSize().touch().holds(
  horizontalList("listView").tag(2509).size(282, 110).at(731.6921, 273.2164));

// The "main" and "secondary" badges, and the arrow that points from the devoured piece to the devouring one.
constexpr auto roleMarks = siblings(
  image("Image_46", "equip/zhu.png"_frame).size(51, 50).at(483.8881, 558.06),
  image("Image_46_0", "equip/fu.png"_frame).size(51, 50).at(776.5548, 558.06),
  image("Image_46_0_0", "equip/arrow_3.png"_frame).size(68, 35).at(734.0507, 476.1359).flipX()).tagsFrom(2624);

// Its x of 1588.992 lies beyond the 1136 wide canvas, so it can stay visible without being seen.
// At 272 by 90 it fits the picker's list of 282 by 110.
constexpr auto pickerRowTemplate = panel("model").tag(2510).size(272, 90).at(1588.992, 274.8449).touch();

// Order decides what lies on top. The picker follows the list, the button and both pieces, so it
// covers them and gets their touches. The role marks and the second rule come after it and are
// drawn over it, but they do not ask for touches.
constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("Panel_1").tag(658).size(1136, 640).at(0, -1.3932).followWidth().nineSlice(-218, -211, 495, 422).holds(
    equipmentList,
    firstRule,
    devourButton,
    attributes,
    devouredPiece,
    devouringPiece,
    picker,
    roleMarks,
    secondRule),
  pickerRowTemplate);

extern constexpr Layout Result{tree};

}  // namespace lyo::equip::equip_swallow
