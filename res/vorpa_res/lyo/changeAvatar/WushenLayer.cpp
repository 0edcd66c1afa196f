// The avatar window's war-deity page: group tabs and the deity list at the left, the chosen deity in the centre, and
// its aptitude, attributes, talents and level at the right. The logic fills "leftListView" from "wushenContainer".
#include "layout_model/describe.h"

namespace lyo::changeAvatar::WushenLayer {

// Builds a constant tree for the war-deity page, with no behaviour of its own. Small functions
// return a node with its name and look, and the place that uses it mostly adds the position, so
// one helper serves several nodes. Positions count from the parent's bottom-left corner with y
// upwards, and later siblings are drawn over earlier ones. The blocks meet in the final tree,
// where tabs, list, showcase and information column stand side by side.
constexpr Colour noteBrown{76, 62, 42};
// Shared by the list's background and both pictures of the upgrade cost, so a change here shows in
// all three.
constexpr Picture darkUnderlay = "common_/bg_4.png"_frame;
constexpr Picture skillFrame = "changeAvatar/skill_bg.png"_frame;

// ---- The group tabs

constexpr auto tabLink(Name name, double y) {
  // A link is taller than the gap it bridges. Tabs 4 and 3 have centres at 186.9 and 276.2, so
  // their facing edges are at 229.4 and 233.7; the link at 231.5 runs from 224 to 239 and reaches
  // under both.
  return image(name, "common_/side_btn_common_1.png"_frame).size(4, 15).at(33, y).nineSlice(1, 1, 4, 15);
}

// Every tab has a child named "tab_name" with the same starting picture, so a lookup has to begin
// at the tab's own button.
constexpr auto groupTab(Name name) {
  return button(name, "common_/side_btn_normal.png"_frame).size(66, 85)
    .pressed("common_/side_btn_select.png"_frame).disabled(picture::disabledPlaceholder)
    .nineSlice(15, 11, 36, 63).holds(
    image("tab_name", "changeAvatar/group_n_1.png"_frame).size(31, 58).at(33, 42.5));
}

// The right edge is at x 10.914, so most of the 65-wide strip lies left of the page. The links
// come before the tabs so that the tabs cover their ends. Tab numbers follow the y values, not the
// order here: 1 is at the top, 5 at the bottom.
constexpr auto groupTabs = panel("Panel_3").size(65, 500).at(10.914, 0).anchor(1, 0).touch().holds(
  image("Image_2_0_0", "common_/side_btn_common_3.png"_frame).size(16, 52).at(33, 32).nineSlice(1, 1, 14, 50),
  tabLink("Image_2_2", 231.5),
  tabLink("Image_2_1", 319.5),
  image("Image_2_0", "common_/side_btn_common_2.png"_frame).size(6, 34).at(33, 511.67).nineSlice(1, 1, 4, 32),
  tabLink("Image_2", 408),
  tabLink("Image_2_2_0", 143),
  groupTab("btn_left_tab_4").at(33.4101, 186.9315),
  groupTab("btn_left_tab_3").at(33.8331, 276.1948),
  groupTab("btn_left_tab_2").at(33.8302, 362.5605),
  groupTab("btn_left_tab_1").at(33.4398, 453.9704),
  groupTab("btn_left_tab_5").at(33.4051, 99.6009));

// ---- The chosen deity

constexpr auto skillSlot(Name name, double iconX, double frameX) {
  // The panels are unevenly spaced and the x offsets make up for it: slot 3's frame has its centre
  // at 211.43 + 35.13 = 246.56, slot 4's at 289.61 + 40.47 = 330.08. A panel that moves needs new
  // offsets. The frame follows the icon so that it is drawn over it.
  return panel(name).size(80, 80).touch().holds(
    image("skillIcon", "vorpa_res/icon/skill/1.png"_file).size(86, 86).at(iconX, 40.45),
    image("skillbg", skillFrame).size(96, 89).at(frameX, 39.32));
}

// Starts at x 184, where the 170-wide list ends. Its right end, near 704, lies under the
// information column, which begins at 647.55 and is drawn later.
constexpr auto showcase = panel("centerPanel").tag(167).size(520, 500).at(184.3789, 4.0829).touch().holds(
  image("avatarNameBg", picture::namePlate).tag(207)
    .size(138, 46).at(233.155, 478.8536).nineSlice(18, 11, 221, 16).holds(
    label("avatarName", "武尊名字", 20, colour::offWhiteText).tag(208).size(83, 23).at(69, 23)),
  image("fightImage", picture::powerBanner).tag(169).size(499, 91).at(281.0145, 150.751).scale(0.9),
  digitLabel("AtlasLabel_4", "999999", picture::smallPowerDigits, 16, 21).tag(170)
    .at(199.5419, 140.5577).anchor(0, 0.5),
  image("front_bg", "common_2/bottom.png"_frame).tag(205).size(462, 62).at(243.5217, 62.8464),
  image("Image_139", "common_2/skill_patten.png"_frame).tag(293)
    .size(580, 62).at(256.7993, 60.8783).nineSlice(191, 20, 198, 22),
  skillSlot("skill_1", 42.69, 42.69).tag(220).at(29.92, 36.6822),
  skillSlot("skill_2", 36.32, 36.32).tag(295).at(123.5159, 34.26),
  skillSlot("skill_3", 35.13, 35.13).tag(298).at(211.4302, 37.2433),
  skillSlot("skill_4", 40.875, 40.4745).tag(301).at(289.6071, 39.1469),
  skillSlot("skill_5", 34.53, 34.53).tag(304).at(380.7694, 39),
  label("wuzunCond", "Text Label", 18, noteBrown).tag(637).size(77, 21).at(238.6808, 12.0435),
  image("type_wujian_image", "changeAvatar/type_1.png"_frame).tag(421).size(64, 64).at(52.1708, 468.7463));

// ---- Its attributes. A row reads: icon, caption, value, arrow, gain.

constexpr auto headingPlate(Name name) { return image(name, picture::sectionPlate).size(244, 36); }

constexpr auto heading(Name name, std::string_view text) {
  return label(name, text, 22, colour::offWhiteText).anchor(0, 0.5);
}

// Centre line of a row, counted from 1 downwards: row 1 is at 86, row 4 at 8. A fifth row would
// fall at -18, below the panel.
constexpr double rowY(int row) { return 112 - 26 * row; }

constexpr auto icon(int row, Picture picture) {
  return image(numbered("type_image_", row), picture).size(20, 20).at(12, rowY(row));
}

constexpr auto caption(int row) {
  return label(numbered("type_text_", row), "生命:", 18, colour::darkBrownText).size(43, 21).at(52, rowY(row));
}

// The value ends at x 190 and the gain begins at 235, so longer numbers grow away from the arrow,
// which takes up 211 to 227.
constexpr auto valueAndGain(int row) {
  return siblings(
    label(numbered("type_value_", row), "0", 18, colour::midBrownText).size(13, 21).at(190, rowY(row)).anchor(1, 0.5),
    label(numbered("type_add_", row), "0", 18, colour::gainGreen).size(13, 21).at(235, rowY(row)).anchor(0, 0.5));
}

constexpr auto arrow(int row) {
  return image(numbered("type_flag_", row), picture::blueArrowViaFirstSheet).size(16, 18).at(219, rowY(row));
}

// The plus signs and the critical value stay hidden until a step brings a gain.
constexpr auto plusSign(Name name) {
  // The numbers in the names are not row numbers: "plus1" and "plus3" stand in rows 1 and 2,
  // "plus2" and "plus4" beside the two headings.
  return label(name, "+", 22, colour::gainGreen).size(16, 25).anchor(0, 0.5).hidden();
}

constexpr auto criticalGain = siblings(
  label("tempCriticalValue", "9999", 22, colour::lightGreen).size(50, 25).at(232, 13).anchor(0, 0.5).hidden(),
  image("upFlag_5", picture::blueArrowViaFirstSheet).size(16, 18).at(208, 13).hidden());

// The last heading stands above the block, over the aptitude bar.
constexpr auto attributes = panel("Panel_14").size(287, 169).at(63.3417, 304.8231).touch().holds(
  caption(1), valueAndGain(1),
  headingPlate("Image_38").at(113, 124),
  plusSign("plus1").at(196, rowY(1)),
  plusSign("plus2").at(196, 124),
  plusSign("plus3").at(196, rowY(2)),
  heading("Text_1_1", "武尊属性").size(91, 25).at(0, 124),
  arrow(1),
  criticalGain,
  icon(2, "common_/icon_2.png"_frame),
  icon(1, "common_/icon_1.png"_frame),
  icon(3, "common_/icon_3.png"_frame),
  plusSign("plus4").at(200, 199),
  icon(4, "common_/icon_3.png"_frame),
  caption(2), caption(3), caption(4),
  valueAndGain(2), arrow(2),
  valueAndGain(3), arrow(3),
  valueAndGain(4), arrow(4),
  headingPlate("Image_38_0").at(113, 198),
  heading("Text_1_1_0", "资质").size(47, 25).at(0, 198));  // "aptitude"

// ---- Its aptitude, talents and level, and the cost of an upgrade

constexpr auto material = image("materialBg", darkUnderlay).size(60, 60).at(124.8215, 1.1738).holds(
  image("materialSlot", darkUnderlay).size(60, 60).at(30, 30),
  label("matiralNum", "0", 20, colour::offWhiteText).size(14, 23).at(24, 10).anchor(1, 0.5),
  label("totalJinjiedan", "0", 20, colour::offWhiteText).size(14, 23).at(36, 10).anchor(0, 0.5),
  label("jinjieNumSplit", "/", 20, colour::offWhiteText).size(11, 23).at(30, 10));

// Nine-slicing lets one picture serve tracks 287 and 235 wide without distorting the ends.
constexpr auto barTrack(Name name) { return image(name, "common_/progressbg.png"_frame).nineSlice(5, 8, 277, 10); }

// The fill leaves about 9.5 units free at each end: the track runs from -10.1 to 276.9, the fill
// from -0.6 to 267.4. The level badge comes last because it covers the track's left end.
constexpr auto blessBar = panel("Panel_16").size(280, 50).at(33.7368, 27.3282).touch().holds(
  barTrack("Image_15").size(287, 26).at(133.4, 32.7),
  progressBar("blessLoadingBar", "common_/progress.png"_frame)
    .size(268, 29).at(-0.6193, 32.7278).anchor(0, 0.5).percent(47),
  label("curBlessNum", "0", 22, colour::offWhiteText).size(15, 25).at(133.4, 32.7),
  image("level_bg", "common_2/level_bg.png"_frame).size(55, 55).at(-14.3106, 31.111).holds(
    label("levelTxt", "0", 20, colour::offWhiteText).size(14, 23).at(27.5, 27.5)));

// It stands far above its parent, at the top of the column.
constexpr auto aptitudeBar = panel("raiseProgressPanel").size(230, 50).at(-37.9905, 353.483).touch().holds(
  barTrack("raiseProgressBg").size(235, 26).at(128.3326, 19.8),
  progressBar("raiseProgressImage", "common_2/progress_orange.png"_frame)
    .size(220, 21).at(18.3, 19.8).anchor(0, 0.5).percent(47),
  label("curProgressNum", "0", 18, colour::offWhiteText).size(13, 21).at(128.3, 19.8));

// The three icons share one name: each is the sibling that follows its frame.
constexpr auto talent(Name frameName, Vec2 frameAt, Vec2 iconAt) {
  // The pair has no parent of its own: both positions are in the growth panel's coordinates, so a
  // frame that moves doesn't take its icon along.
  return siblings(
    image(frameName, skillFrame).size(96, 89).at(frameAt),
    image("talent_icon", skillFrame).size(96, 89).at(iconAt).followXY());
}

// The six pictures use up the tags from 631 to 636, and "wuzunCond" has 637, so a fourth talent
// would need another range.
constexpr auto talents = siblings(
  talent("talent_bg_1", {51.3676, 119.6}, {50.3685, 120.04}),
  talent("talent_bg_2", {148.3461, 119.5974}, {148.7234, 120.24}),
  talent("talent_bg_3", {246.4629, 119.6}, {245.8729, 120.44})).tagsFrom(631);

// The aptitude bar belongs here, yet its centre in the column is 92.2 + 353.5 + 19.8 = 465.5, just
// below the aptitude heading of "Panel_14" at 304.8 + 198 = 502.8. Moving one panel alone pulls
// the two apart.
constexpr auto growth = panel("Panel_15").tag(600).size(287, 200).at(70.2083, 92.204).touch()
  .nineSlice(-44, -25, 88, 50).holds(
  headingPlate("Image_14").at(108.6123, 176.6244),
  material,
  blessBar,
  heading("Text_11_0_0", "天赋").size(47, 25).at(-4, 176.6),  // "talent"
  label("ownNumTxt", "当前拥有：", 18, noteBrown).size(81, 21).at(46, 1),
  image("image_critical", "up_step/critical.png"_frame).size(83, 71).at(234.9169, 174.6457).hidden(),
  label("wuzuntipTxt", "同名武尊共享同一个经验等级，请放心升级", 16, noteBrown)  // namesakes share one level
    .size(307, 18).at(-4.8974, -50.6452).anchor(0, 0.5),
  aptitudeBar,
  talents);

constexpr auto actionButton(Name name, std::string_view text) {
  return button(name, picture::smallYellowButton)
    .anchor(0.5093, 0.5012).nineSlice(15, 11, 64, 25).title(text, 22, colour::offWhiteText);
}

// The two buttons are children of the column but line up with parts of the growth panel:
// "startUpStepBtn" at y 92.4 with the cost slot at 93.4, "raiseBtn" at 468.2 with the aptitude bar
// at 465.5.
constexpr auto infoColumn = image("infoBg", "common_2/bg_1.png"_frame).tag(568)
  .size(400, 560).at(647.55, -32).anchor(0, 0).nineSlice(28, 35, 344, 490).holds(
  attributes,
  growth,
  actionButton("startUpStepBtn", "升级").tag(617).size(94, 47).at(315.3336, 92.4171),
  actionButton("raiseBtn", "培养").tag(630).size(96, 54).at(329.7667, 468.1985).scale(0.8));  // opens RaiseWushenWin

// ---- The page

// Parked left of the page, for the logic to copy once per deity. A row shows "wuzunName" or "nameImage".
constexpr auto rowTemplate = image("wushenContainer", "changeAvatar/blue_btn.png"_frame).tag(642)
  .size(174, 69).at(-122.2, 392.5493).followX().holds(
  panel("imagePanel").tag(351).size(160, 55).at(6.6134, 5.5622).touch().clip().holds(
    image("imageIcon", picture::placeholder).tag(352).size(181, 181).at(116.9464, 25.9159)),
  image("tabTypeImage", "changeAvatar/Lv_BG.png"_frame).tag(643).size(47, 25).at(145.166, 50.6342),
  label("wuzunName", "Text Label", 20).tag(644).size(84, 23).at(13.6849, 46.2932).anchor(0, 0.5),
  label("Text_122_0", "资质:", 14, colour::offWhiteText).tag(645).size(34, 16).at(11.4005, 19.9908).anchor(0, 0.5),
  label("qualityValue", "3000", 14, colour::offWhiteText).tag(646).size(35, 16).at(50, 19.99).anchor(0, 0.5),
  label("levelValue", "200级", 14, noteBrown).tag(647).size(41, 16).at(127.0106, 49.5667).anchor(0, 0.5),
  image("selectImage", "changeAvatar/btn_select.png"_frame).tag(1828).size(175, 70).at(86.8613, 33.8921),
  image("nameImage", "changeAvatar/3000.png"_frame).tag(546).size(87, 23).at(9.9545, 44.3126).anchor(0, 0.5));

// The window's panel that hosts this page is also named "Panel_2".
constexpr auto tree = sizedRoot(1040, 520).holds(
  image("bigBg", "vorpa_res/ui/jpg/mount/avartBg.jpg"_file).size(898, 526).at(55, 0).anchor(0, 0),
  panel("Panel_2").size(1040, 520).touch().holds(
    groupTabs,
    verticalList("leftListView").tag(1827)
      .size(170, 510).at(14, 0).background(darkUnderlay).nineSlice(17, 17, 18, 18).gravity(Gravity::centreX),
    showcase,
    infoColumn),
  rowTemplate);

// A constexpr object at namespace scope has internal linkage by default; extern is what lets other
// source files refer to this one.
extern constexpr Layout Result{tree};

}  // namespace lyo::changeAvatar::WushenLayer
