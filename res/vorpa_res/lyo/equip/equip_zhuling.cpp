// The forge's spirit-casting page: the chosen piece at its current and at its next level, and the pills that the step
// costs. The logic fills the three lists and the three icon holders, and writes the levels and every figure.
#include "layout_model/describe.h"

namespace lyo::equip::equip_zhuling {

// Lays out a page in two parts: a list of equipment on the left, and on the right two matching
// level panels above a strip with the cost and the button. Small helper functions give both level
// panels the same bars, power lines and attribute lists, and each caller adds position, tags and
// content. The two panels reuse names such as "Image_bg" and "Image_21", so a search by name has
// to start from the panel that is meant.
constexpr auto equipmentColumn = panel("Panel_left")
  .size(222, 500).at(72.46, 50).touch().nineSlice(-16, -14, 32, 28).holds(
  image("Image_56", "common_2/common2_titleBg.png"_frame)
    .size(188, 28).at(111, 465).anchor(0.5, 0).followX().nineSlice(42, 9, 44, 10).holds(
    label("Text_62", "请选择铸灵装备", 18, colour::slateText).size(129, 21).at(94, 14).followXY()),
  image("Image_57", picture::innerBackdrop)
    .size(222, 455).at(111, 0).anchor(0.5, 0).followXY().followWidth().nineSlice(16, 14, 18, 16),
  verticalList("listview_equip").size(212, 445).at(5, 5).nineSlice(-25, -14, 50, 28).itemMargin(2)).tagsFrom(287);

constexpr auto clearPanel(Name name) { return panel(name).touch().clearFill(); }

// Opacity cascades to children, so the level text that a caller puts inside is dimmed along with
// the bar.
constexpr auto levelBar(Name name) {
  return clearPanel(name).size(181, 28).opacity(179).background("common_2/common2_title_bg.png"_frame);
}

// Meant for a levelBar: 90.5 is half of its width of 181, so the text stays centred whatever its
// length.
constexpr auto levelText(Name name, std::string_view sample) {
  return label(name, sample, 17, colour::slateText).at(90.5, 12.9232).followX();
}

// The caller's own holds adds the digits after these two pictures. Digits must start beyond the
// word, which is 71 × 0.85 = 60.4 wide: centred on 35.2 it ends at 65.4, and the current level's
// digits start at 66.5. The next level lists three tags for the panel and its two pictures, so
// another widget here needs another tag there.
constexpr auto powerLine(Name name, Vec2 powerWord) {
  return clearPanel(name).size(250, 34).holds(
    image("Image_21", "upstep/fightbg.png"_frame)
      .size(210, 30).at(0, 17).anchor(0, 0.5).followY().nineSlice(101, 0, 65, 34),
    image("Image_22", "upstep/fight.png"_frame).size(71, 45).at(powerWord).scale(0.85));
}

// The left edge is fixed, so a longer number grows to the right. The scale matches that of the
// word picture in powerLine.
constexpr auto powerDigits(Name name) {
  return digitLabel(name, "22222", picture::powerDigits, 16, 25).anchor(0, 0.5).scale(0.85);
}

// Anchored by its top left corner, so the position given is where the first row starts: placed at
// y = 121.3, the list reaches down to 21.3.
constexpr auto attributeList(Name name) {
  return verticalList(name).size(230, 100).anchor(0, 1).clearFill().itemMargin(2);
}

constexpr auto currentLevel = clearPanel("Panel_Last").tag(262).size(314, 387).at(-54.1185, 106.4119).holds(
  image("Image_bg", "equip/equip_casting_bg1.png"_frame).tag(264).size(314, 384).anchor(0, 0),
  image("Image_last_icon", "equip/equip_casting_1.png"_frame).tag(267)
    .size(206, 207).at(163.8663, 373.7193).anchor(0.5, 1),
  clearPanel("Panel_last_equip").tag(269).size(73, 73).at(120, 244),
  levelBar("Panel_14").tag(325).at(60.3728, 166.5386).holds(
    levelText("Text_last_level", "附灵等级:1级").tag(326).size(98, 20)),
  powerLine("Panel_last_fight", {35.2202, 17.2133}).at(32, 128.8422).holds(
    powerDigits("AtlasLabel_last_fightValue").at(66.5178, 16.1132)).tagsFrom(904),
  attributeList("ListView_last_attr").tag(1063).at(56.2541, 121.3296));

// "Text_can_upGread" asks for a piece of a higher stage. It starts shown, for the logic to hide.
constexpr auto nextLevel = clearPanel("Panel_Next").tag(263).size(314, 387).at(290.9398, 106.4053).holds(
  image("Image_bg", "equip/equip_casting_bg2.png"_frame).tag(265).size(312, 387).anchor(0, 0),
  image("Image_next_icon", "equip/equip_casting_2.png"_frame).tag(268)
    .size(217, 266).at(150.8661, 371.2181).anchor(0.5, 1),
  clearPanel("Panel_next_equip").tag(270).size(73, 73).at(119, 245),
  label("Text_can_upGread", "穿戴更高阶级装备才能继续附灵", 16, {246, 86, 86}).tag(609).size(227, 18).at(158, 205),
  levelBar("Panel_14_0").tag(327).at(67.3734, 167.5389).holds(
    levelText("Text_next_level", "附灵等级:2级").tag(328).size(101, 20)),
  powerLine("Panel_next_fight", {29.1768, 17.5177}).tags(903, 666, 667).at(32, 128.84).holds(
    powerDigits("AtlasLabel_next_fightValue").tag(668).at(62.7289, 14.9527),
    image("Image_23", picture::blueArrow).tag(901).size(20, 35).at(202.086, 14.9364).scale(0.85),
    digitLabel("nextUpFightValue", "156", picture::gainDigits, 16, 25).tag(902)
      .at(210.6407, 13.3895).anchor(0, 0.5).scale(0.75)),
  attributeList("ListView_next_attr").tag(1064).at(41, 120.4392).noClip());

// The needed count carries the slash, and does not move when the owned count grows.
constexpr auto costStrip = clearPanel("Panel_bottom").size(600, 100).at(1.4282, -5).holds(
  label("Text_213", "附灵可提升大量属性和改变装备信息展示框", 16, colour::slateText)
    .size(307, 18).at(285.5204, 84.3991),
  label("Text_213_0", "消耗", 16, colour::slateText).size(35, 18).at(116.2955, 33.8582),  // "cost"
  clearPanel("Panel_material").size(63, 63).at(143.4707, 2.5153),
  label("Text_material_name", "附灵丹", 16, colour::slateText).size(51, 18).at(218.1, 42.9347).anchor(0, 0.5),
  label("Text_material_has_num", "0", 16, colour::valueBlue).tag(1209)
    .size(12, 18).at(218.5, 19.3129).anchor(0, 0.5).alignRight(),
  label("Text_material_need_num", "/1", 16, colour::valueBlue).tag(1208)
    .size(15, 18).at(228.5, 19.7778).anchor(0, 0.5)).tagsFrom(1156);

// Stands on the right-hand panel and overlaps the cost strip, which is itself a touch panel. It
// therefore has to come after the strip in the tree, or the strip would lie over it.
constexpr auto castButton = button("btn_CastingSpirit", picture::confirmButton).tag(470)
  .size(97, 47).at(370, 30).nineSlice(15, 11, 67, 25).title("附灵", 19, colour::plumCaption);

// The right-hand panel is centred on 658.88, so it starts at x = 358.88. The current level begins
// 54.1 further left, at 304.8, which still clears the equipment column's right edge at 72.46 + 222
// = 294.5. The result picture is a child of the root and comes last, so it is drawn over the whole
// page.
constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("Panel_zhuling").tag(1078).size(1136, 640).followWidth().nineSlice(-218, -211, 495, 422).holds(
    equipmentColumn,
    panel("Panel_right").tag(1086).size(600, 540).at(658.88, 56.3746).anchor(0.5, 0).followX().holds(
      currentLevel,
      image("Image_arrow", picture::largeArrow).tag(266).size(55, 60).at(274.577, 300.0475),
      nextLevel,
      costStrip,
      castButton)),
  image("Image_strong_result", picture::placeholder).tag(309).at(654.2957, 349.3273));

// A constexpr at namespace scope has internal linkage by default; extern lets other source files
// link to this object.
extern constexpr Layout Result{tree};

}  // namespace lyo::equip::equip_zhuling
