// One piece of equipment in the list of a forge page. The logic puts its icon in "slot_panel", writes both lines, and
// hides "selected_bg" and "up_level" on the rows where they do not apply.
#include "layout_model/describe.h"

namespace lyo::equip::strong_item {

constexpr auto tree = sizedRoot(210, 75).holds(
  panel("item_panel").tag(358).size(210, 75).at(0.6, 1).touch().nineSlice(-28, -28, 56, 56).holds(
    image("Image_1", "common_2/item_bg2.png"_frame).tag(188)
      .size(210, 73).at(105, 37.5).followXY().nineSlice(35, 25, 82, 13),
    image("selected_bg", "equip/rect_select.png"_frame).tag(359).size(212, 75).at(105, 37.5).followXY(),
    panel("slot_panel").tag(360).size(55, 55).at(7, 35.25).anchor(0, 0.5).followY().touch().holds(
      image("up_level", picture::blueArrow).tag(409).size(15, 23).at(52, 52)),
    label("equip_nane_text", "攻击", 16).tag(362).size(35, 18).at(77, 52.5).anchor(0, 0.5).followY(),
    label("equip_desc", "攻击", 14, colour::valueBlue).tag(363).size(31, 16).at(77, 22.5).anchor(0, 0.5).followY(),
    // Room for the logic's own content, over the second line.
    panel("Panel_add").tag(56).size(130, 35).at(77, 25).anchor(0, 0.5).hidden().clearFill()));

extern constexpr Layout Result{tree};

}  // namespace lyo::equip::strong_item
