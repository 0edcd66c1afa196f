// One row of the wall on the fireworks page. It is only a backdrop: the logic adds the entry to "panel_root".
#include "layout_model/describe.h"

namespace lyo::festivalActivity::festivalYanHuaNode {

constexpr auto tree = bareRoot().holds(
  panel("panel_root").tag(926).size(310, 85).touch().holds(
    image("Image_37", "festivalActivity/itemBg.png"_frame).tag(990)
      .size(310, 83).anchor(0, 0).nineSlice(102, 38, 106, 7)));

extern constexpr Layout Result{tree};

}  // namespace lyo::festivalActivity::festivalYanHuaNode
