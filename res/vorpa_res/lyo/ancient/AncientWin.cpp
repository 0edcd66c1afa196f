// The ancient artifacts window: the artifacts in "tabList", the chosen one with its soul sockets in "centerPanel", and
// at the right the soul bag "rightPanel" or, in its place, the detailed attributes "attrPanel".
#include "layout_model/describe.h"

namespace lyo::ancient::AncientWin {

// Comes first in "Panel_1", as everything else is drawn over it. Within it the frame precedes the
// artwork, which would otherwise be hidden. On the 1136 by 640 canvas the frame leaves a margin of
// 8 at the sides and 4 above and below.
constexpr auto frame = siblings(
  image("Image_bg", picture::windowFrame).tag(237)
    .size(1119.982, 632).at(568, 320).followXY().followSize().nineSlice(277, 208, 641, 224),
  image("Image_303", "async_ui/ancient/ancient.jpg"_file).tag(775).size(898, 526).at(516.5886, 314.8186),
  button("closeBtn", picture::closeButton).tag(239)
    .size(72, 69).at(1050.686, 573.568).followXY().nineSlice(15, 11, 42, 47),
  image("Image_title", "bag/title.png"_frame).tag(238).size(90, 46).at(166.6512, 591.424).followXY());

// Heads both the attributes and the chosen artifact. The label's name is a parameter so that the
// logic can find the artifact's name under "avatarName"; place and tags come from the caller.
constexpr auto namePlate(Name name, Name labelName, std::string_view text) {
  return image(name, picture::namePlate).size(184, 36).nineSlice(18, 11, 221, 16).holds(
    label(labelName, text, 20, colour::charcoalText).size(83, 23).at(92.3189, 16.1954));
}

// ---- The soul bag

constexpr auto soulBag = panel("rightPanel").tag(241).size(300, 500).at(1080, 544.9993).anchor(1, 1).holds(
  verticalList("bagList").tag(774).size(264, 400).at(11.8115, 87.2313),
  button("swallowBtn", picture::blueButton).tag(631).size(137, 57).at(138.9526, 45.1898)
    .nineSlice(15, 4, 107, 49).title("器魂获取来源", 18, colour::offWhiteText),  // "where to get souls"
  image("Image_62", picture::namePlate).tag(278).size(184, 36).at(142.4858, 513.6873).holds(
    label("Text_49", "器魂背包", 20, colour::charcoalText).tag(279).size(83, 23).at(91.5603, 17.3734)));

// ---- The detailed attributes: eleven rows of an icon, a caption and a value, tied together by their number

constexpr auto rowIcon(int row, Picture icon) {
  // The row number goes into the element's name, so row 7 is found as "attr_image_7",
  // "attr_name_7", "value_bg_7" and "attr_value_7". The picture is passed separately because its
  // number does not follow the row: row 5 shows icon_8.
  return image(numbered("attr_image_", row), icon).size(20, 20).followXY();
}

// The width follows the caption: at font size 20, two characters take about 2 * 20 + 3 = 43 and
// four take 83. The left anchor makes x the start of the text.
constexpr auto rowCaption(int row, std::string_view caption, int width) {
  return label(numbered("attr_name_", row), caption, 20, colour::charcoalText)
    .size(width, 23).anchor(0, 0.5).followXY();
}

// The backdrop comes first so that the number is drawn on it. The number is anchored at its right
// end, x 280.21, so longer values grow to the left, over a backdrop that starts at x 118.49. Each
// call gives two heights because the number sits about 1.2 below the backdrop's centre.
constexpr auto rowValue(int row, double backdropY, double valueY) {
  return siblings(
    image(numbered("value_bg_", row), "common_/slider_bg.png"_frame)
      .size(180, 34).at(208.49, backdropY).nineSlice(7, 8, 10, 10),
    label(numbered("attr_value_", row), "0", 20, colour::creamText)
      .size(14, 23).at(280.209, valueY).anchor(1, 0.5).followXY());
}

// Captions and icons are tied by their number, not by their order here. The order still counts for
// the tags: twelve elements from 663 on end at 674, right before the 675 of row 1's backdrop.
constexpr auto upperCaptions = siblings(
  rowIcon(1, "common_/icon_1.png"_frame).at(49.972, 461.396),
  rowCaption(1, "生命", 43).at(64.604, 460.772),  // "health"
  rowCaption(2, "攻击", 43).at(65.441, 421.044),  // "attack"
  rowCaption(3, "防御", 43).at(65.348, 383.24),   // "defence"
  rowCaption(4, "破甲", 42).at(64.759, 346.268),  // "armour break"
  rowCaption(5, "暴击", 43).at(65.286, 306.8),    // "critical"
  rowCaption(6, "闪避", 43).at(64.728, 271.076),  // "dodge"
  rowIcon(2, "common_/icon_2.png"_frame).at(49.972, 420.264),
  rowIcon(3, "common_/icon_3.png"_frame).at(49.507, 383.032),
  rowIcon(4, "common_/icon_4.png"_frame).at(49.507, 348.972),
  rowIcon(5, "common_/icon_8.png"_frame).at(48.887, 304.044),
  rowIcon(6, "common_/icon_6.png"_frame).at(50.437, 267.384)).tagsFrom(663);

// These tags are written out because they jump by four from row to row: 687 and 688, then 691 and
// 692, up to 703 and 704. The four-character captions start further left, near x 25 instead of 64,
// so that they end near x 107 like the short ones and stay clear of the backdrops at 118.49.
constexpr auto lowerCaptions = siblings(
  rowCaption(7, "韧性", 43).tag(687).at(64.263, 232.18),  // "toughness"
  rowIcon(7, "common_/icon_4.png"_frame).tag(688).at(47.864, 233.792),
  rowCaption(8, "命中", 43).tag(691).at(64.201, 194.844),  // "hit"
  rowIcon(8, "common_/icon_5.png"_frame).tag(692).at(49.6, 192.972),
  rowCaption(9, "伤害加深", 83).tag(695).at(23.591, 156.26),  // "damage bonus"
  rowIcon(9, "common_/icon_5.png"_frame).tag(696).at(14.632, 156.208),
  rowCaption(10, "伤害减免", 83).tag(699).at(25.203, 119.6),  // "damage reduction"
  rowIcon(10, "common_/icon_5.png"_frame).tag(700).at(14.57, 118.196),
  rowCaption(11, "暴击伤害", 83).tag(703).at(25.792, 81.224),  // "critical damage"
  rowIcon(11, "common_/icon_5.png"_frame).tag(704).at(14.229, 77.636));

// Row 1 is kept out because its tags, 675 and 681, do not belong to this run. Ten rows of two
// elements take 754 to 773.
constexpr auto laterValues = siblings(
  rowValue(2, 425.6282, 424.424),
  rowValue(3, 385.6798, 384.488),
  rowValue(4, 343.5925, 342.42),
  rowValue(5, 307.9229, 306.748),
  rowValue(6, 270.1136, 268.892),
  rowValue(7, 233.374, 232.18),
  rowValue(8, 197.7034, 196.508),
  rowValue(9, 160.9634, 159.744),
  rowValue(10, 124.2232, 123.032),
  rowValue(11, 87.483, 86.268)).tagsFrom(754);

constexpr auto detailedAttributes = panel("attrPanel")
  .tag(280).size(310, 520).at(765.376, 54.57).hidden().touch().holds(
  namePlate("avatarNameBg_0", "title_9", "详细属性").tagsFrom(281).at(157.1135, 503.9392),
  upperCaptions,
  rowValue(1, 460.23, 459.056).tags(675, 681),
  lowerCaptions,
  laterValues,
  button("backToBag", picture::blueButton).tag(774).size(137, 57).at(152.3944, 34.9389)
    .nineSlice(15, 11, 107, 35).title("返回命魂背包", 18));

// ---- The chosen artifact

constexpr auto powerWord(Name name) { return image(name, "common_/zhanli.png"_frame).size(62, 28).scale(0.9); }

// The left anchor fixes where the number starts, so more digits extend it to the right, away from
// the word before it.
constexpr auto powerDigits(Name name) {
  return digitLabel(name, "999999", picture::smallPowerDigits, 16, 21).anchor(0, 0.5);
}

// The word and digits are children here, so hiding "fightbg" hides them too. Their counterparts
// "fightImage_1" and "AtlasLabel_1" are siblings of "fightbg_1", not children, and have to be
// shown and hidden along with it.
constexpr auto powerPlate = image("fightbg", "ancient/zhanli_bg.png"_frame).tag(621)
  .size(294, 54).at(296.7593, 141.1171).holds(
  powerWord("fightImage").tag(622).at(67.8733, 29.7511),
  powerDigits("AtlasLabel_4").tag(624).at(113.1179, 27.7308),
  image("Image_3", "ancient/textDetail.png"_frame).tag(183).size(117, 17).at(138.1859, -4.9672));

// The glyphs differ in size by a pixel or two, so each call states its own. Six sockets use the
// default position; s_2 and s_3 pass theirs.
constexpr auto socketName(Picture glyph, int width, int height, Vec2 position = {34.9281, 31.8726}) {
  return image("holeName", glyph).size(width, height).at(position);
}

// "equipIcon" takes the inlaid soul's icon, which covers the socket's name.
constexpr auto socket(Name name, const auto& nameImage, double iconX) {
  // Order matters: the glyph lies lowest, the soul's icon over it, and the ring "holeBg" on top.
  // The inner names repeat in all eight sockets, so a lookup has to start from the panel, "s_1" to
  // "s_8". The four tags given to a socket go to the panel, the glyph, the icon and the ring.
  return panel(name).size(70, 70).touch().holds(
    nameImage,
    image("equipIcon", picture::placeholder).size(46, 46).at(iconX, 31.87),
    image("holeBg", "ancient/equipbg.png"_frame).size(73, 71).at(33.8577, 28.651));
}

// Down the left side, then down the right.
constexpr auto sockets = siblings(
  socket("s_1", socketName("ancient/11.png"_frame, 20, 20), 33.93).tags(606, 12, 189, 179).at(89.0206, 392.6133),
  socket("s_2", socketName("ancient/12.png"_frame, 20, 20, {34.93, 31.8726}), 33.93)
    .tags(181, 183, 191, 182).at(45.2613, 319.8947),
  socket("s_3", socketName("ancient/13.png"_frame, 20, 19, {34.9281, 31.87}), 33.93)
    .tags(184, 186, 192, 185).at(46.5786, 224.8107),
  socket("s_4", socketName("ancient/14.png"_frame, 19, 19), 33.93).tags(187, 189, 193, 188).at(86.9655, 153.1683),
  socket("s_5", socketName("ancient/15.png"_frame, 19, 19), 33.9301).tags(190, 192, 194, 191).at(436.9901, 393.0799),
  socket("s_6", socketName("ancient/16.png"_frame, 20, 19), 33.9301).tags(193, 195, 195, 194).at(476.509, 319.7017),
  socket("s_7", socketName("ancient/17.png"_frame, 20, 21), 33.9301).tags(196, 198, 196, 197).at(478.6952, 223.75),
  socket("s_8", socketName("ancient/18.png"_frame, 19, 19), 33.9299).tags(199, 201, 197, 200).at(436.603, 151.9262));

// "front" has to follow "front_bg" to be drawn before it. Both come ahead of the skill slots,
// which stand on the same ground and must remain visible.
constexpr auto pedestal = siblings(
  image("front_bg", "ancient/bottom.png"_frame).tag(202).size(471, 65).at(276.0181, 26.9604),
  sprite("front", "ancient/front.png"_frame).tag(203).size(579, 61).at(259.1397, 16.2353));

// The two x values mean different things: nameX is the centre of a 47-wide caption, valueX the
// left end of the number. For the first pair the caption ends at 86.90 + 23.5 = 110.40 and the
// number starts at 114.45. It can grow to about 68 wide before it meets the second caption at
// 183.03.
constexpr auto mainAttribute(int number, double nameX, double valueX) {
  return siblings(
    label(numbered("attrName_", number), "攻击:", 20, colour::creamText).size(47, 23).at(nameX, 25.71),
    label(numbered("attrValue_", number), "1000", 20, colour::creamText).size(43, 23).at(valueX, 25.22).anchor(0, 0.5));
}

// The strip "fightbg_1" covers the power plate "fightbg"; the logic shows one of the two.
constexpr auto powerAndMainAttributes = siblings(
  powerWord("fightImage_1").tag(777).at(231.1075, 180.1228),
  powerDigits("AtlasLabel_1").tag(778).at(276.3502, 178.1027),
  image("fightbg_1", "ancient/attr_bg.png"_frame).tag(779).size(468, 54).at(292.9094, 138.0422).holds(
    mainAttribute(1, 86.9012, 114.4489),
    mainAttribute(2, 206.532, 231.075),
    mainAttribute(3, 319.1488, 341.6907)).tagsFrom(782));

// The skill slots cover the button and its condition; the logic shows either the skills or the activation.
constexpr auto activation = siblings(
  button("activeBtn", picture::smallYellowButton).tag(788).size(94, 47).at(292.5168, 78.2239)
    .nineSlice(15, 4, 64, 39).title("激活", 22, colour::offWhiteText),
  label("activeTxt", "激活条件：xxx多少", 22, {196, 28, 28}).tag(789).size(187, 25).at(285.9269, 10.8227));

// The icon is 86 wide in an 80-wide slot, so it overhangs the edges, and clipping the slot would
// trim it. "skillIcon" is the same name in five slots; reach it through "skill_1" to "skill_5".
constexpr auto skillSlot(Name name, Vec2 iconAt = {37.8751, 42.4471}) {
  return panel(name).size(80, 80).touch().holds(
    image("skillIcon", "vorpa_res/icon/skill/1.png"_file).size(86, 86).at(iconAt));
}

// The first slot has tags of its own, 625 and 485; the run from 487 serves the other four slots
// and their icons. The slots begin slightly below the lower edge of "centerPanel", at y -4.74 to
// -6.56, so that panel must not clip.
constexpr auto skills = siblings(
  skillSlot("skill_1", {40.875, 40.4471}).tags(625, 485).at(72.8328, -4.742),
  skillSlot("skill_2").at(163.6046, -6.5585),
  skillSlot("skill_3").at(251.9277, -6.11),
  skillSlot("skill_4").at(340.2504, -5.0085),
  skillSlot("skill_5").at(425.8796, -5.866)).tagsFrom(487);

constexpr auto chosenArtifact = panel("centerPanel").tag(614).size(570, 500).at(215.4857, 56.2).touch().holds(
  powerPlate,
  button("detailBtn", picture::helpButton).tag(630).size(46, 46).at(520.7349, 94.6666).nineSlice(15, 4, 16, 38),
  sockets,
  pedestal,
  namePlate("avatarNameBg", "avatarName", "武尊名字").tagsFrom(272).at(291.7199, 513.0551),
  powerAndMainAttributes,
  activation,
  skills);

// ---- The list of artifacts

constexpr auto artifactList = panel("leftContainer").tag(396).size(194, 528).at(63.0035, 310.1261).anchor(0, 0.5)
  .touch().background(picture::innerBackdrop).nineSlice(18, 18, 14, 8).holds(
  verticalList("tabList").tag(397).size(194, 528).gravity(Gravity::centreX));

// Parked right of the canvas, for the logic to copy into "tabList". "cond" is the artifact's activation condition.
constexpr auto tabTemplate = panel("tabModel").tag(509).size(186, 98).at(1283.407, 174.2184).anchor(0.5, 0.5)
  .hidden().touch().background(picture::itemRowBackdrop).nineSlice(41, 28, 336, 33).holds(
  label("tabText", "上古神器", 20).tag(512).size(83, 23).at(89.166, 63.025).anchor(0, 0.5),
  label("cond", "某神器10级", 16, colour::alertRed).tag(773).size(88, 18).at(89.3093, 30.2344).anchor(0, 0.5),
  image("icon", picture::placeholder).tag(277).size(46, 46).at(37.8713, 53.1826));

// "displayPanel" is empty here and comes last in "Panel_1", so what is put into it appears above
// the chosen artifact. It has the place and size of "centerPanel", so the same coordinates fit
// both; move them together. The tab template stays outside "Panel_1" and is not affected when that
// panel is hidden.
constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("Panel_1").tag(236).size(1136, 640).followXY().touch().holds(
    frame,
    soulBag,
    detailedAttributes,
    artifactList,
    chosenArtifact,
    panel("displayPanel").tag(180).size(570, 500).at(215.49, 56.2).touch()),
  tabTemplate);

// Because this is constexpr, the whole tree is built at compile time, and whatever goes into it
// must be a constant expression. Text known only at run time has to be written by the logic
// afterwards.
extern constexpr Layout Result{tree};

}  // namespace lyo::ancient::AncientWin
