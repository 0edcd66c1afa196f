// The page of the moon-rabbit hunt: what the event is, when it starts, and a button to join it. The logic draws the
// rewards into "Panel_reward".
#include "layout_model/describe.h"

namespace lyo::festivalActivity::festivalYueTuCaiBing {

// Builds a constant node tree in two bands inside an 840 by 510 panel: the banner with the
// introduction above, and three captioned rows beside the join button below. The strings and
// helpers stand first because a constant must be defined before a later constant expression can
// use it. The parts meet in tree, and Result wraps that tree.
constexpr std::string_view introduction =
  "活动介绍：\n"
  "中秋团圆，国庆挂灯，可爱的月兔们在无双城中闹翻天啦！\n"
  "它们身上携带着月饼和国庆灯笼，少侠们快快去捉住它们吧！";

constexpr std::string_view rule =
  "月兔会掉落月饼和灯笼，食用月饼可以获得奖励，灯笼能在挂灯活动中换取大量奖励！";

// Left unrotated, the ornament fits the upper right corner. The banner turns it clockwise by 90,
// 180 and 270 degrees for the lower right, lower left and upper left.
constexpr auto corner(Name name) { return image(name, picture::cornerOrnament).size(26, 26); }

constexpr auto banner = panel("panel_title").tag(240).size(830, 336).at(2.3, 173.7).touch().holds(
  image("Image_activity_bg", "async_ui/festivalActivity/bg_act_2.jpg"_file).tag(213)
    .size(830, 336).at(416.9, 166.9).pinTop(),
  image("Image_des_bg", "activity/des_bg.png"_frame).tag(218)
    .size(450, 96).at(20.1, 13.7).anchor(0, 0).nineSlice(49, 38, 52, 40),
  corner("Image_2_0_1").tag(217).at(822.1, 9.3).rotate(90),
  corner("Image_2_0_0").tag(216).at(11.7, 9.7).rotate(180),
  corner("Image_2_0").tag(215).at(11.7, 325.6).rotate(270),
  corner("Image_2").tag(214).at(822.7, 325.2),
  label("act_desc", introduction, 16, colour::offWhiteText).tag(239).size(424, 54).at(30.3, 63.1).anchor(0, 0.5));

// The 81-wide box is centred on x = 49 and so ends at 89.5, just left of the row's contents, which
// start near x = 100.
constexpr auto caption(Name name, std::string_view text, double y) {
  return label(name, text, 18, colour::darkBrownText).size(81, 21).at(49, y);
}

constexpr auto timeAndRule = siblings(
  label("Text_time", "每天13点30分开始", 18, colour::midBrownText).tag(207)
    .size(147, 21).at(102.2, 124.3).anchor(0, 0.5),
  label("Text_activity_des", rule, 18, colour::darkBrownText).tag(208).size(675, 21).at(99.9, 92.2).anchor(0, 0.5));

constexpr auto captions = siblings(
  caption("Text_60_0_0", "活动奖励：", 61.5).tag(209),  // "rewards"
  caption("Text_60_0", "活动规则：", 93.1).tag(210),  // "rules"
  caption("Text_60", "活动时间：", 126.1).tag(212));  // "time"

constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("Panel_main").tag(528).size(840, 510).touch().holds(
    banner,
    panel("Panel_reward").tag(205).size(450, 50).at(105.8, 12.6).touch(),
    button("Button_enter", picture::pinkButton).tag(206)
      .size(137, 57).at(763.9, 38.1).nineSlice(15, 11, 107, 35).title("参加活动", 20),
    timeAndRule,
    captions,
    image("Image_50", picture::splitLine).tag(211).size(825, 2).at(421.8, 149.7).nineSlice(6, 0, 8, 2)));

extern constexpr Layout Result{tree};

}  // namespace lyo::festivalActivity::festivalYueTuCaiBing
