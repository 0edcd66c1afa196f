// An empty layer that takes every touch while the logic plays an effect in "mainpanel".
#include "layout_model/describe.h"

namespace lyo::common::ShowEffectWin {

constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("mainpanel").size(1136, 640).followXY().followSize().touch().nineSlice(-218, -211, 495, 422));

extern constexpr Layout Result{tree};

}  // namespace lyo::common::ShowEffectWin
