// A war deity's full-body art on half of the screen. The logic places the root and sets the picture of "showBg".
#include "layout_model/describe.h"

namespace lyo::changeAvatar::TransformShowWin {

constexpr auto tree = sizedRoot(568, 640).holds(
  panel("Panel_1").size(568, 640).at(0, 640).anchor(0, 1).followY().followSize().touch().holds(
    image("showBg", "async_ui/changeAvatar/3000.png"_file).size(384, 557).at(0, 640).anchor(0, 1).followY()));

extern constexpr Layout Result{tree};

}  // namespace lyo::changeAvatar::TransformShowWin
