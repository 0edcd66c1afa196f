// The avatar window's transformation page. Its side tabs switch between enhancing one incarnation deity ("center_1"
// with "right_1") and arranging the divine transformation ("center_2" with "right_2"); the logic hides the other pair,
// and fills "wushenList" from "wushenContainer".
#include "layout_model/describe.h"

namespace lyo::changeAvatar::HuashenLayer {

constexpr Colour noteBrown{76, 62, 42};
constexpr Picture darkUnderlay = "common_/bg_4.png"_frame;

constexpr auto headingPlate(Name name) { return image(name, picture::sectionPlate).size(244, 36); }

constexpr auto heading(Name name, std::string_view text) {
  return label(name, text, 20, colour::offWhiteText).anchor(0, 0.5);
}

constexpr auto deityList = siblings(
  verticalList("wushenList")
    .size(190, 460).at(3.46, 0).background(darkUnderlay).nineSlice(17, 17, 18, 18).gravity(Gravity::centreX),
  headingPlate("Image_38_0").at(129.8757, 498.6033),
  heading("Text_1_1_0", "选择要强化的化神武尊").size(203, 23).at(16.5501, 497.6985));  // "choose the deity to enhance"

// ---- The two views of the centre

constexpr auto skillSlot(Name name, double iconX, double frameX) {
  return panel(name).size(80, 80).touch().holds(
    image("skillIcon", "vorpa_res/icon/skill/1.png"_file).size(86, 86).at(iconX, 40.45),
    image("skillbg", "changeAvatar/skill_bg.png"_frame).size(96, 89).at(frameX, 39.32));
}

constexpr auto showcase = panel("center_1").size(520, 500).touch().holds(
  image("avatarNameBg", picture::namePlate).size(138, 46).at(219.4482, 483.0168).nineSlice(18, 11, 148, 14).holds(
    label("avatarName", "武尊名字", 20, colour::offWhiteText).size(83, 23).at(70.8519, 20.3954)),
  image("fightImage", picture::powerBanner).size(499, 91).at(272.3988, 156.4949).scale(0.9),
  digitLabel("AtlasLabel_4", "999999", picture::smallPowerDigits, 16, 21).at(190.926, 146.3017).anchor(0, 0.5),
  image("front_bg", "common_2/bottom.png"_frame).size(462, 62).at(243.5217, 62.8464),
  image("Image_139", "common_2/skill_patten.png"_frame).size(580, 62).at(256.7993, 60.8783).nineSlice(191, 20, 198, 22),
  label("wuzunCond", "Text Label", 18, noteBrown).size(77, 21).at(232.1328, 15.5675),
  skillSlot("skill_1", 42.69, 42.69).at(29.92, 36.6822),
  skillSlot("skill_2", 36.32, 36.32).at(123.5159, 34.26),
  skillSlot("skill_3", 35.13, 35.13).at(211.4302, 37.2433),
  skillSlot("skill_4", 40.875, 40.4745).at(289.6071, 39.1469),
  skillSlot("skill_5", 34.53, 34.53).at(380.7694, 39));

constexpr auto deitySlot(int number, Picture backdrop, double side) {
  return image(numbered("hole_", number), backdrop).size(side, side).holds(
    image(numbered("hole_icon_", number), backdrop).size(side, side).at(side / 2, side / 2));
}

constexpr auto slotPlate(int number, std::string_view text, Colour colour) {
  return image(numbered("hole_name_bg_", number), picture::namePlate).size(120, 36).nineSlice(60, 11, 64, 14).holds(
    label("hole_name", text, 20, colour).size(63, 23).at(60, 18));
}

constexpr auto mainSlot = siblings(
  deitySlot(1, "changeAvatar/main_zun_bg.png"_frame, 228).at(224.0242, 290.6156),
  slotPlate(1, "主神变", colour::highlightYellow).at(222.0864, 175.0151));

constexpr auto secondarySlot(int number, Vec2 slotAt, Vec2 plateAt) {
  return siblings(
    deitySlot(number, "changeAvatar/sub_wuzun_bg.png"_frame, 93).at(slotAt),
    slotPlate(number, "副神变", colour::offWhiteText).at(plateAt));
}

constexpr auto transformationSlots = panel("center_2").size(520, 500).followSize().touch().holds(
  mainSlot,
  secondarySlot(2, {87.2544, 432.7263}, {86.5503, 362.4924}),
  secondarySlot(3, {86.5823, 159.3679}, {88.2203, 93.0389}),
  secondarySlot(4, {359.6803, 158.4984}, {358.9758, 91.3884}),
  secondarySlot(5, {358.8926, 427.371}, {362.871, 364.1606}),
  label("centerTips", "开启神变可幻化成主神变形象", 16).size(211, 18).at(240, 40));  // take on the main deity's look

// ---- Attribute rows, for both views of the right column. A row reads: icon, caption, value, arrow, gain.

struct AttributeRows {
  double firstY;
  double valueX;

