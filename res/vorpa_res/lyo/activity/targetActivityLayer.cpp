// The target page of the activity window: a list of targetItem rows over the bar of today's activity points and its
// five chests. The logic writes "Text_active", fills "Slider_experience", and shows a chest's rewards in "Panel_tigs".
#include "layout_model/describe.h"

namespace lyo::activity::targetActivityLayer {

constexpr Picture whiteChest = "common_2/box_white.png"_frame;

// Anchored at the middle of its left edge, so "at" gives the bar's start: from x 88.85 it runs 780
// wide to 868.85. Trough and fill share this shape and must stay the same size to line up.
constexpr auto barLayer(Name name, Picture picture) { return progressBar(name, picture).size(780, 10).anchor(0, 0.5); }

// Spans x 38.35 to 122.35, so it covers the first 33.5 of the bar and has to come after both bar
// layers.
constexpr auto counterPlate = image("Image_40", "activity/number_bg.png"_frame)
  .size(84, 79).at(80.3481, 24.5474).followXY().holds(
  label("Text_active", "0", 36).size(22, 41).at(41.0256, 44.3743).followXY(),
  label("Text_active_0", "今日活跃", 18, colour::slateText)  // "today's activity"
    .size(75, 21).at(42.5376, 91.2371).followXY());

// The slice names the middle that stretches: 15 + 50 + 15 = 80 across and 11 + 58 + 11 = 80 down,
// which leaves the borders unscaled.
constexpr auto chest(Name name, Picture picture) {
  return button(name, picture).size(80, 80).followXY().nineSlice(15, 11, 50, 58);
}

constexpr auto threshold(Name name, std::string_view points, double x) {
  return label(name, points, 18, colour::slateText).size(23, 21).at(x, 24.4);
}

// Positions are set by hand, not worked out from the points, so a changed threshold means moving
// chest, number and mark together. The 80 chest has its own anchor: 713.78 - 0.4384 * 80 + 40 puts
// its centre at x 718.71, close to its number at 719.30.
constexpr auto chests = siblings(
  chest("Button_treasure20", whiteChest).at(210.3852, 72.9019),
  threshold("Text_20", "20", 205.9828),
  chest("Button_treasure40", whiteChest).at(390.5178, 72.9019),
  threshold("Text_40", "40", 387.4634),
  chest("Button_treasure60", whiteChest).at(554.467, 72.9019),
  threshold("Text_60", "60", 553.4724),
  chest("Button_treasure80", "common_2/box_yellow.png"_frame).at(713.7807, 63.8992).anchor(0.4384, 0.4072),
  threshold("Text_80", "80", 719.2958),
  threshold("Text_100", "100", 855.774).size(29, 21),
  chest("Button_treasure100", "common_2/box_red.png"_frame).at(858.1308, 72.9019));

// Despite their names these are no red dots: each marks a chest's threshold on the bar.
constexpr auto mark(Name name, double x) {
  return image(name, "common_2/arrow_01.png"_frame).size(23, 14).at(x, 9.39);
}

constexpr auto pointsBar = panel("Panel_41").size(813.24, 100.03).at(2.07, 22.7911).followX().followWidth().holds(
  barLayer("Slider_experience_bg", "fuli/progress_bg.png"_frame).at(88.85, 1.3547),
  barLayer("Slider_experience", "fuli/progress_bar.png"_frame).at(88.85, 1.3557),
  counterPlate,
  chests,
  mark("Image_red_1", 206.6924),
  mark("Image_red_2", 388.9431),
  mark("Image_red_3", 555.6031),
  mark("Image_red_4", 720.3228),
  mark("Image_red_5", 857.0878)).tagsFrom(420);

// One dialog serves the five chests. It is as large as "Panel_main" and takes touches, so while
// shown it shields the page below. The flowers and the close button are placed inside "Image_bg";
// the reward strip, text, button and title are its siblings and do not move with it.
constexpr auto chestDialog = panel("Panel_tigs").size(900, 510).followSize().hidden().touch().holds(
  image("Image_bg", picture::dialogBackdrop)
    .size(520, 316).at(448.92, 255).followXY().touch().nineSlice(40, 30, 316, 224).holds(
    image("Image_7", picture::smallFlower).tag(646).size(57, 66).at(20.0034, 28.0009),
    image("Image_6", picture::bigFlower).tag(645).size(191, 112).at(72.0074, 302.0007),
    button("close_btn", picture::closeButton)
      .size(72, 69).at(497.484, 306.7412).followXY().nineSlice(15, 11, 42, 47).gameFont()),
  image("Image_reward_bg", picture::innerBackdrop)
    .size(410, 112).at(450, 255).followXY().touch().nineSlice(15, 10, 20, 24),
  label("Text_reward_number", "活跃度到达80即可领取", 20, colour::slateText)  // "claimable at 80 activity points"
    .size(205, 23).at(243, 334.917).anchor(0, 0.5).followXY(),
  button("Button_confirm", picture::blueButton).size(137, 57).at(442.3443, 147.0506).nineSlice(15, 11, 107, 35).holds(
    label("Text_confirm", "确定", 20, colour::offWhiteText).size(43, 23).at(68.5, 28.5).followXY()),
  image("Image_title", picture::titleStrip).size(165, 40).at(446.13, 392.547).followXY().holds(
    label("Text_titile", "活跃度奖励", 20).size(102, 23).at(81.5925, 20.264).followXY())).tagsFrom(443);

// The dialog comes last so that it opens above the list and the bar. The list stands on its bottom
// edge at y 132.65, about 10 above the top of the bar's panel (22.79 + 100.03 = 122.82).
constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("Panel_main").tag(419).size(900, 510).at(-0.8854, 1.3709).holds(
    pointsBar,
    verticalList("ListView_activity").tag(442).size(860, 370).at(446.31, 132.6456).anchor(0.5, 0).followX(),
    chestDialog));

// A namespace-scope constexpr variable has internal linkage by default; "extern" is what lets
// other source files link to this one.
extern constexpr Layout Result{tree};

}  // namespace lyo::activity::targetActivityLayer
