// One card of the boss gift-pack page. The logic sets the floor in "Text_ceng" and the boss's name and picture, and
// shows the red dot while the pack can be claimed.
#include "layout_model/describe.h"

namespace lyo::fuli::bossItem {

constexpr auto tree = bareRoot().holds(
  panel("Panel_1").tag(44).size(218, 307).touch().holds(
    image("Image_bg", "welfare/welfare_leader_2.png"_frame).tag(45).size(220, 306).at(109, 153.5).followXY(),
    label("Text_ceng", "第一层", 18, colour::slateText).tag(46).size(57, 21).at(59.2147, 281.9355),
    button("Button_get", picture::smallYellowButton).tag(47)
      .size(94, 47).at(110.3359, 34.0077).nineSlice(15, 11, 64, 25).title("领  取", 16),
    image("Image_boss", "yaomo/1.png"_frame).tag(84).size(165, 92).at(102.2453, 203.1259),
    label("Text_boss_name", "首领", 18, colour::slateText).tag(49).size(39, 21).at(180.3511, 281.9355).anchor(1, 0.5),
    image("Image_notice", picture::redDot).tag(60).size(24, 24).at(139.1642, 39.7206).hidden()));

extern constexpr Layout Result{tree};

}  // namespace lyo::fuli::bossItem
