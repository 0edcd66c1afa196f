// The tribulation dungeon's goal box at the upper left: kill the boss in time. The logic writes "Text_left_time".
#include "layout_model/describe.h"

namespace lyo::fuben::DujieFubenWin {

constexpr auto titleBar = image("Image_21", "common_2/bd_title_mission.png"_frame).tag(238)
  .size(37, 162).at(0.0933, -1.5651).anchor(1, 0).holds(
  label("Text_12", "渡\n劫\n副\n本", 16).tag(239).size(20, 72).at(18.136, 76.1597));

constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("Panel_2").tag(3).size(205, 161).at(38.9208, 334.4703).touch()
    .background("common_2/bd_info.png"_frame).clearFill().holds(
    titleBar,
    label("Text_14", "通关目标：", 16).tag(242).size(73, 18).at(46.2405, 124.5767),  // "clear goal"
    label("Text_14_0", "在限定时间内\n击杀渡劫boss", 16).tag(243).size(99, 36).at(12.2073, 99.1821).anchor(0, 1),
    label("Text_14_1", "倒计时：", 16).tag(244).size(57, 18).at(38.6072, 28.2275),  // "countdown"
    label("Text_left_time", "00:00", 16, colour::headingGold).tag(245)
      .size(43, 18).at(66.6579, 27.2918).anchor(0, 0.5)));

extern constexpr Layout Result{tree};

}  // namespace lyo::fuben::DujieFubenWin
