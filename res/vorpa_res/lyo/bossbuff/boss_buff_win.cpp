// The strip shown in battle while a boss carries a shield. The logic sets "boss_buff_hp" to the share that is left and
// writes "Text_boss_buff"; the other bar is only the frame.
#include "layout_model/describe.h"

namespace lyo::bossbuff::boss_buff_win {

constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("Panel_boss_buff").size(341, 31).at(473.9392, 502.592).followXY().touch().holds(
    progressBar("Slider_experience_bg", "bossbuff/bossbuff_bg.png"_frame)
      .size(341, 31).at(0, 15.5).anchor(0, 0.5).followXY(),
    progressBar("boss_buff_hp", "bossbuff/bossbuff_hp.png"_frame).size(300, 10).at(29, 15.5).anchor(0, 0.5).followY(),
    label("Text_boss_buff", "4000/6000", 16, colour::lightGreen).at(162, 15.5).followXY(),
    label("Text_bossbuff_time", "护盾60秒后自动消失", 16).at(29, -7).anchor(0, 0.5).followXY()));

extern constexpr Layout Result{tree};

}  // namespace lyo::bossbuff::boss_buff_win
