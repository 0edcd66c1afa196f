// The magic treasure window: the owned list and the three deployed slots on the left, one magic treasure on display in
// the middle, and its attributes and training on the right. The logic fills "listView" with FabaoModel rows and shows
// the model in "displayBg".
#include "layout_model/describe.h"

namespace lyo::fabao::FabaoWin {

// Composes the whole window from constant parts that are placed side by side in tree. The slot
// helpers serve the left column, the skills and the activation view, while the text helpers serve
// the attributes and costs on the right. Parts listed later lie over earlier ones, which lets
// displayBg stand on the display picture and the activation view cover the skills. Many nodes
// depend on the logic to choose between states, since alternatives such as the cost row and its
// maximum mark are both present in the tree.
constexpr Picture noticeStrip = "common_/notice_bg.png"_frame;

// ---- Slots

constexpr auto itemIcon = image("itemIcon", picture::sampleSkillIcon).size(70, 70);
// Hangs over the upper left corner of a slot, from x -10 to 30. The name "Image_1" also belongs to
// the window's title picture and to an icon in the attribute block, so a badge has to be looked up
// from its own slot.
constexpr auto levelBadge = image("Image_1", "mainpanel/level_bg.png"_frame).size(40, 38).at(10, 60.8183).hidden();

// The shared icon has no place of its own, because the two kinds of slot differ in size; here it
// goes to the middle of a 74 by 74 frame. The badge keeps one offset in both kinds.
constexpr auto deployedSlot(Name name) {
  return image(name, "fabaonew/equip_bg.png"_frame).size(74, 74).holds(itemIcon.at(36.598, 37.5989), levelBadge);
}

// The icon's place, (45, 42), is exactly half of the 90 by 84 frame, so a new frame size needs a
// new place as well. Slot 1 is used in the activation view, and slots 2 to 4 in the skill row.
constexpr auto skillSlot(Name name) {
  return image(name, "fabaonew/pill_bg.png"_frame).size(90, 84).holds(itemIcon.at(45, 42).followXY(), levelBadge);
}

// ---- The left column

constexpr auto ownedColumn = panel("Panel_1").size(268, 520).at(58.3089, 47.8108).touch()
  .background(picture::innerBackdrop).nineSlice(25, 14, 1, 16).holds(
  verticalList("listView").size(268, 360).at(0, 159.7156).gravity(Gravity::centreX),
  image("Image_2", picture::sectionPlate).size(244, 36).at(125.9021, 127.9385),
  label("Text_1", "上阵法宝", 20, colour::offWhiteText).at(62, 128),  // "deployed magic treasures"
  deployedSlot("itemBg_1").at(46.3038, 52.7801),
  deployedSlot("itemBg_2").at(132.1719, 53.8037),
  deployedSlot("itemBg_3").at(218.0399, 54.1788),
  image("Image_35", "common_/list_split.png"_frame).size(656, 1).at(134, 156.9566).scale(0.39, 0.2));

// ---- The display

constexpr auto displayArt = panel("Panel_2").size(460, 560).at(326.8148, 40.64).touch()
  .clip().fill(colour::editorBlue, 102).holds(
  image("Image_24", "vorpa_res/ui/jpg/fabao/fabaodisplay_3.jpg"_file).size(1012, 511).at(216.016, 280).followXY(),
  image("Image_faBaoDes", "fabaonew/fabaoDes1.png"_frame).size(65, 138).at(401.9655, 420.5005));

// The numbers do not run from left to right: slot 3 is on the left, slot 2 in the middle and
// slightly higher, and slot 4 on the right. Their centres are closer than the 90 units of a frame,
// so slots 3 and 4, listed later, overlap the edges of slot 2.
constexpr auto skillRow = siblings(
  skillSlot("skillBg_2").at(556.682, 179.9762),
  skillSlot("skillBg_3").at(482.3148, 175.2401),
  skillSlot("skillBg_4").at(613.9993, 175.2383));

// Its caption reads "activated at stage 20", and so on.
constexpr auto passiveSkill(int number, Name captionName, std::string_view unlockStage) {
  // One picture serves for the normal and the pressed state, so a press does not change the look
  // of the button; only the disabled state has a different picture. All four passive skills begin
  // with this same icon, and the logic has to set the right one.
  constexpr Picture icon = "vorpa_res/icon/skill/8.png"_file;
  // The three numbered names put the number last, but a caption such as "passiveSkill1_name" has
  // it in the middle, which is why the caption's name is passed in whole. The caption plate is 80
  // wide on a frame of 56 and sticks out 12 on each side. The first two frames are only 76 apart,
  // so their plates already touch.
  return image(numbered("skillBg_passive", number), "common_/beiDongBg.png"_frame).size(56, 54).holds(
    button(numbered("Button_skill", number), icon)
      .size(43, 41).at(28, 29.43).pressed(icon).disabled(picture::disabledPlaceholder),
    image(numbered("Image_passive_", number), "common_/black_alpha2.png.png"_frame)
      .size(80, 25).at(28, 8.4323).followX().nineSlice(42, 12, 64, 14).holds(
      label(captionName, unlockStage, 14, colour::offWhiteText).at(40, 12.5).followXY()));
}

// The right-hand copy is turned by 180 degrees and then flipped vertically. The half turn mirrors
// both axes and the flip undoes the vertical one, so what is left is a plain left-to-right mirror
// image around the heading.
constexpr auto headingOrnament(Name name) { return image(name, "common_/notice_pattern_1.png"_frame).size(97, 12); }

// Placed by its centre, unlike the other panels of this window, so it covers x 328 to 778 and y 42
// to 132. A change of size grows it evenly to both sides, but the children keep their distance
// from its lower left corner.
constexpr auto passiveSkills = panel("Panel_passive").size(450, 90).at(553.4932, 86.7027).anchor(0.5, 0.5).touch()
  .background(picture::innerBackdrop).nineSlice(25, 14, 1, 16).holds(
  passiveSkill(1, "passiveSkill1_name", "20阶激活").at(112.3935, 36.2656),
  passiveSkill(2, "passiveSkill2_name", "30阶激活").at(188.4036, 35.434),
  passiveSkill(3, "passiveSkill3_name", "40阶激活").at(265.4178, 36.2696),
  passiveSkill(4, "passiveSkill4_name", "50阶激活").at(344.7709, 37.1051),
  headingOrnament("Image_103").at(137.8603, 77.8458),
  headingOrnament("Image_103_0").at(319.563, 76.7916).rotate(180).flipY(),
  label("initiativeSkill3_name_0", "被动技能", 16, colour::offWhiteText).at(228.105, 76.869).followXY());

// For a magic treasure that is not activated yet. It lies over the skill row and the passive skills; all three start
// shown, and the logic picks.
constexpr auto activation = panel("activePanel").size(200, 200).at(416.3091, 63.0161).holds(
  skillSlot("skillBg_1").at(138.0448, 134.67),
  image("condBg", noticeStrip).size(300, 28).at(138.2843, 75.3282).nineSlice(56, 9, 58, 10).holds(
    label("cond", "激活条件：次日登录可获得", 20).at(150, 14)),  // "to activate: log in the next day"
  button("activeBtn", picture::yellowButton).size(132, 60).at(134.813, 25.4566)
    .tint(colour::offWhiteText).nineSlice(15, 4, 102, 52).title("激活", 22, colour::offWhiteText));

// Shares its picture with the strip behind the activation condition, but stretches it to another
// size with its own slice values, so replacing noticeStrip means checking both.
constexpr auto nameBanner = image("bignameBG", noticeStrip)
  .size(170, 35).at(565.8568, 552.7231).nineSlice(27, 9, 116, 10).holds(
  label("Text_36", "法宝名", 26, colour::offWhiteText).at(85, 17.5));

// ---- The right column

constexpr auto powerBanner = image("Image_4", picture::powerBanner).size(250, 52).at(151.1893, 475.9741).holds(
  label("fightValue", "0", 26, colour::chestnutText).at(73.5208, 20.0129).anchor(0, 0.5).hidden(),
  digitLabel("fightAtlas", "999999", picture::smallPowerDigits, 16, 21).at(75.5502, 19.1168).anchor(0, 0.5));

// Texts are placed by their left edge, so a column stays aligned whatever its length. A current
// attack value starts at 81.9 and the arrow beside it begins at 164.7, which leaves about 83 units
// before a long number runs into the arrow.
constexpr auto rowText(Name name, std::string_view text, Colour colour) {
  return label(name, text, 22, colour).anchor(0, 0.5);
}
constexpr auto caption(Name name, std::string_view text) { return rowText(name, text, colour::charcoalText); }
constexpr auto currentValue(Name name) { return rowText(name, "0", colour::deepValueBlue); }
// Starts shown with a zero, and so do the arrows next to it, except "upFlag_5", whereas the plus
// signs start hidden. Without a gain to show, the logic has to hide the number and its arrow
// itself.
constexpr auto pendingGain(Name name) { return rowText(name, "0", colour::gainGreen); }
constexpr auto gainMark(Name name) { return rowText(name, "+", colour::gainGreen).size(16, 25).hidden(); }
// Placed by its centre, so with a width of 16 the arrow at 172.7 ends at 180.7, just before the
// gain that starts at 183.7.
constexpr auto upArrow(Name name) { return image(name, picture::blueArrowViaFirstSheet).size(16, 18); }

// Attack, health and defence. "upFlag_1", "tempTotalAddValue" and "plus4" are the gain of fighting power, and stand
// above the block, on the power banner.
constexpr auto gainBlock = panel("Panel_14").size(287, 169).at(36.7028, 285.9505).touch().holds(
  upArrow("upFlag_2").at(172.7092, 100.1233),
  caption("typeText_1", "攻击:").at(28.8, 95.2923),
  caption("typeText_2", "生命:").at(28.8, 54.8628),
  caption("typeText_3", "防御:").at(28.8, 14.9675),
  currentValue("attackValue").at(81.8669, 93.8089),
  currentValue("lifeValue").at(81.8665, 51.8075),
  currentValue("defenceValue").at(82.3757, 13.2175),
  pendingGain("tempAttackValue").at(183.7192, 96.6002),
  pendingGain("tempLifeValue").at(183.7192, 52.5011),
  pendingGain("tempDefenceValue").at(183.7192, 12.3959),
  image("Image_38", picture::sectionPlate).size(244, 36).at(113.5493, 141.2486),
  gainMark("plus1").at(216.8474, 113.1777),
  gainMark("plus2").at(217.2088, 79.7917),
  gainMark("plus3").at(217.2448, 50.4096),
  label("Text_1_1", "属性", 22, colour::creamText).at(31.7776, 141.1489),  // "attributes"
  upArrow("upFlag_3").at(172.7092, 54.6703),
  upArrow("upFlag_4").at(172.7092, 14.9431),
  upArrow("upFlag_1").at(183.5936, 184.5615),
  pendingGain("tempTotalAddValue").at(192.0121, 182.178),
  rowText("tempCriticalValue", "9999", colour::lightGreen).size(50, 25).at(232.2397, 11.9713).hidden(),
  upArrow("upFlag_5").at(208.2098, 13.6057).hidden(),
  image("Image_1", "common_/icon_2.png"_frame).size(20, 20).at(8.82, 93.8483),
  image("Image_1_0", "common_/icon_1.png"_frame).size(20, 20).at(8.82, 51.9657),
  image("Image_1_0_0", "common_/icon_3.png"_frame).size(20, 20).at(8.82, 13.5428),
  gainMark("plus4").at(200.0003, 198.9048));

// Gives no anchor, because each use needs a different one: the owned count ends at 34.9, the
// needed count starts at 49.2, and the slash is centred between them. Both counts can gain digits
// without covering the slash.
constexpr auto countText(Name name, std::string_view text) {
  return label(name, text, 20).outline(colour::charcoalText);
}

// The material reads owned / needed. The logic shows either this row or "maxImage", the mark of the maximum.
constexpr auto costRow = siblings(
  image("select_buy_bg", picture::checkBox).size(28, 28).at(181.7532, 148.5033),
  image("autoBuy", picture::tick).size(30, 30).at(184.0346, 151.2795),
  label("Text_11_0", "自动购买", 18, colour::charcoalText).size(75, 21).at(237.0388, 147.2666),  // "buy automatically"
  image("maxImage", "common_/maxImage.png"_frame).size(204, 55).at(159.8993, 145.2803).hidden(),
  image("materialBg", "common_/bg_4.png"_frame).size(78, 76).at(119.39, 152.4341).holds(
    image("materialSlot", "common_/bg_4.png"_frame).size(78, 76).at(40.3492, 37.3992),
    countText("matiralNum", "0").size(16, 25).at(34.9145, 10.6195).anchor(1, 0.5),
    countText("totalJinjiedan", "0").size(16, 25).at(49.2385, 10.6195).anchor(0, 0.5),
    countText("jinjieNumSplit", "/").size(13, 25).at(41.6097, 10.7054)),
  label("Text_11_0_1", "消耗：", 18, colour::charcoalText).at(53.44, 153.8951));  // "cost"

// The logic draws the stage figure in "jiePanel" and the star figure in "starPanel", each left of its mark.
constexpr auto stageAndStar = siblings(
  panel("jiePanel").size(40, 42).at(67.84, 217.58).touch().holds(
    image("Image_67", "fabaonew/jieji.png"_frame).size(44, 42).at(67.2714, 19.7753)),
  panel("starPanel").size(40, 42).at(150.78, 217.58).touch(),
  image("Image_67_1", "fabaonew/pattern.png"_frame).size(58, 36).at(52.0749, 237.7415),
  image("Image_67_1_0", "fabaonew/pattern.png"_frame).size(58, 36).at(255.2649, 236.2951).flipX());

// The backdrop comes first because it is larger than the panel and must lie beneath everything
// else. The mark of the stage is a child of "jiePanel" and moves with it, but the star's mark,
// "starTxt", is a child of this column, so moving "starPanel" means moving the mark by hand.
constexpr auto trainingColumn = panel("propPanel").size(300, 528).at(766.3492, 40.845).touch().holds(
  image("Image_36", "fabaonew/leftBg.png"_frame).size(310, 542).at(153.1141, 266.1926),
  powerBanner,
  gainBlock,
  image("Image_66", picture::splitLine).size(258, 2).at(149.9766, 274.387),
  image("starTxt", "fabaonew/star.png"_frame).size(44, 42).at(209.17, 238.36),
  costRow,
  button("peiyangBtn", picture::yellowButton)
    .size(132, 60).at(155.786, 56.9622).title("培养", 22, colour::offWhiteText),  // "train"
  stageAndStar);

// ---- The window

constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("parentPanel").size(1136, 640).touch().background(picture::windowFrame).nineSlice(277, 208, 641, 224).holds(
    button("closeBtn", picture::closeButton).size(72, 69).at(1063.218, 566.8027)
      .nineSlice(15, 11, 42, 47).titleStyle(22, colour::emptyCaptionGrey).defaultFont(),
    image("Image_1", "fabaonew/title.png"_frame).size(98, 52).at(133.9651, 601.5106),
    displayArt,
    ownedColumn,
    skillRow,
    panel("displayBg").size(200, 200).at(451.1998, 270.0719),
    button("previewBtn", "fabaonew/previewBtn.png"_frame)
      .size(107, 76).at(390.5452, 451.0614).nineSlice(15, 11, 77, 54),
    passiveSkills,
    activation,
    image("quality", "fabaonew/big_4.png"_frame).size(83, 90).at(388.2786, 450.4161),
    nameBanner,
    trainingColumn),
  button("addBtn", "common_/BTN_ADD_BIG.png"_frame)
    .size(46, 46).at(1005.346, 188.0605).hidden().nineSlice(15, 4, 18, 40));

// "addBtn" hangs on the root and not in "parentPanel", so hiding that panel does not hide the
// button. Its place corresponds to about (239, 147) in the training column, right on the caption
// for automatic buying, and it has to be moved along with that column.
extern constexpr Layout Result{tree};

}  // namespace lyo::fabao::FabaoWin
