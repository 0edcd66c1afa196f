// The countdown strip that hangs from the top centre of the screen. The logic writes "text_cur_time".
#include "layout_model/describe.h"

namespace lyo::common::countDownCommon {

constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("panel_vs").size(200, 50).at(568, 640).anchor(0.5, 1).followXY().touch().holds(
    image("Image_1", "common_/black_alpha2.png.png"_frame).size(200, 50).at(103.0001, 25).nineSlice(42, 12, 64, 14),
    sprite("bg2_2_0", "common_/countdown_bg.png"_frame).size(154, 55).at(100, 50).anchor(0.5, 1).followY(),
    label("text_cur_time", "00:29:10", 22, colour::slateText)
      .size(83, 25).at(99.9999, 35.5).anchor(0.5, 1).followY()));

extern constexpr Layout Result{tree};

}  // namespace lyo::common::countDownCommon
