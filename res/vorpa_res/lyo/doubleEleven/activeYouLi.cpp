// The Double Eleven activity gifts: today's login reward, and four rewards along a bar of time spent online. The logic
// writes "text_remain_time", fills "Slider_experience" and shows the red dots on the claim buttons.
#include "layout_model/describe.h"

namespace lyo::doubleEleven::activeYouLi {

// Arranges the page in two parts, a login reward in the middle and a row of online-time rewards
// near the bottom, with the same claim button builder serving both. Each online reward is spread
// over three siblings, a caption, a mark and a button, which are tied together only by their x
// positions. Moving one reward means changing all three.
constexpr auto timeLeft = siblings(
  label("text_remain_time", "0天0小时0分钟0秒", 18, {149, 242, 94}).tag(294)
    .size(151, 21).at(160.4, 479.2).anchor(0, 0.5002),
  label("text_remain_time_desc", "活动剩余时间:", 18, colour::offWhiteText).tag(295).size(115, 21).at(97.6, 479.2));

// The dot is a hidden child of the button, so it moves with the button and needs only a place near
// the upper right corner.
constexpr auto claimButton(Name name, Name dot, Vec2 dotPlace) {
  return button(name, picture::smallYellowButton)
    .size(96, 54).followXY().nineSlice(15, 11, 66, 32).title("领取", 20, colour::offWhiteText).holds(
    image(dot, picture::redDot).size(24, 24).at(dotPlace).hidden());
}

// Anchored at the left edge, so x is where the bar starts.
constexpr auto bar(Name name, Picture look) { return progressBar(name, look).size(840, 10).anchor(0, 0.5); }

constexpr auto milestoneCaption(Name name, double x) {
  return label(name, "在线15分钟奖励", 20, colour::darkBrownText).size(140, 23).at(x, 8.1);  // "for 15 minutes online"
}

constexpr auto milestoneMark(Name name) { return image(name, "fuli/green_point.png"_frame).size(21, 20); }

// The fill comes after its background so that it is drawn over it. The marks are not at exact
// quarters: the fill starts at 165.3 and is 840 long, so it reaches the first mark, at 385.2, at
// about 26 percent, and the others at about 51, 75 and 99.
constexpr auto onlineRewards = panel("Panel_41").tag(371)
  .size(853.902, 100.03).at(-115.5735, 66).followX().followWidth().holds(
  bar("Slider_experience_bg", "fuli/progress_bg.png"_frame).tag(372).at(163.3, 32.6),
  bar("Slider_experience", "fuli/progress_bar.png"_frame).tag(373).at(165.3, 33.6),
  milestoneCaption("Text_1", 284.8).tag(378),
  milestoneCaption("Text_2", 488.1).tag(380),
  milestoneCaption("Text_3", 694.1).tag(382),
  milestoneCaption("Text_4", 896.4).tag(384),
  milestoneMark("Image_red_1").tag(387).at(385.2, 35.5),
  milestoneMark("Image_red_2").tag(388).at(591.4, 35.2),
  milestoneMark("Image_red_3").tag(389).at(793, 32.9),
  milestoneMark("Image_red_5").tag(391).at(996.4, 34.9),  // the fourth: there is no "Image_red_4"
  claimButton("Button_time1", "Image_Button_red1", {88.2, 41.1}).tags(394, 399).at(287.7, -28.6),
  claimButton("Button_time2", "Image_Button_red2", {87.8, 40.1}).tags(395, 400).at(484, -26.8),
  claimButton("Button_time3", "Image_Button_red3", {88.8, 42.6}).tags(396, 401).at(693.9, -32),
  claimButton("Button_time4", "Image_Button_red4", {86.3, 41.9}).tags(397, 402).at(894.5477, -29.4));

// "Image_118" must come before the online rewards or it would cover the bar, which runs along its
// lower edge: that edge is at 96.6 and the bar's background at 66 + 32.6 = 98.6.
constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("Panel_main").tag(528).size(945, 560).touch().holds(
    image("descBG", "async_ui/doubleEleven/bg1.png"_file).tag(752)
      .size(505, 234).at(468.531, 411.2).followX().nineSlice(17, 17, 471, 200),
    timeLeft,
    label("text_actvitydes_0", "本日登录奖励", 18).tag(297).at(475.5, 307.5),  // "today's login reward"
    image("Image_118", "async_ui/doubleEleven/bg2.png"_file).tag(392).size(908, 140).at(472.5, 166.6).followX(),
    onlineRewards,
    claimButton("Button_today1", "Image_Button_today_notice", {87.8, 43.3}).tags(393, 398).at(475.5, 267.1)));

extern constexpr Layout Result{tree};

}  // namespace lyo::doubleEleven::activeYouLi