  constexpr double y(int row) const { return firstY - 26 * (row - 1); }

  constexpr auto icon(int row, Picture picture) const {
    return image(numbered("type_image_", row), picture).size(20, 20).at(12, y(row));
  }
  constexpr auto caption(int row) const {
    return label(numbered("type_text_", row), "生命:", 18, colour::darkBrownText).size(43, 21).at(52, y(row));
  }
  constexpr auto value(int row) const {
    return label(numbered("type_value_", row), "0", 18, colour::midBrownText)
      .size(13, 21).at(valueX, y(row)).anchor(1, 0.5);
  }
  constexpr auto arrow(int row) const {
    return image(numbered("type_flag_", row), picture::blueArrowViaFirstSheet).size(16, 18).at(219, y(row));
  }
  constexpr auto gain(int row) const {
    return label(numbered("type_add_", row), "0", 18, colour::gainGreen).size(13, 21).at(235, y(row)).anchor(0, 0.5);
  }
};

// The plus signs and the critical value stay hidden until a step brings a gain.
constexpr auto plusSign(Name name) {
  return label(name, "+", 22, colour::gainGreen).size(16, 25).anchor(0, 0.5).hidden();
}

constexpr auto criticalGain = siblings(
  label("tempCriticalValue", "9999", 22, colour::lightGreen).size(50, 25).at(232, 13).anchor(0, 0.5).hidden(),
  image("upFlag_5", picture::blueArrowViaFirstSheet).size(16, 18).at(208, 13).hidden());

// ---- The right column while a deity is enhanced

constexpr AttributeRows deity{.firstY = 86, .valueX = 190};

constexpr auto deityAttributes = panel("Panel_14").size(287, 169).at(64.269, 377.3197).touch().holds(
  deity.caption(1), deity.value(1), deity.gain(1),
  headingPlate("Image_38").at(113, 124),
  plusSign("plus1").at(196, deity.y(1)),
  plusSign("plus2").at(196, 124),
  plusSign("plus3").at(196, deity.y(2)),
  heading("Text_1_1", "武尊属性").size(83, 23).at(0, 124),
  deity.arrow(1),
  criticalGain,
  deity.icon(2, "common_/icon_2.png"_frame),
  deity.icon(1, "common_/icon_1.png"_frame),
  deity.icon(3, "common_/icon_3.png"_frame),
  plusSign("plus4").at(200, 199),
  deity.icon(4, "common_/icon_3.png"_frame),
  deity.caption(2), deity.caption(3), deity.caption(4),
  deity.value(2), deity.gain(2), deity.arrow(2),
  deity.value(3), deity.gain(3), deity.arrow(3),
  deity.value(4), deity.gain(4), deity.arrow(4));

constexpr auto material = image("materialBg", darkUnderlay).size(60, 60).at(135, 62).holds(
  image("materialSlot", darkUnderlay).size(60, 60).at(30, 30),
  label("matiralNum", "0", 20, colour::offWhiteText).size(14, 23).at(24, 10).anchor(1, 0.5),
  label("totalJinjiedan", "0", 20, colour::offWhiteText).size(14, 23).at(36, 10).anchor(0, 0.5),
  label("jinjieNumSplit", "/", 20, colour::offWhiteText).size(11, 23).at(30, 10));

constexpr auto blessBar = panel("Panel_16").size(280, 50).at(7, 102).touch().holds(
  image("Image_15", "common_/progressbg.png"_frame).size(287, 26).at(134, 33).nineSlice(5, 8, 277, 10),
  progressBar("blessLoadingBar", "common_/progress.png"_frame).size(268, 29).at(0, 33).anchor(0, 0.5).percent(47),
  label("curBlessNum", "0", 22, colour::offWhiteText).size(15, 25).at(134, 33));

constexpr auto autoBuy = siblings(
  label("Text_11_0", "自动购买", 18, colour::darkBrownText).size(75, 21).at(246, 62),
  image("select_buy_bg", picture::checkBox).size(28, 28).at(190, 62),
  image("autoBuy", picture::tick).size(30, 30).at(190, 62));

constexpr auto star(Name name, double x) { return image(name, "common_2/stars.png"_frame).size(33, 33).at(x, 186); }

constexpr auto enhancementCost = panel("Panel_15").size(287, 200).at(70.2083, 92.204).touch()
  .nineSlice(-44, -25, 88, 50).holds(
  headingPlate("Image_14").at(107, 238),
  material,
  blessBar,
  heading("Text_11_0_0", "天赋").size(43, 23).at(-6, 238),  // "talent"
  label("ownNumTxt", "当前拥有：", 18, noteBrown).size(81, 21).at(56, 62),
  autoBuy,
  star("star_1", 51.2755),
  star("star_2", 98),
  star("star_3", 144.5),
  star("star_4", 191),
  star("star_5", 237.7425));

constexpr auto actionButton(Name name, std::string_view caption) {
  return button(name, picture::yellowButton)
    .size(132, 60).nineSlice(15, 11, 102, 38).title(caption, 22, colour::offWhiteText);
}

constexpr auto enhancement = panel("right_1").size(400, 560).followSize().touch().holds(
  deityAttributes,
  enhancementCost,
  actionButton("autoStrongBtn", "自动强化").at(283, 72),
  actionButton("strongBtn", "强化").at(133, 72));

// ---- The right column while the transformation is arranged

constexpr AttributeRows sum{.firstY = 71, .valueX = 275};

constexpr auto summedAttributes = panel("Panel_14")
  .size(305, 90).at(55, 348).touch().background(darkUnderlay).nineSlice(17, 25, 18, 2).holds(
  sum.caption(1), sum.value(1),
  plusSign("plus1").at(281, sum.y(1)),
  plusSign("plus2").at(281, 109),
  plusSign("plus3").at(281, sum.y(2)),
  criticalGain,
  sum.icon(2, "common_/icon_2.png"_frame),
  sum.icon(1, "common_/icon_1.png"_frame),
  sum.icon(3, "common_/icon_3.png"_frame),
  plusSign("plus4").at(200, 184),
  sum.caption(2), sum.caption(3),
  sum.value(2), sum.value(3));

constexpr auto rule(Name name, std::string_view text) {
  return label(name, text, 16, colour::darkBrownText).anchor(0, 0.5);
}

// The rules: the attributes are the sum over the five slots, and count only while the transformation is active; the
// battle skills are all of the main deity's and the passive ones of the other four; no deity may fill two slots.
constexpr auto transformationEffects = panel("right_2").size(400, 560).followSize().touch().holds(
  headingPlate("Image_38").at(177, 501),
  heading("Text_1_1", "神变属性").size(83, 23).at(64, 501),  // "attributes"
  headingPlate("Image_38_0").at(177, 300),
  heading("Text_1_1_0", "神变战技").size(83, 23).at(64, 300),  // "battle skills"
  rule("Text_1_1_1", "属性为主神变位置武尊属性及4个副神变\n位置武尊属性之和").size(284, 36).at(64, 461),
  summedAttributes,
  rule("Text_1_1_1_0", "神变属性只有在激活神变时生效").size(227, 18).at(64, 334),
  rule("Text_1_1_1_0_0", "战技为主神变位置武尊附带所有战技及\n4个副神变位置武尊被动战技").size(275, 36).at(64, 260),
  verticalList("skillListView")
    .size(256, 184).at(79, 54).background(darkUnderlay).nineSlice(17, 17, 18, 18).gravity(Gravity::centreX),
  rule("Text_1_1_1_0_1", "相同化神武尊神变只可选择一个").size(227, 18).at(64, 40));

// ---- The page

constexpr auto sideTab(Name name) {
  return button(name, "common_/side_btn_normal.png"_frame).size(66, 85)
    .pressed("common_/side_btn_select.png"_frame).disabled(picture::disabledPlaceholder)
    .nineSlice(15, 11, 36, 63).holds(
    image("tab_name", "changeAvatar/group_n_1.png"_frame).size(31, 58).at(33, 42.5));
}

constexpr auto sideTabs = panel("Panel_3").size(65, 500).at(1083.68, 8.01).anchor(1, 0).touch().holds(
  image("Image_2_0_0", "common_/side_btn_common_3.png"_frame).size(16, 52).at(33, 295).nineSlice(1, 1, 14, 50),
  image("Image_2_0", "common_/side_btn_common_2.png"_frame).size(6, 34).at(33, 511.67).nineSlice(1, 1, 4, 32),
  image("Image_2", "common_/side_btn_common_1.png"_frame).size(4, 15).at(33, 408).nineSlice(1, 1, 4, 15),
  sideTab("btn_right_tag_2").at(33.8302, 362.5605),
  sideTab("btn_right_tag_1").at(33.4398, 453.9704));

// Parked left of the page, for the logic to copy once per deity. A row shows "wuzunName" or "nameImage".
constexpr auto rowTemplate = image("wushenContainer", picture::itemRowBackdrop)
  .size(193, 74).at(-111.28, 480.27).followX().nineSlice(27, 20, 48, 25).holds(
  panel("imagePanel").size(193, 65).at(0, 4.5).touch().clip().holds(
    image("imageIcon", "vorpa_res/icon/godHeadIcon/3001.png"_file).size(181, 181).at(60, 32.5)),
  label("wuzunName", "Text Label", 20).size(84, 23).at(185, 55).anchor(1, 0.5),
  image("nameImage", "changeAvatar/3000.png"_frame).size(87, 23).at(185, 55).anchor(1, 0.5),
  image("plusStrongImage", "changeAvatar/plus.png"_frame).size(21, 21).at(142, 19).tint({255, 165, 0}),
  digitLabel("strongValue", "99", picture::smallPowerDigits, 16, 21).at(185, 19).anchor(1, 0.5),
  panel("condBg").size(180, 25).at(6.5, 6.5).fill(colour::black, 81).holds(
    label("condTxt", "+1", 16, colour::offWhiteText).size(18, 18).at(178, 12.5).anchor(1, 0.5)),
  image("upBattleFlag", "common_/green.png"_frame).size(32, 57).at(18, 46.98).holds(
    label("Text_78", "已\n上\n阵", 14, colour::creamText).size(17, 48).at(16, 31)));  // "deployed"

constexpr auto tree = sizedRoot(1040, 520).holds(
  image("bigBg_1", "vorpa_res/ui/jpg/mount/avartBg.jpg"_file).size(898, 526).at(55, 0).anchor(0, 0),
  image("bigBg_2", "async_ui/changeAvatar/bg.jpg"_file).size(1012, 511).anchor(0, 0),
  panel("Panel_2").size(1040, 520).touch().holds(
    deityList,
    panel("centerPanel").size(520, 500).at(197.3795, 1.0832).touch().holds(showcase, transformationSlots),
    image("infoBg", "common_2/bg_1.png"_frame)
      .size(400, 560).at(647.55, -32).anchor(0, 0).nineSlice(28, 35, 344, 490).holds(
      enhancement,
      transformationEffects),
    label("leftTopTxt", "武尊培养至指定等级成为化身武尊", 14, colour::darkBrownText)  // how a deity joins the list
      .size(213, 16).at(8, 470).anchor(0, 0.5),
    sideTabs),
  rowTemplate);

extern constexpr Layout Result{tree};

}  // namespace lyo::changeAvatar::HuashenLayer
