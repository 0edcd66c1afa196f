// The result of a magic-treasure dungeon run. The logic writes "exp_text" and "passtime_text", and puts the rewards
// in "itemPanel".
#include "layout_model/describe.h"

namespace lyo::fabaofb::result_win {

constexpr auto figures = panel("expPanel").tag(35).size(500, 200).at(57.8017, 87.6074).holds(
  label("Text_1_0", "获得经验:", 22, colour::umber).tag(37).size(95, 25).at(192.6859, 127.592),  // "experience gained"
  label("exp_text", "100000", 22, colour::umber).tag(43).size(71, 25).at(248.3802, 114.876).anchor(0, 0),
  label("Text_1_0_0", "通关时间:", 22, colour::umber).tag(53).size(95, 25).at(192.2719, 94.6056),  // "clear time"
  label("passtime_text", "100000", 22, colour::umber).tag(54).size(71, 25).at(247.9666, 81.8896).anchor(0, 0));

constexpr auto rewards = siblings(
  panel("itemPanel").tag(44).size(450, 120).at(77.5571, 5.697),
  image("secImage", "common_/title_pink.png"_frame).tag(45).size(216, 43).at(119.5882, 120).followY().holds(
    label("Text_3", "获得奖励", 22).tag(46).size(90, 25).at(60, 21.5).followY()));

constexpr auto tree = sizedRoot(590, 240).holds(
  panel("Panel_1").tag(34).size(590, 240).holds(
    figures,
    rewards,
    // "Tap anywhere to continue": it hangs below the panel, and the host catches the tap.
    label("continueTxt", "点击任意位置继续", 18, colour::creamText).tag(47).size(147, 21).at(297.2685, -50.2171)));

extern constexpr Layout Result{tree};

}  // namespace lyo::fabaofb::result_win
