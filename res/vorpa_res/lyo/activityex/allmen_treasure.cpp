// The overlay of a world-boss fight: a box at the left edge with the player's damage bar and three chests, two hidden
// popups and a hidden countdown. The logic fills "Slider_experience" and writes "expPerCurNum" and "Text_time".
#include "layout_model/describe.h"

namespace lyo::activityex::allmen_treasure {

// "Accumulated damage earns chest rewards."
constexpr auto captionStrip = panel("Panel_3_0").tag(250).size(236, 37).at(1.6659, 237.1712).anchor(0, 1).touch()
  .background("common_2/activity_bg_2.png"_frame).nineSlice(25, 12, 255, 13).holds(
  label("Text_123", "累计伤害取宝箱奖励", 18, colour::offWhiteText).tag(251).size(165, 21).at(111.272, 18.1696),
  button("Button_qustion", picture::helpButton).tag(476)
    .size(46, 46).at(217.552, 17.5261).scale(0.75).nineSlice(15, 11, 15, 23));

// "Red envelopes each time the beast loses 20% of its health." The slot "Text_123" holds this label, not the caption.
constexpr auto noteStrip = panel("Panel_3_0_0").tag(255).size(225, 36).at(6.5, 89).anchor(0, 1).touch()
  .background("common_2/award_bg.png"_frame).nineSlice(54, 12, 190, 77).holds(
  label("Text_123", "神兽每掉落20%血送红包", 18).tag(256).size(198, 21).at(112.5, 17.0847).followX());

// The caller gives just the centre's x, since the three chests stand in one row.
constexpr auto chest(Name name, Picture picture, double x) {
  // Scaling draws the 80-wide button 48 wide. The centres are about 74 to 76 apart, so at full
  // size neighbours would overlap.
  return button(name, picture).size(80, 80).at(x, 88.7159).scale(0.6).nineSlice(15, 11, 50, 58);
}

// Hung by its top left corner, it reaches from y 199.47 down to 34.47 in "Panel_left". The trough
// is 21 high and the fill 15, so a rim of 3 shows above and below; the fill must follow the
// trough, and the figures must follow both, to stay visible.
constexpr auto damageBox = panel("Panel_8").tag(861).size(230, 165).at(3.9777, 199.4727).anchor(0, 1).touch()
  .background("common_2/info_bg.png"_frame).nineSlice(17, 17, 272, 196).holds(
  progressBar("Slider_experience_bg", "common_2/bd_loading_01.png"_frame).tag(425)
    .size(222, 21).at(3.7993, 136.02).anchor(0, 0.5),
  progressBar("Slider_experience", "common_2/loading_01.png"_frame).tag(426)
    .size(222, 15).at(3.7971, 136.0166).anchor(0, 0.5),
  label("expPerCurNum", "0/100", 16, colour::offWhiteText).tag(2292).size(43, 18).at(113.1847, 134.4869),
  chest("Button_1", "common_2/box_white.png"_frame, 39.3198).tag(2289),
  chest("Button_2", "common_2/box_yellow.png"_frame, 113.0628).tag(2290),
  chest("Button_3", "common_2/box_red.png"_frame, 189.5221).tag(2291));

// "Button_refresh" starts at x 236.14, just past the panel's width of 236, so clipping this panel
// would hide it. The strips and the box are stacked by hand: the caption ends at y 200.17, right
// above the damage box, and the note takes 89 down to 53, below the chests, whose lower edge is
// near 99. "Text_123" occurs twice in here, so look it up through its own strip.
constexpr auto leftBox = panel("Panel_left").tag(254).size(236, 250).at(1.455, 203.776).followY().touch().holds(
  button("Button_refresh", "common_2/refresh.png"_frame).tag(508)
    .size(38, 37).at(255.1413, 218.8257).nineSlice(15, 11, 8, 15),
  captionStrip,
  noteStrip,
  damageBox);

// Gives what the two popups share; size, place and tag are left to the caller. A popup starts
// hidden and must be shown by the logic, and it takes touches so that they do not reach what lies
// under it.
constexpr auto popup(Name name) {
  return panel(name).hidden().touch().background(picture::dialogBackdrop).nineSlice(40, 25, 316, 234);
}

// Only the 18 by 16 middle of the picture stretches, so one picture can back both the 460 by 164
// award list and the 412 by 148 rules without distorting its corners.
constexpr auto innerPanel(Name name) {
  return panel(name).touch().background(picture::innerBackdrop).nineSlice(16, 14, 18, 16);
}

// The name is a parameter because the popups name their buttons differently: "btn_close" for the
// awards and "btn_close_0" for the rules.
constexpr auto closeButton(Name name) {
  return button(name, picture::closeButton).size(72, 69).nineSlice(15, 11, 42, 47);
}

// The list takes award cells. Once they are claimed, the logic shows "Image_got" in place of "btn_get".
constexpr auto awardPopup = popup("Panel_award").tag(338).size(496, 314).at(604.5115, 320.17).anchor(0.5, 0.5).holds(
  image("Image_3", picture::bigFlower).tag(1028).size(191, 112).at(71.0173, 299.9963),
  image("Image_3_0", picture::smallFlower).tag(1029).size(57, 66).at(19.9998, 26.9999),
  closeButton("btn_close").tag(343).at(476.1204, 290),
  button("btn_get", picture::smallYellowButton).tag(349)
    .size(94, 47).at(248, 49.4995).followX().nineSlice(15, 11, 67, 25).title("领  取", 20, colour::offWhiteText),
  image("Image_got", "fuli/got.png"_frame).tag(475).size(92, 62).at(204.0616, 47.4554).hidden(),
  innerPanel("Panel_50").tag(374).size(460, 164).at(18, 94).holds(
    horizontalList("ListView_awards").tag(354).size(460, 164).nineSlice(-42, -42, 84, 84).gravity(Gravity::bottom),
    image("Image_2_0", picture::titleStrip).tag(1015).size(165, 40).at(230, 200).followX().holds(
      label("Text_award_title", "击杀者", 24).tag(1016).size(75, 28).at(82.5, 20).followX())));  // "killer"

// Red envelopes must be claimed within 60 seconds; the player's own damage opens the chests.
constexpr std::string_view rules =
  "1.首领每掉20%血会刷出红包奖励，请在\n"
  "   60s内领取;\n"
  "\n"
  "2.个人累计伤害到达一定时可领取宝箱奖\n"
  "   励;";

// The rules are a sibling of "Panel_2", drawn after it and placed in the popup's own coordinates:
// they fill y 45.79 to 170.79 within the panel's 34.41 to 182.41. Likewise "text_title" is not a
// child of its strip "Image_1", so moving the strip means moving the title too. The text brings
// its own line breaks, fitted to the label's width of 395; a new rule has to be broken by hand in
// the same way.
constexpr auto tipsPopup = popup("Panel_tips").tag(457).size(520, 236).at(357.9258, 193.4642).holds(
  image("Image_6", picture::smallFlower).tag(1031).size(57, 66).at(20.0014, 27.0001),
  image("Image_5", picture::bigFlower).tag(1030).size(191, 112).at(72.006, 223.0022),
  image("Image_1", picture::titleStrip).tag(458).size(165, 40).at(264.2804, 214.3554),
  label("text_title", "提示", 20).tag(459).size(43, 23).at(265.4191, 216.849),
  innerPanel("Panel_2").tag(460).size(412, 148).at(53.6708, 182.4133).anchor(0, 1),
  closeButton("btn_close_0").tag(498).at(500, 220),
  label("Text_award_title_0", rules, 22, colour::slateText).tag(578)
    .size(395, 125).at(60.9123, 108.2877).anchor(0, 0.5));

// "10 seconds" is the starting text. The anchor is the top left corner, so the plate covers x
// 521.33 to 627.33 and y 483.33 to 519.33.
constexpr auto countdown = panel("Panel_end_tips").tag(236).size(106, 36).at(521.3311, 519.3326).anchor(0, 1)
  .hidden().touch().background("common_/statistics_bg2.png"_frame).nineSlice(54, 12, 117, 14).holds(
  label("Text_time", "10秒", 24, colour::lightGreen).tag(237).size(48, 28).at(52.2722, 15.0843));

// The popups and the countdown follow the left box so that they are drawn over it when the logic
// shows them.
constexpr auto tree = sizedRoot(1136, 640).slotted().holds(leftBox, awardPopup, tipsPopup, countdown);

// Other layouts use the name "Result" too; the enclosing namespace is what keeps their definitions
// from clashing at link time.
extern constexpr Layout Result{tree};

}  // namespace lyo::activityex::allmen_treasure
