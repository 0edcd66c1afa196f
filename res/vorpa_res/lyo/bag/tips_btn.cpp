// One action button of an item tip. The logic makes one per action, titles "btn" and shows or hides its red dot.
#include "layout_model/describe.h"

namespace lyo::bag::tips_btn {

constexpr auto tree = sizedRoot(118, 56).holds(
  button("btn", picture::smallYellowButton).tag(151)
    .size(94, 47).anchor(0, 0).nineSlice(15, 11, 67, 25).titleStyle(18, colour::plumCaption).holds(
    image("Image_1", picture::redDot).tag(96).size(24, 24).at(87.7137, 41.0186)));

extern constexpr Layout Result{tree};

}  // namespace lyo::bag::tips_btn
