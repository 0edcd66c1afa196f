// The page of the festival world boss: what the event is, when it starts, and a button to join it. The logic draws the
// rewards into "Panel_reward" and writes "text_boss_state".
#include "layout_model/describe.h"

namespace lyo::festivalActivity::festivalHuGuoChuMo {

// Puts a picture banner with the introduction in the upper part of the page and three captioned
// lines below it, parted by a split line. The banner is a panel with its own coordinates, while
// the captions and their values are two sibling groups placed straight in "Panel_main" and matched
// by height alone. The reward panel starts empty.
constexpr std::string_view introduction =
  "活动介绍:\n\n"
  "1.首领的血量每下降20%会刷出红包奖励，请在60秒内领取。\n\n"
  "2.个人伤害累计达到一定时可以领取宝箱奖励。";

// Has to fit one line: its label is 704 by 21, and the 36 Chinese characters alone take about 648
// at font size 18.
constexpr std::string_view rule =
  "击败首领, 首领每掉20%生命, 场景一定范围内对首领造成伤害的玩家可获得一次红包奖励";

// The art as drawn fits the top right corner. The banner turns it by 90, 180 and 270 for bottom
// right, bottom left and top left; being square, it keeps its extent.
constexpr auto corner(Name name) { return image(name, picture::cornerOrnament).size(26, 26); }

// The introduction's box, x 30.3 to 450.3 and y 29.1 to 119.1, stays inside "Image_des_bg". Its
// five lines, two of them blank, need at least 80 of the 90 units.
constexpr auto banner = panel("panel_title").tag(240).size(830, 336).at(2.3, 173.7).touch().holds(
  image("Image_activity_bg", "async_ui/festivalActivity/bg_act_1.jpg"_file).tag(213)
    .size(830, 336).at(416.9, 166.9).pinTop(),
  image("Image_des_bg", "activity/des_bg.png"_frame).tag(218)
    .size(450, 116).at(20.1, 13.7).anchor(0, 0).nineSlice(49, 38, 52, 40),
  corner("Image_2_0_1").tag(217).at(822.1, 9.3).rotate(90),
  corner("Image_2_0_0").tag(216).at(11.7, 9.7).rotate(180),
  corner("Image_2_0").tag(215).at(11.7, 325.6).rotate(270),
  corner("Image_2").tag(214).at(822.7, 325.2),
  label("act_desc", introduction, 16, colour::offWhiteText).tag(239).size(420, 90).at(30.3, 74.1).anchor(0, 0.5));

// Centred at x 49 with width 81, so it ends at 89.5, before the values that start at about 100.
constexpr auto caption(Name name, std::string_view text, double y) {
  return label(name, text, 18, colour::darkBrownText).size(81, 21).at(49, y);
}

constexpr auto timeAndRule = siblings(
  label("Text_time", "每天13点30分开始", 18, colour::midBrownText).tag(207)
    .size(147, 21).at(102.2, 124.3).anchor(0, 0.5),
  label("Text_activity_des", rule, 18, colour::darkBrownText).tag(208).size(704, 21).at(99.9, 92.2).anchor(0, 0.5));

// Listed from the bottom up. The captions at 93.1 and 126.1 go with the texts at 92.2 and 124.3,
// and the one at 61.5 with "Panel_reward"; move each pair together.
constexpr auto captions = siblings(
  caption("Text_60_0_0", "活动奖励：", 61.5).tag(209),  // "rewards"
  caption("Text_60_0", "活动规则：", 93.1).tag(210),  // "rules"
  caption("Text_60", "活动时间：", 126.1).tag(212));  // "time"

// "text_boss_state" lies over the banner, which starts at y 173.7, and its white outline sets the
// dark text off from the picture. It is placed by its right edge, 20 units inside the panel.
constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("Panel_main").tag(528).size(840, 510).touch().holds(
    banner,
    panel("Panel_reward").tag(205).size(450, 50).at(106.3, 13.4).touch(),
    button("Button_enter", picture::yellowButton).tag(206)
      .size(132, 60).at(763.9, 37.1).nineSlice(15, 11, 102, 38).title("参加活动", 20, colour::offWhiteText),
    timeAndRule,
    captions,
    image("Image_50", picture::splitLine).tag(211).size(825, 2).at(421.8, 149.7).nineSlice(6, 0, 8, 2),
    label("text_boss_state", "首领状态", 24, colour::darkBrownText).tag(123)
      .size(100, 30).at(819.8, 215.2).anchor(1, 0.5).outline(colour::white)));

extern constexpr Layout Result{tree};

}  // namespace lyo::festivalActivity::festivalHuGuoChuMo
