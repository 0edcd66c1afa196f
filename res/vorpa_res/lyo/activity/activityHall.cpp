// The activity hall: a window with a daily pane of activityItem cards and a target pane of targetItem rows over the
// activity-point bar. The logic shows the pane of the chosen tab, fills the lists, and opens the three hidden popups.
#include "layout_model/describe.h"

namespace lyo::activity::activityHall {

// ---- Frame and tabs

constexpr Picture plainTab = "common_/tab_top1.png"_frame;

// The y is the tab's bottom edge, so both tabs stand on one line. Their centres are 147 apart at
// 156 wide, so they overlap by about 9. The disabled picture is the plain one, so a disabled tab
// looks no different.
constexpr auto tab(Name name, double x) {
  return button(name, plainTab).size(156, 62).at(x, 571.2634).anchor(0.5, 0).nineSlice(15, 11, 126, 40)
    .pressed("common_/tab_top2.png"_frame).disabled(plainTab).titleStyle(20, colour::offWhiteText);
}

constexpr auto tabCaption(Name name, std::string_view text) {
  return label(name, text, 20, colour::offWhiteText).size(43, 23).at(78, 24.8).followXY();
}

// The slice keeps borders of 15 at the sides and 11 above and below, which fits the window's 72 by
// 69 button exactly (72 - 30 = 42, 69 - 22 = 47). The popups ask for 80 by 50, so there only the
// middle stretches.
constexpr auto closeButton(Name name) { return button(name, picture::closeButton).nineSlice(15, 11, 42, 47); }

// The tabs are children of the frame, so their places count from its corner. Only the target tab
// has a red dot, hidden at first; the daily tab has no widget to show one on.
constexpr auto frame = image("Image_BG", picture::windowFrame).tag(391)
  .size(1136, 640).at(568, 319.2828).followX().nineSlice(277, 63, 641, 514).holds(
  image("Image_1", "activity/title.png"_frame).tag(83).size(170, 46).at(130.4162, 599.7966),
  closeButton("button_Close").tag(389).size(72, 69).at(1042.318, 610.3994).anchor(0, 1).pinLeft().gameFont(),
  tab("Button_target", 481.9004).tag(411).holds(
    image("Image_red", picture::redDot).tag(395).size(24, 24).at(137.9348, 50.9441).hidden(),
    tabCaption("btn_target_text", "目标").tag(213)),
  tab("Button_day", 334.797).tag(412).holds(
    tabCaption("btn_day_text", "日常").tag(214)));

// ---- Daily pane

constexpr auto dailyLists = siblings(
  image("Image_bg1", picture::translucentBackdrop).tag(392)
    .size(682, 374).at(253.3716, 371.9928).nineSlice(28, 19, 74, 92).holds(
    verticalList("ListView_activity1").tag(398).size(680, 370).at(341.9088, 185.9729).anchor(0.5, 0.5)),
  image("Image_bg2", picture::translucentBackdrop).tag(393)
    .size(320, 374).at(759.2128, 371.5581).nineSlice(28, 19, 74, 92).holds(
    image("Image_29_1", "common_/titile_bg2.png"_frame).tag(316).size(316, 30).at(158.9383, 350.7064).holds(
      label("Text_15", "每日活动", 20, colour::offWhiteText).tag(317).size(82, 23).at(151.7292, 14)),  // "daily"
    verticalList("ListView_activity2").tag(399).size(320, 325).at(160.3655, 5.0928).anchor(0.5, 0)));

// The negative x is left of the pane but still inside the window: the pane starts at 144.95, so
// the caption starts at about 74.5. The anchor makes x the left edge, which lines up captions of
// any length.
constexpr auto detailCaption(Name name, std::string_view text, double y) {
  return label(name, text, 20, colour::darkBrownText).size(90, 23).at(-70.4687, y).anchor(0, 0.5).followX();
}

// The logic puts one activity's description and main rewards into the two panels.
constexpr auto activityDetails = siblings(
  detailCaption("Text_describe", "活动描述：", 158.7075).tag(394),
  detailCaption("Text_reward", "主要奖励：", 91.8606).tag(395),
  button("Button_check", picture::yellowButton).tag(396).size(132, 60).at(841.3083, 110.976).followXY()
    .nineSlice(15, 11, 102, 38).title("查看活动", 24, colour::offWhiteText),  // "view activity"
  panel("Panel_describe").tag(519).size(622.515, 50).at(24.3196, 123.712).followXY().followWidth().touch(),
  panel("Panel_reward").tag(520).size(518.6795, 70).at(26.4776, 43.264).followXY().followWidth().touch());

// This pane starts shown and the target pane hidden, so the window opens on the daily tab. Its
// children reach past its 830 width on both sides, from about -97 to 919, so the panel must not
// clip them.
constexpr auto dailyPane = panel("Panel_dailyWin").tag(390).size(830.02, 640).at(144.9529, 0.8281).holds(
  dailyLists,
  activityDetails,
  button("Button_newquestion", picture::helpButton).tag(62).size(46, 46).at(-97, 62).nineSlice(15, 11, 16, 24));

// ---- Target pane

constexpr Picture whiteChest = "fuli/box_white.png"_frame;
constexpr Picture yellowChest = "fuli/box_yellow.png"_frame;

// The trough and the fill share this size and left edge; change them together or the fill leaves
// its trough. With 850 from x = 163.3 the bar ends at 1013.3, just below the last chest at 1014.7.
constexpr auto barLayer(Name name, Picture picture) { return progressBar(name, picture).size(850, 10).anchor(0, 0.5); }

// The plate spans x = 61.4 to 171.4 and so covers the first 8 units of the bar. Its caption has a
// negative y and hangs below the plate.
constexpr auto counterPlate = image("Image_40", "activity/number_bg.png"_frame).tag(580)
  .size(110, 100).at(116.4039, 19.1157).followXY().holds(
  label("Text_active", "0", 36, colour::chestnutText).tag(582).size(22, 41).at(55, 50).followXY(),
  label("Text_active_0", "当前活跃度", 20, colour::highlightYellow).tag(517)  // "current activity points"
    .size(103, 23).at(52.14, -9.3).followXY());

// All the chests share one height above the bar. The slice belongs to the 70 by 70 size (70 - 30 =
// 40, 70 - 22 = 48), so a chest of another size needs its own slice too.
constexpr auto chest(Name name, Picture picture, double x) {
  return button(name, picture).size(70, 70).at(x, 59.8179).followXY().nineSlice(15, 11, 40, 48);
}

constexpr auto threshold(Name name, std::string_view points) {
  return label(name, points, 20, colour::chestnutText).size(85, 23);
}

// The last chest and its caption replace the sizes their helpers set: 104 by 104 with the slice 74
// by 82 to match, and 92 instead of 85 for the extra digit. Chest, caption and mark have separate
// places, so moving one threshold means changing all three.
constexpr auto chests = siblings(
  chest("Button_treasure20", whiteChest, 316.7747).tag(615),
  threshold("Text_20", "20活跃度").tag(616).at(311.7538, -16.9248),
  chest("Button_treasure40", whiteChest, 498.1554).tag(619),
  threshold("Text_40", "40活跃度").tag(620).at(493.1218, -15.7691),
  chest("Button_treasure60", yellowChest, 664.4467).tag(621),
  threshold("Text_60", "60活跃度").tag(622).at(667.1317, -19.2362),
  chest("Button_treasure80", yellowChest, 828.3771).tag(623),
  threshold("Text_80", "80活跃度").tag(624).at(827.4458, -16.9248),
  threshold("Text_100", "100活跃度").tag(96).size(92, 23).at(997.1025, -16.9248),
  chest("Button_treasure100", "common_/treasureClose.png"_frame, 1014.685).tag(625)
    .size(104, 104).nineSlice(15, 11, 74, 82));

// Unlike the tab's "Image_red" these are no red dots: each marks a chest's threshold on the bar.
constexpr auto mark(Name name) { return image(name, "fuli/green_point.png"_frame).size(21, 20); }

// The places are set by hand and not computed from the bar: 20 of 100 points would fall at 163.3 +
// 170 = 333.3, while the first mark is at 313.2. A change to the bar's size or place does not
// carry the marks along.
constexpr auto marks = siblings(
  mark("Image_red_1").at(313.1539, 18.4572),
  mark("Image_red_2").at(495.4017, 18.1869),
  mark("Image_red_3").at(662.0547, 15.932),
  mark("Image_red_4").at(826.7783, 16.6302),
  mark("Image_red_5").at(1005.403, 17.857)).tagsFrom(235);

// Later children lie over earlier ones, so the trough comes first, then the fill, and the plate,
// chests and marks on top. Putting the trough after the fill would hide the progress.
constexpr auto pointsBar = panel("Panel_41").tag(579)
  .size(1026.49, 100.03).at(10.3376, 94.177).followX().followWidth().holds(
  barLayer("Slider_experience_bg", "fuli/progress_bg.png"_frame).tag(234).at(163.305, 16.6083),
  barLayer("Slider_experience", "fuli/progress_bar.png"_frame).tag(430).at(163.3067, 16.6093),
  counterPlate,
  chests,
  marks);

// The popups use this at 520 by 316, 610 by 320 and 585 by 500. The slice stretches only the
// middle, so the corners look the same at each size.
constexpr auto dialogBody(Name name) { return image(name, picture::dialogBackdrop).nineSlice(40, 30, 316, 224); }

// The logic draws one chest's rewards on "Image_reward_bg" and writes its condition into "Text_reward_number".
constexpr auto chestDialog = panel("Panel_tigs").tag(518).size(1136, 640).followSize().hidden().touch().holds(
  dialogBody("Image_bg").tag(541).size(520, 316).at(566.6368, 320).followXY().touch().holds(
    closeButton("close_btn").tag(542).size(80, 50).at(459.16, 291.6048).followXY().gameFont()),
  image("Image_reward_bg", picture::translucentBackdrop).tag(544)
    .size(410, 112).at(568, 320).followXY().touch().nineSlice(15, 10, 100, 110),
  label("Text_reward_number", "活跃度到达80即可领取", 20, colour::midBrownText).tag(545)
    .size(205, 23).at(371.1312, 398.912).anchor(0, 0.5).followXY(),
  button("Button_confirm", picture::yellowButton).tag(546)
    .size(132, 60).at(562.55, 216.26).nineSlice(15, 11, 102, 38).holds(
    label("Text_confirm", "确定", 20, colour::offWhiteText).tag(547).size(43, 23).at(66, 30).followXY()),
  image("Image_title", picture::titleStrip).tag(549).size(365, 48).at(563.1152, 462.464).followXY().holds(
    label("Text_titile", "活跃度奖励", 20, colour::darkBrownText).tag(550)
      .size(102, 23).at(180.4925, 24.3168).followXY()));

constexpr auto targetPane = panel("Panel_targetWin").tag(578).size(1136, 640).at(-1.5403, -1.5404).hidden().holds(
  pointsBar,
  image("Image_listviewbg", picture::translucentBackdrop).tag(632)
    .size(1016, 380).at(567.851, 573.21).anchor(0.5, 1).nineSlice(42, 20, 46, 90).holds(
    verticalList("ListView_activity").tag(635).size(1000, 375).at(508, 2.0001).anchor(0.5, 0).followX()),
  chestDialog);

// ---- Popups over both panes

constexpr auto noticeText(Name name, std::string_view text, int fontSize) {
  // The x is the left edge, which keeps lines of different length aligned. Section headings pass
  // size 20 and start near x = 46; the text under them passes 18 and is indented by 6 to 15 more.
  return label(name, text, fontSize, colour::darkBrownText).anchor(0, 0.5);
}

constexpr auto splitLine(Name name) { return image(name, "common_/list_split.png"_frame).size(438.26, 1); }

// "Notes on the activity dungeon" in three sections: introduction, time and settlement. It has no close button.
constexpr auto noticePopup = panel("Panel_2").tag(108).size(1136, 640).followXY().followSize().hidden().holds(
  dialogBody("Image_7").tag(109).size(610, 320).at(568, 320).followXY().holds(
    label("Text_16", "活动副本需知", 25, colour::chestnutText).tag(110)
      .size(152, 29).at(49.776, 271.7079).anchor(0, 0.5).followX(),
    splitLine("Image_9").tag(114).at(274.988, 255.04).followXY(),
    noticeText("Text_16_0", "1.活动简介", 20).tag(115).size(95, 23).at(46.36, 231.0389).followX(),
    noticeText("Text_16_1", "2.活动时间", 20).tag(117).size(98, 23).at(46.9461, 165.2215),
    splitLine("Image_9_0").tag(116).at(260.9981, 183.4883),
    splitLine("Image_9_1").tag(118).at(260.9981, 108.7094),
    noticeText("Text_16_2", "3.活动结算", 20).tag(119).size(99, 23).at(46.9463, 83.9559),
    noticeText("Text_16_0_0", "副本集齐了各路英雄就差你了", 18).tag(121).size(237, 21).at(52.5938, 198.2271),
    noticeText("Text_16_0_0_0", "24小时开放", 18).tag(122).size(95, 21).at(61.9459, 130.7769),
    noticeText("Text_16_0_0_1", "每天都是丰厚的奖励等着你拿", 18).tag(123).size(237, 21).at(60.9464, 56.0693),
    splitLine("Image_9_1_0").tag(268).at(260.9977, 35.8195)));

// The close button is not a child of the backdrop but stands beside it, in window coordinates, so
// moving or resizing the backdrop means moving the button by hand. The tags from 94 on run through
// the nested widgets as well, six in all.
constexpr auto rulesPopup = panel("Panel_question").size(1136, 640).hidden().holds(
  dialogBody("Image_bg").size(585, 500).at(568, 320).holds(
    image("Image_10", picture::titleStrip).size(365, 48).at(283.7122, 481.1996).holds(
      label("Text_15", "规则说明", 20, colour::darkBrownText).size(83, 23).at(185.5402, 25.6515)),
    verticalList("ListView_1").size(490, 410).at(289.5165, 30.3175).anchor(0.5, 0).followX()),
  closeButton("Button_close").size(80, 50).at(795.09, 546.1056)).tagsFrom(94);

// Both popups come after "Panel_1" and outside it, so they cover either pane and do not depend on
// which is shown. Names such as "Button_close", "Image_bg" and "Text_15" occur more than once in
// this tree, so a search by name has to start from the right parent.
constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("Panel_1").tag(384).size(1136, 640).holds(frame, dailyPane, targetPane),
  noticePopup,
  rulesPopup);

// A constexpr variable at namespace scope has internal linkage by default; extern lets other
// source files link to it.
extern constexpr Layout Result{tree};

}  // namespace lyo::activity::activityHall
