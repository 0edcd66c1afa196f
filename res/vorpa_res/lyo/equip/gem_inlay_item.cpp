// One gem in the gem page's list of those that can be inlaid. The logic puts its icon in "slot_panel", and writes
// "gem_name_text" and "gem_has_num".
#include "layout_model/describe.h"

namespace lyo::equip::gem_inlay_item {

constexpr auto tree = sizedRoot(230, 75).holds(
  panel("item_panel").tag(358).size(230, 75).at(0, 1).touch().nineSlice(-28, -28, 56, 56).holds(
    image("Image_1", "common_2/item_bg2.png"_frame).tag(188)
      .size(228, 73).at(115, 37.5).followXY().nineSlice(56, 15, 62, 14),
    panel("slot_panel").tag(360).size(55, 55).at(10, 33.8).anchor(0, 0.5).followY().touch(),
    label("gem_name_text", "攻击宝石", 18, colour::slateText).tag(362).size(75, 21).at(78, 50).anchor(0, 0.5),
    label("Text_1", "拥有：", 18, colour::slateText).tag(448).size(45, 21).at(78, 25).anchor(0, 0.5),  // "owned:"
    label("gem_has_num", "3", 18, colour::valueBlue).tag(449).size(12, 21).at(130, 25).anchor(0, 0.5)));

extern constexpr Layout Result{tree};

}  // namespace lyo::equip::gem_inlay_item
