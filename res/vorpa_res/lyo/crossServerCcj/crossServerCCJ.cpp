// The daily cross-server arena: a tier-rewards page and a battle page under two tabs, and overlays for matching and
// for claiming a win chest. All four start shown, and the logic hides those it does not need. "ListView_data" takes
// a crossServerNode per ranked player.
#include "layout_model/describe.h"

namespace lyo::crossServerCcj::crossServerCCJ {

// Composes one compile-time tree of controls from small factories, which fix a look and a size,
// while the place that calls them adds position, tag and any change. Groups made with siblings()
// add no container, so their coordinates are those of the panel that takes them in, whereas
// holds() starts new coordinates inside the control. The pages, the overlays, the tabs and the
// close button all end up in one panel of 1136 x 640. Some names and tags occur more than once, so
// the order in the tree matters to whoever looks a control up.
constexpr Picture tierIcon = "vorpa_res/icon/duanwei/duanwei_1.png"_file;
constexpr Picture barTrack = "common_/slider_bg1.png"_frame;

// The width is given by hand and goes with the text, 43 for two characters and 62 for three at
// this font size. A new text needs a new width.
constexpr auto darkLabel(Name name, std::string_view text, double width) {
  return label(name, text, 20, colour::charcoalText).size(width, 23);
}

constexpr auto creamLabel(Name name, std::string_view text, double width) {
  return label(name, text, 20, colour::creamText).size(width, 23);
}

// Outlined text at font size 20 gets a height of 25, where the plain labels of that size get 23.
constexpr auto iconCaption(Name name, std::string_view text) {
  return label(name, text, 20, {247, 246, 235}).size(84, 25).outline(colour::black);
}

// It has no size of its own. Being constexpr it cannot change, so each use sets tag and size on a
// copy. The frame must be given about 15 units more than its picture: 325 x 525 goes round 309 x
// 510, and 1007 x 393 round 993 x 378.
constexpr auto pictureFrame = image("Image_1", "common_/brown_bg.png"_frame).nineSlice(13, 76, 14, 80);

// Unrotated, the ornament fits the upper right corner. The angle turns it clockwise: 90 for the
// lower right, 180 for the lower left, 270 for the upper left.
constexpr auto corner(Name name) { return image(name, picture::cornerOrnament).size(26, 26); }

// The last two slice figures are the size less the fixed borders, 15 at each side and 11 at top
// and bottom: 137 - 30 = 107 and 57 - 22 = 35. The other button factories here follow the same
// sum, so a picture of another size needs both figures worked out again.
constexpr auto actionButton(Name name, Picture look) {
  return button(name, look).size(137, 57).nineSlice(15, 11, 107, 35);
}

constexpr auto closeButton(Name name) {
  return button(name, picture::closeButton).size(72, 69).nineSlice(15, 11, 42, 47);
}

// ---- The tier-rewards page

constexpr auto divider(Name name) { return image(name, "common_/v_split.png"_frame).size(2, 34); }

// Coordinates are inside the 680-wide plate. The dividers at 102, 348 and 536 cut it into four
// columns, and the captions stand near the columns' middles: the first runs from 0 to 102 and has
// its caption at 52. Moving a divider means moving the captions beside it.
constexpr auto columnHeads = image("Image_Tag", "common_/title_bottom.png"_frame)
  .size(680, 44).at(409.8728, 549.9957).nineSlice(27, 14, 30, 16).holds(
  divider("Image_split1").at(102.0014, 22).anchor(1, 0.5),
  divider("Image_split2").at(348.0013, 22).anchor(0, 0.5),
  divider("Image_split3").at(536.0008, 22),
  darkLabel("Text_rank", "排行", 43).at(52.0004, 22),
  darkLabel("Text_name", "玩家名", 62).at(221.0031, 22),
  darkLabel("Text_duanwei", "段位", 43).at(441.9978, 21.9999),
  darkLabel("Text_jifen", "积分", 43).at(604.9874, 22.8578)).tagsFrom(66);

// The picture points right, so the left arrow is this one turned by 180 degrees.
constexpr auto pageArrow(Name name) {
  return button(name, "common_/bigarrow.png"_frame).size(48, 46).nineSlice(15, 11, 18, 24);
}

// The list starts 50.5 above the backdrop's lower edge and is 300 high, which fills the 350 up to
// the top. The strip left below it holds the page number and the two arrows, all near y 25.
constexpr auto ranking = image("Image_Bg", picture::innerBackdrop).tag(80)
  .size(670, 350).at(407.8751, 358.8486).nineSlice(25, 14, 1, 16).holds(
  verticalList("ListView_data").tag(47).size(670, 300).at(1.7343, 50.484),
  darkLabel("Text_page", "第1页", 50).tag(51).at(328.7988, 24.0945),
  pageArrow("Button_leght").tag(48).at(68.3217, 25.4023).rotate(180),
  pageArrow("Button_right").tag(50).at(572.9354, 25.3237));

// "Text_player_fight" stands beside the picture in the tree, not inside it, so it takes the page's
// coordinates. The picture's lower left corner is at about (766.1, 53.8), which puts the figure at
// (85.6, 60.5) within it, just right of "Image_27" and level with it. Moving the picture alone
// would leave the figure behind. Its anchor at the left edge lets a longer number grow to the
// right.
constexpr auto showcase = siblings(
  pictureFrame.tag(135).size(325, 525).at(920.6512, 308.8229),
  image("Image_playerBg", "async_ui/crossServer/player_bg.jpg"_file).tag(82)
    .size(309, 510).at(920.6466, 308.8227).holds(
    image("Image_new_fight", picture::powerBanner).tag(109).size(294, 66).at(142.6337, 69.15),
    image("Image_7", "common_/black_alpha.png"_frame).tag(106)
      .size(240, 38).at(155.1741, 464.2376).nineSlice(42, 12, 44, 14),
    creamLabel("Text_playerName", "玩家名字", 83).tag(107).at(157.3876, 464.0376),
    image("Image_27", "common_/zhanli.png"_frame).tag(108).size(50, 26).at(46.8394, 60.473),
    corner("Image_2").tag(136).at(304.5387, 505.9955),
    corner("Image_2_0").tag(145).at(4.5936, 504.1526).rotate(270),
    corner("Image_2_0_0").tag(146).at(4.4315, 3.1206).rotate(180),
    corner("Image_2_0_1").tag(147).at(304.0869, 4.8134).rotate(90)),
  digitLabel("Text_player_fight", "0", picture::smallPowerDigits, 16, 21).tag(355)
    .at(851.7766, 114.3445).anchor(0, 0.5));

constexpr auto valueBox(Name name) {
  return image(name, picture::rowBackdrop).size(132, 34).opacity(175).nineSlice(5, 5, 6, 6);
}

// An opacity of 175 out of 255 shows the icon at about 69 percent. The slice of 60 with borders of
// 5 makes up the full 70, so nothing is stretched at this size.
constexpr auto fadedTierIcon(Name name) {
  return image(name, tierIcon).size(70, 70).opacity(175).nineSlice(5, 5, 60, 60);
}

// The boxes hold no children: box, icon, caption and value form a row only through their matching
// coordinates, so a row must be moved piece by piece. Yesterday's tier and the rank share the row
// near y 147, and the reward tier has the one near 102. Tags 106 and 107 are also used in the
// showcase, so a tag does not single out a control on this page.
constexpr auto ownStanding = siblings(
  darkLabel("Text_18", "昨日段位:", 87).tag(102).at(125.3683, 147.57),  // "yesterday's tier"
  valueBox("Image_24").tag(105).at(238.3777, 146.1),
  creamLabel("Text_old_duanwei", "砖石五阶", 83).tag(52).at(256.7581, 144.791),
  darkLabel("Text_18_0", "奖励段位:", 87).tag(103).at(123.1992, 101.0652),  // "reward tier"
  darkLabel("Text_18_1", "我的排名:", 87).tag(104).at(469.3398, 147.57),  // "my rank"
  valueBox("Image_24_0").tag(106).at(238.4317, 102.3084),
  valueBox("Image_24_0_0").tag(107).at(582.4012, 146.1),
  fadedTierIcon("Image_24_1").tag(110).at(191.95, 146.779),
  fadedTierIcon("Image_reward_icon").tag(111).at(191.95, 102.239),
  creamLabel("Text_reward_duanwei", "砖石五阶", 83).tag(53).at(256.6516, 101.586),
  creamLabel("Text_myRank", "12123", 49).tag(54).at(542.9656, 146.5655).anchor(0, 0.5));

// The caption is a control of its own, laid over the lower part of the button, which reaches from
// y 63 to 133.
constexpr auto tierDetails = siblings(
  button("Button_check", "vorpa_res/icon/duanwei/duanwei_btn.png"_file).tag(55)
    .size(70, 70).at(690.3304, 98.0696).nineSlice(15, 11, 40, 48),
  iconCaption("Text_20_2_0", "段位详情").tag(133).at(692.0452, 70.2532));

// The second hint is the first one moved by 508 to the right and 23 down, text and icon alike, so
// a change to the spacing has to be made in both pairs.
constexpr auto hintText(Name name) { return label(name, "暂无上榜玩家", 20, colour::chestnutText).size(122, 23); }

constexpr auto hintIcon(Name name) { return image(name, "common_/tigs.png"_frame).size(36, 36); }

// "No players ranked yet", over the list and over the showcase. The logic hides each once there is a player to show.
constexpr auto emptyHints = siblings(
  hintText("Text_tigs").at(420.9527, 403.0102),
  hintIcon("Image_tigs").at(333.7647, 402.1042),
  hintText("Text_tigs_0").at(928.9526, 380.0102),
  hintIcon("Image_tigs_0").at(841.7647, 379.1042)).tagsFrom(348);

// With no position given, the page's coordinates match the window panel's. The hints come after
// the list and the showcase that they lie over.
constexpr auto tierRewardsPage = panel("Panel_2").tag(49).size(1136, 640).holds(
  columnHeads, ranking, showcase, ownStanding, tierDetails, emptyHints);

// ---- The battle page

// The frame and the corners share their names with the showcase's. Being later, these are the ones in the slots.
constexpr auto battlefield = siblings(
  pictureFrame.tag(169).size(1007, 393).at(563.0607, 388.0844).pinTop(),
  image("Image_playerBg2", "async_ui/crossServer/crossServerBg.jpg"_file).tag(170)
    .size(993, 378).at(563.0578, 388.0836).pinTop().holds(
    image("Image_27_0", "common_/black_alpha4.png"_frame).tag(171)
      .size(560, 180).at(323.345, 120.3828).opacity(180).nineSlice(38, 15, 584, 6),
    corner("Image_2").tag(173).at(986.5809, 371.9016),
    corner("Image_2_0").tag(174).at(6.4449, 370.9812).rotate(270),
    corner("Image_2_0_0").tag(175).at(4.4315, 3.1206).rotate(180),
    corner("Image_2_0_1").tag(176).at(987.8127, 5.6542).rotate(90)));

// The anchor is the middle of the left edge, so a track and its fill begin at the same x whatever
// their lengths.
constexpr auto bar(Name name, Picture look) { return progressBar(name, look).anchor(0, 0.5); }

// The track comes before the fill that covers it, at the same place and size. 79 percent of 512 is
// about 404, so the fill ends near x 757, between the second and third chests. The chests stand at
// about 31, 64 and 98 percent of the bar, which is not in proportion to 3, 5 and 7 wins.
constexpr auto winProgress = siblings(
  image("Image_75", picture::sectionPlate).tag(337).size(244, 36).at(192.5509, 154.9804),
  creamLabel("Text_68", "前五场胜利奖励", 142).tag(338).at(165.9867, 154.9767),  // "rewards for the first five wins"
  bar("Slider_2", barTrack).tag(266).size(512, 25).at(352.78, 121.4491),
  bar("Slider_shengli", "common_/slider1.png"_frame).tag(265).size(512, 25).at(352.7805, 121.45).percent(79));

// The fill is 20 high on a track of 25, which leaves a rim of track above and below it. At 46
// percent it covers about 101 of the 219 units.
constexpr auto tierProgress = siblings(
  image("Image_my_duanwei", tierIcon).tag(345).size(70, 70).at(121.5304, 519.8099),
  bar("Slider_1", barTrack).tag(335).size(219, 25).at(103.68, 482.3098),
  bar("Slider_duanwwe", picture::sliderBar).tag(336).size(219, 20).at(103.6824, 483.0538).percent(46));

constexpr auto chest(Name name) {
  return button(name, "common_/treasureClose.png"_frame).size(104, 104).nineSlice(15, 11, 74, 82);
}

// They open at 3, 5 and 7 wins, whatever their names say.
constexpr auto winChests = siblings(
  chest("Button_treasure20").tag(263).at(509.2593, 133.8366),
  darkLabel("Text_20", "胜3场", 54).tag(262).at(507.6398, 82.8151),
  chest("Button_treasure40").tag(261).at(682.6224, 133.568).followXY(),
  darkLabel("Text_40", "胜5场", 54).tag(260).at(679.2876, 79.336),
  chest("Button_treasure60").tag(259).at(853.3632, 133.888).followXY(),
  darkLabel("Text_60", "胜7场", 53).tag(258).at(851.1467, 80.5858));

// "Resets every day at 24:00", and under it the matches played today.
constexpr auto dailyCount = siblings(
  darkLabel("Text_20_0", "每天", 43).at(105.6134, 116.6973),
  label("Text_time", "24:00", 20, colour::deepValueBlue).size(52, 23).at(153.5358, 117.0624),
  darkLabel("Text_20_0_1", "点重置", 63).at(180.7985, 117.5896).anchor(0, 0.5),
  darkLabel("Text_20_0_1_0", "今日已参与次数：", 150).at(158.233, 87.8409),
  label("Text_havePkNumber", "3", 20, colour::deepValueBlue).size(13, 23).at(250.0998, 88.1449)).tagsFrom(339);

// With the same borders of 15 and 11 as the other buttons, a middle of 34 x 42 belongs to a
// picture of 64 x 64. Drawn at 77 x 66, it is therefore stretched in the middle. The button has a
// title style but no title, as its caption is the label below.
constexpr auto meritShop = siblings(
  button("Button_zhangong", "mainpanel/icon/04.png"_frame).tag(348)
    .size(77, 66).at(961.2463, 509.2049).nineSlice(15, 11, 34, 42).titleStyle(20, colour::emptyCaptionGrey),
  iconCaption("Text_20_2", "战功商店").tag(349).at(961.6665, 485.3983));

// Anchored at the left, so that lines of different widths start in one column, near x 283.
constexpr auto ruleLine(Name name, std::string_view text, double width) {
  return creamLabel(name, text, width).anchor(0, 0.5);
}

// The level needed, the opening time, and the battlefield's three rules.
constexpr auto rules = siblings(
  creamLabel("Text_20_0_1_0_1", "等级需求：", 90).tag(350).at(217.9125, 373.3453),
  ruleLine("Text_level_des", "25级", 45).tag(351).at(281.3893, 374.3568),
  creamLabel("Text_20_0_1_0_1_1", "开启时间：", 90).tag(352).at(218.0039, 341.3249),
  ruleLine("Text_time_des", "21:00 - 21:20", 115).tag(353).at(282.5819, 341.2354),
  creamLabel("Text_20_0_1_0_1_1_0", "战场规则：", 90).tag(355).at(219.196, 308.2025),
  ruleLine("Text_des1", "1.每天前10场可获得战功奖励", 252).tag(356).at(283.77, 308.1129),
  ruleLine("Text_des2", "2.每天获得积分决定段位，0点发放段位奖励", 389).tag(357).at(283.77, 281.5967),
  ruleLine("Text_des3", "3.活动期间，需要在无双城才可进行匹配", 359).tag(374).at(283.4748, 255.0721));

// The small negative position shifts all that the page holds: the battlefield's frame, given at
// (563.1, 388.1), stands at about (560.9, 385.9) in the window. The same figures on the two pages
// thus give slightly different places. Tag 344 follows the run that dailyCount starts at 339 for
// its five labels, so a sixth label there would reach it.
constexpr auto battlePage = panel("Panel_3").tag(155).size(1136, 640).at(-2.1883, -2.1885).holds(
  battlefield,
  winProgress,
  tierProgress,
  winChests,
  dailyCount,
  actionButton("Button_pipei", picture::blueButton).tag(344)
    .at(1003.204, 119.9347).title("开始匹配", 20),  // "start matching"
  creamLabel("Text_my_duanwei", "黄金一阶", 83).tag(347).at(192.1143, 513.6056),
  meritShop,
  rules);

// ---- The overlays

constexpr auto dimmer(Name name) { return panel(name).size(1136, 640).followSize().fill(colour::nearBlack, 102); }

constexpr auto titlePlate(Name name) { return image(name, "common_/tips/tips_title1.png"_frame).size(334, 66); }

// In the matching overlay the title is inside its plate and takes the plate's coordinates. In the
// claim prompt it stands beside the plate and takes the box's, which is why the two positions
// differ so much.
constexpr auto overlayTitle(Name name) { return label(name, "跨服竞技场", 20).size(104, 25).outline(colour::darkGrey); }

constexpr auto overlayLine(Name name, std::string_view text, double width) {
  return label(name, text, 20, colour::creamText).size(width, 25).outline(colour::darkGrey);
}

// The dimmer takes touches itself, over the whole screen. The dark backdrop hangs from its top
// edge at y 409.6 and is 160 high, so it ends near 249.6, right where the cancel button begins.
// The title plate straddles the top edge.
constexpr auto matchingOverlay = dimmer("Panel_4").tag(358).touch().holds(
  image("Image_pipeiBg", "common_/black_alpha3.png"_frame).tag(360)
    .size(571, 160).at(573.7058, 409.6264).anchor(0.5, 1).nineSlice(42, 12, 487, 4),
  titlePlate("Image_77").tag(359).at(568, 420.3223).holds(
    overlayTitle("Text_85").tag(361).at(167.4077, 24.9877)),
  overlayLine("Text_pipei_data", "正在匹配对手...", 138).tag(362).at(570.7076, 356.784),  // "looking for an opponent"
  actionButton("Button_quxiaoPipei", picture::blueButton).tag(94)
    .at(566.9264, 221.4559).title("取消匹配", 18));  // "cancel matching"

// The box is centred on the screen, and all inside it is given from the box's lower left corner.
// The title plate at y 318.6 straddles the upper edge at 316, and the close button overhangs the
// upper right corner.
constexpr auto claimPrompt = dimmer("Panel_5").tag(363).holds(
  image("Image_81", "common_/tips/tips_bg.png"_frame).tag(368).size(452, 316).at(568, 320).holds(
    titlePlate("Image_82").tag(369).at(224.5732, 318.5713),
    overlayTitle("Text_85_0").tag(370).at(219.885, 308.5782),
    image("Image_84", picture::sectionPlate).tag(373).size(244, 36).at(133.6747, 261.1077).holds(
      overlayLine("Text_prompt_title", "胜利1场可领取", 131).tag(374).at(83.7094, 16.2311)),  // "claim after 1 win"
    image("Image_prompt_bg", picture::innerBackdrop).tag(371)
      .size(420, 140).at(224.7491, 163.0898).nineSlice(16, 14, 18, 16),
    actionButton("Button_prompt_lingqu", picture::pinkButton).tag(372).at(227.373, 51.1835).title("领取", 20),
    closeButton("Button_close_win").tag(492).at(425.3183, 296.1142)));

// ---- The window

constexpr auto frame = image("Image_bg", picture::windowFrame).tag(61)
  .size(1136, 640).at(579.9577, 323.9859).nineSlice(277, 211, 641, 218).holds(
  image("Image_titile", "common_/crossScever_title.png"_frame).tag(62).size(170, 46).at(132.4914, 602.136));

// Serves as both the normal and the disabled picture of a tab, so a disabled tab looks the same as
// one at rest.
constexpr Picture tabAtRest = "common_/tab_top1.png"_frame;

// The tabs share one height, and the caller gives x. Placed 147.1 apart at a width of 156, the two
// overlap by about 9 units.
constexpr auto tab(Name name, double x) {
  return button(name, tabAtRest).size(156, 62).at(x, 612.26)
    .pressed("common_/tab_top2.png"_frame).disabled(tabAtRest).nineSlice(15, 11, 126, 40);
}

// The order of the pages decides which of the equally named controls get the slots: with
// battlePage before tierRewardsPage, the showcase's frame and corners would take them instead.
// "Panel_1" is anchored at its middle and placed at half of 1136 x 640, so it covers the root
// exactly and its children can use the root's coordinates.
constexpr auto tree = sizedRoot(1136, 640).slotted().holds(
  panel("Panel_1").tag(60).size(1136, 640).at(568, 320).anchor(0.5, 0.5).touch().holds(
    frame,
    tierRewardsPage,
    battlePage,
    closeButton("Button_return").tag(63)
      .at(1089.466, 582.3603).pressed(picture::closeButton).disabled(picture::closeButton),
    matchingOverlay,
    claimPrompt,
    tab("Button_fight", 334.7971).tag(64).title("战斗信息", 20, colour::chestnutText),
    tab("Button_reward", 481.9006).tag(65).title("段位奖励", 20, colour::creamText)));

// A constexpr variable in a namespace is otherwise private to its source file. The extern gives it
// external linkage.
extern constexpr Layout Result{tree};

}  // namespace lyo::crossServerCcj::crossServerCCJ
