// The goal tracker at the left edge of the screen during a challenge dungeon. The logic writes the wave, the goal, its
// count and the time until the rating drops, sets the bar, and hides the lit stars as they are lost.
#include "layout_model/describe.h"

namespace lyo::challenge_fuben::challengeFuben_Layer {

constexpr auto backdrop = siblings(
  image("bg1", "common_2/bd_title_mission.png"_frame).size(37, 166).at(18.6525, 83.4769).nineSlice(18, 100, 2, 8),
  image("bg2", "common_2/bd_info.png"_frame).size(205, 161).at(138.8581, 84.3862),
  label("title", "副\n本\n目\n标", 20, colour::offWhiteText)  // "dungeon goal"
    .size(24, 92).at(30.6166, 86.1729).anchor(1, 0.5));

constexpr auto goal = siblings(
  label("indexText", "当前第3/9波", 16, colour::offWhiteText).size(92, 18).at(126.9256, 147.4156).alignCentre(),
  label("targetText", "击杀怪物a", 16, colour::offWhiteText).size(75, 18).at(126.0696, 123.3238).alignCentre(),
  label("numText", "14/15", 16, colour::offWhiteText).size(39, 18).at(124.1024, 98.4487).alignCentre());

// One sentence: "in 15:30 the rating drops to two stars".
constexpr auto ratingTimer = siblings(
  label("startTimeText", "15:30", 16, colour::alertRed).size(40, 18).at(95.6307, 21.3574).anchor(1, 0.5),
  label("startDescText", "后降为2星评价", 16, colour::offWhiteText).size(108, 18).at(95.6305, 22.3575).anchor(0, 0.5));

constexpr auto star(int number, double x, double litX) {
  return image(numbered("starBg", number), "common_2/starsGrey2.png"_frame).size(24, 23).at(x, 50.4764).holds(
    image(numbered("star", number), "common_2/stars2.png"_frame).size(18, 18).at(litX, 2).anchor(0, 0));
}

constexpr auto rating = siblings(star(3, 171.4395, 3.0001), star(2, 128.2755, 3.0002), star(1, 85.1115, 3.0002));

constexpr auto progress = image("progressBg", "common_2/bd_loading_01.png"_frame)
  .size(166.575, 16).at(127.7443, 75.8668).nineSlice(11, 5, 21, 11).holds(
  progressBar("progressBar", "common_2/loading_01.png"_frame).size(161.0055, 10).at(83.7051, 7.7938));

constexpr auto tree = sizedRoot(1136, 640).slotted().holds(
  panel("mainpanel").size(200, 171.8541).at(0.568, 494.72).anchor(0, 1).followXY().touch()
    .holds(backdrop, goal, ratingTimer, rating, progress).tagsFrom(83));

extern constexpr Layout Result{tree};

}  // namespace lyo::challenge_fuben::challengeFuben_Layer
