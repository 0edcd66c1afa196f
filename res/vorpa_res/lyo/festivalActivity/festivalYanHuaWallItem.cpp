// One row of the full-size fireworks wall. It is only a backdrop: the logic adds the entry to "panel_root".
#include "layout_model/describe.h"

namespace lyo::festivalActivity::festivalYanHuaWallItem {

constexpr auto tree = sizedRoot(521, 120).holds(
  panel("panel_root").tag(153).size(521, 100).touch().holds(
    image("item_bg", "async_ui/festivalActivity/item_bg_1.png"_file).tag(154).size(521, 97).at(260.8, 50.4)));

extern constexpr Layout Result{tree};

}  // namespace lyo::festivalActivity::festivalYanHuaWallItem
