// One piece of equipment in the list of the gem page. The logic puts its icon in "slot_panel" and its gems at
// "node_gem", writes its name, and hides "selected_bg" and "up_level" on the rows where they do not apply.
#include "layout_model/describe.h"

namespace lyo::equip::gem_item {

constexpr auto tree = sizedRoot(245, 75).holds(
  panel("item_panel").tag(358).size(245, 75).at(0, 1).touch().nineSlice(-28, -28, 56, 56).holds(
    image("Image_1", "common_2/item_bg2.png"_frame).tag(188)
      .size(243, 73).at(122.5, 37.5).followXY().nineSlice(56, 15, 62, 14),
    image("selected_bg", "equip/rect_select.png"_frame).tag(359).size(245, 75).at(122.5, 37.5).followXY(),
    panel("slot_panel").tag(360).size(55, 55).at(10, 35.3).anchor(0, 0.5).followY().touch().holds(
      image("up_level", picture::blueArrow).tag(409).size(15, 23).at(52, 52)),
    anchorSlot("node_gem").tag(84).at(88, 26),
    label("equip_nane_text", "攻击", 16).tag(362).size(35, 18).at(77, 52.5).anchor(0, 0.5).followY()));

extern constexpr Layout Result{tree};

}  // namespace lyo::equip::gem_item
