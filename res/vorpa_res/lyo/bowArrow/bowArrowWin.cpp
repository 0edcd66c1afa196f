// The divine arms window, with a tab each for the armour and the crossbow. The logic shows the arm in "Panel_model",
// fills the seven rune slots around it, and writes its power, stage, bonus and upgrade cost in the right column.
#include "layout_model/describe.h"

namespace lyo::bowArrow::bowArrowWin {

// ---- The frame and its tabs

constexpr auto frame = image("Image_bg", picture::windowFrame).tag(1087).size(1136, 640).at(568, 320).followXY().holds(
  image("Image_rightBtnBg", picture::tabColumn).tag(1090).size(188, 517).at(976.5231, 306.3973),
  image("Image_title", "bowArrow/title1.png"_frame).tag(484).size(136, 40).at(194.8162, 580.1226));

// Shared by both tabs, each adding its own tag. Its centre is half of a tab's 109 by 73, so it
// covers the tab.
constexpr auto tabHighlight = image("Image_light", picture::sideTabSelected).size(109, 73).at(54.5, 36.5).followXY();

// The second highlight is hidden, so the layout starts on the armour tab. The highlight precedes
// the caption, which would otherwise be covered. Both captions have the same name and have to be
// reached through their tab. The tabs stand about 72.5 apart, nearly their own height.
constexpr auto tabs = siblings(
  panel("Panel_btn_1").tag(1091).size(109, 73).at(971.2642, 443.4861).touch().holds(
    tabHighlight.tag(1094),
    label("Text_btnName", "神甲", 22).tag(1096).size(46, 25).at(46.6466, 34.1836)),  // "divine armour"
  panel("Panel_btn_2").tag(1093).size(109, 73).at(971.2642, 370.9395).touch().holds(
    tabHighlight.tag(1095).hidden(),
    label("Text_btnName", "神弩", 22).tag(1097).size(47, 25).at(48.3645, 36.5).followY()));  // "divine crossbow"

// ---- The arm amid its runes

// A slot starts locked. Once it is open, the level on its black strip stands in for the lock and "opens at stage 4".
constexpr auto runeSlot(Name name, Vec2 iconAt, Vec2 nameAt, Vec2 opensAt, double lockX) {
  // Opening a slot takes four changes together: show "Image_black" and "Text_level", hide
  // "Text_openTitle" and "Image_lock". The two groups overlap, so a partial change leaves them on
  // top of each other. The icon, 95 by 92 at 0.9, comes to about 85 by 83 and fills the slot,
  // while the rune's name hangs below the slot's lower edge.
  return panel(name).size(85, 85).anchor(0.5, 0.5).touch().holds(
    image("Image_icon", "vorpa_res/icon/skill/764.png"_file)
      .size(95, 92).at(iconAt).scale(0.9).followXY().nineSlice(0, 0, 95, 92),
    image("Image_black", "bowArrow/black_16.png"_frame).size(60, 21).at(42.5, 21.8092).followX().hidden(),
    label("Text_level", "2级", 16).size(28, 18).at(40.3803, 22.2373).hidden(),
    label("Text_name", "紫气东来", 16, colour::slateTextTwin).size(67, 18).at(nameAt),
    label("Text_openTitle", "4阶开启", 16).size(60, 20).at(opensAt).followX().outline(colour::black),
    image("Image_lock", "common_2/lock.png"_frame).size(29, 17).at(lockX, 53.0127));
}

// The slots run in an arc from the lower left over the top to the lower right. Each list of tags
// follows the order of nodes in runeSlot: panel, icon, black strip, level, name, opening text,
// lock. In the first slot the strip has 1149, out of sequence, and each slot skips a number, so
// running tags would not give the same result.
constexpr auto runeSlots = panel("Panel_AllIcon").tag(1101).size(560, 400).at(15.4458, 85.0231).touch().holds(
  runeSlot("Panel_skill_1", {42.075, 42.5}, {38.7491, -3.1597}, {42.5, 31.7343}, 42.6195)
    .tags(1142, 1143, 1149, 1144, 1146, 1147, 1148).at(72.572, 64.0182),
  runeSlot("Panel_skill_2", {42.5, 42.5}, {38.7491, -3.1597}, {42.5, 31.7343}, 42.6195)
    .tags(1150, 1151, 1152, 1153, 1155, 1156, 1157).at(61.1125, 188.9629),
  runeSlot("Panel_skill_3", {42.075, 42.5}, {38.7491, -3.1597}, {42.5, 31.7343}, 42.6195)
    .tags(1158, 1159, 1160, 1161, 1163, 1164, 1165).at(115.566, 296.9075),
  runeSlot("Panel_skill_4", {39.8225, 39.8735}, {38.7491, -3.1597}, {40.5025, 31.7343}, 40.6196)
    .tags(1166, 1167, 1168, 1169, 1171, 1172, 1173).at(283.8055, 360.6297),
  runeSlot("Panel_skill_5", {37.944, 40.9955}, {38.7491, -3.1597}, {38.4965, 31.7344}, 37.6198)
    .tags(1174, 1175, 1176, 1177, 1179, 1180, 1181).at(443.3502, 295.4255),
  runeSlot("Panel_skill_6", {39.236, 42.092}, {41.7496, -2.1598}, {39.4995, 31.7343}, 39.6197)
    .tags(1182, 1183, 1184, 1185, 1187, 1188, 1189).at(506.2544, 188.008),
  runeSlot("Panel_skill_7", {44.948, 44.4975}, {41.7496, -2.1598}, {44.4975, 31.7343}, 45.6199)
    .tags(1190, 1191, 1192, 1193, 1195, 1196, 1197).at(490.5544, 60.2466));

// The runes come after the model and are drawn over it where they meet. Slot positions count from
// "Panel_AllIcon", so the top rune at x 283.8 stands at 299.3 here, close to the model's 295.2.
constexpr auto showcase = panel("Panel_leftShow").tag(1098).size(590, 500).at(72.5886, 51.7648).touch().holds(
  image("Image_leftBg", "bowArrow/bg.png"_frame).tag(1100).size(646, 506).at(314.847, 229.358),
  panel("Panel_model").tag(1102).size(200, 200).at(295.1851, 230.5547).anchor(0.5, 0.5).touch(),
  runeSlots,
  image("Image_decLeftBg", "bowArrow/decBg.png"_frame).tag(906).size(341, 33).at(295.0001, 22).followX().holds(
    image("Image_leftDec", "bowArrow/dec_1.png"_frame).tag(533).size(259, 24).at(170.5, 14.5).followXY()));

// ---- The detail column

constexpr auto gain(Name name, Name digitsName) {
  // Arrow and digits share a panel, so hiding the panel removes the whole gain. The digits are
  // anchored on the left just past the arrow and grow to the right. Tags are given in the order
  // panel, arrow, digits.
  return panel(name).size(80, 30).touch().holds(
    image("Image_arrowFight", picture::blueArrow).size(15, 23).at(8.5916, 19.9291),
    digitLabel(digitsName, "0", picture::gainDigits, 16, 25).at(17.6721, 20.3266).anchor(0, 0.5).scale(0.7));
}

// The power is drawn at 0.7 here, unlike in the beast window, because the gain has to fit beside
// it. The gain's panel reaches x 280, past the end of the 267 wide strip.
constexpr auto fightingPower = image("Image_fightBg", "common_2/fightbg.png"_frame).tag(1105)
  .size(267, 34).at(154.4915, 437.3586).followX().holds(
  image("Image_fightName", "common_2/fight.png"_frame).tag(159).size(71, 45).at(48.3242, 20.4455),
  digitLabel("fightVal", "0", picture::powerDigits, 16, 25).tag(1106).at(140.0924, 15.7318).scale(0.7),
  gain("Panel_upFight", "AtlasLabel_upFight").tags(162, 160, 161).at(200.0763, 1.0003));

// Stage and name of the arm share one label, so a change to either means writing both.
constexpr auto stageName = image("Image_curNameBg", "bowArrow/name.png"_frame).tag(1107)
  .size(211, 33).at(147.1272, 379.7924).holds(
  label("Text_curName", "一阶 落日弓", 18).tag(1108).size(97, 21).at(103.7393, 14.5092));

constexpr auto star(int number, double x) {
  // The x comes from the caller and is not worked out from the number as in the beast window. The
  // lit star starts shown, and its name is the same in each star, so it has to be found through
  // its parent.
  return image(numbered("Image_star_", number), "common_2/starsGrey2.png"_frame).size(18, 18).at(x, 20.3611).holds(
    image("Image_lightStar", "common_2/stars2.png"_frame).size(18, 18).at(9, 9).followXY());
}

// The stars stand about 30.8 apart, and a tenth at 296 would leave the 275 wide panel. Tags are as
// tight: the panel and nine pairs use 1109 to 1127, and 1128 already belongs to "Image_splitLine".
constexpr auto stars = panel("Panel_star").size(275, 40).at(12.8596, 318.5989).touch().holds(
  star(1, 18.4698), star(2, 49.3018), star(3, 80.1342), star(4, 110.9662), star(5, 141.7986),
  star(6, 172.631), star(7, 203.4629), star(8, 234.2948), star(9, 265.127)).tagsFrom(1109);

// The value is anchored on its right edge at 206 and grows left, and the gain starts at 207 and
// grows right. The nine-digit sample begins near 114, where the type's name ends, so a longer name
// or number would overlap. The gain keeps its own tags, 163 to 165, apart from the running ones.
constexpr auto attributeBonus = panel("Panel_attri").size(275, 100).at(12.8595, 203.7444).touch().holds(
  image("Image_titleBg", "common_2/common2_title_bg.png"_frame).size(148, 28).at(133.3381, 70.8876).holds(
    label("Text_attriTitile", "属性加成", 18, colour::slateTextTwin).size(75, 21).at(76.105, 11.307)),
  image("Image_attriBg", "common_2/bd_l.png"_frame).size(276, 29).at(138.9925, 27.6242).nineSlice(97, 9, 102, 11).holds(
    label("Text_attriType", "神甲生命值", 18, colour::slateTextTwin).size(93, 21).at(20.5526, 13.6907).anchor(0, 0.5),
    label("Text_attriVal", "999999999", 18, colour::slateTextTwin).size(92, 21).at(206.0092, 13.6908).anchor(1, 0.5),
    gain("Panel_attriUpVal", "AtlasLabel_attriUpVal").tags(163, 164, 165).at(207.2158, -2.0683))).tagsFrom(1129);

// Trough, fill and count are siblings, so their order decides what lies on top. The fill is 258 by
// 12 in a trough of 265 by 18, leaving a rim of about 3. Bar and count are separate nodes and have
// to be updated together.
constexpr auto progress = panel("Panel_bar").tag(267).size(275, 30).at(3, 145).followWidth().touch().holds(
  image("Image_barBg", "common_/progressbg1.png"_frame).tag(114)
    .size(265, 18).at(136.79, 15).followY().nineSlice(11, 5, 14, 6),
  progressBar("LoadingBar", "common_/progress1.png"_frame).tag(113).size(258, 12).at(136.5584, 15).followY().percent(0),
  label("Text_progressNum", "0/0", 16, colour::slateTextTwin).tag(318).size(28, 18).at(135.6104, 15).followY());

// The owned and the needed count grow away from each other, and read as one figure.
constexpr auto upgrade = panel("Panel_useItem").tag(1136)
  .size(275, 170).at(12.8595, 28.5731).touch().fillOpacity(255).holds(
  label("Text_dec", "消耗:", 18, colour::slateTextTwin).tag(1137).size(43, 21).at(40.9517, 101.6567),  // "cost"
  panel("Panel_itemBg").tag(166).size(79, 79).at(117.85, 102.33).anchor(0.5, 0.5).touch(),
  label("Text_iconName", "进阶丹", 18, colour::slateTextTwin).tag(1140).size(57, 21).at(212.4463, 101.6568),
  label("Text_iconNum", "0", 18, colour::valueBlue).tag(1141).size(13, 21).at(208.6777, 77.3865).anchor(1, 0.5),
  label("Text_iconNeedNum", "/2", 18, colour::valueBlue).tag(1076).size(19, 21).at(208.9043, 77.3865).anchor(0, 0.5),
  button("Button_upLevel", picture::confirmButton).tag(1199)
    .size(97, 47).at(133.2308, 18.5205).nineSlice(15, 11, 67, 25).title("升级", 18, {144, 66, 87}),
  progress);

// The backdrop comes first to lie behind the rest. From the top down the parts stand at about 437,
// 380, 319 to 359, 204 to 304 and 29 to 199; the line at 308 parts the stars from the bonus.
// Making one part taller means moving its neighbours.
constexpr auto details = panel("Panel_rightShow").tag(1099).size(295, 500).at(661.554, 52.7813).touch().holds(
  image("Image_rightBg", picture::columnBackdrop).tag(1103).size(314, 481).at(154.993, 250).followXY(),
  image("Image_splitLine", "common_2/split.png"_frame).tag(1128).size(212, 1).at(152.3455, 307.7453),
  fightingPower,
  stageName,
  stars,
  attributeBonus,
  upgrade);

// ---- The window

constexpr Stored closeMargin{.marginRight = 50.3145};

// The stored margin matches the position: the button's right edge is at 1049.686 + 36 = 1085.686,
// which leaves 50.314 of the 1136. Moving or resizing the button means working out closeMargin
// again.
constexpr auto closeButton = button("Button_close", picture::alternateCloseButton).tag(1089)
  .size(72, 69).at(1049.686, 561.9553).stored(closeMargin).nineSlice(15, 11, 42, 47);

// Names such as "Image_lightStar" and "Text_level" occur many times in this tree, so a lookup has
// to start from the star or slot concerned. The close button comes last and is drawn over the
// rest.
constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("panel_mian").tag(71).size(1136, 640).touch().nineSlice(-218, -211, 495, 422).holds(
    frame,
    tabs,
    showcase,
    details,
    closeButton));

extern constexpr Layout Result{tree};

}  // namespace lyo::bowArrow::bowArrowWin
