// One tab of the column at the right of a window. The logic writes "btn_name" and swaps "btn_bg" on the chosen tab.
#include "layout_model/describe.h"

namespace lyo::common::BasicMenuBtn {

constexpr auto tree = sizedRoot(109, 73).holds(
  panel("btn_model").size(109, 73).touch().holds(
    image("btn_bg", picture::sideTab).size(109, 73).at(54.5, 36.5).followXY(),
    label("btn_name", "仙  侣", 20).size(53, 23).at(46.4994, 36.5).followXY()));

extern constexpr Layout Result{tree};

}  // namespace lyo::common::BasicMenuBtn
