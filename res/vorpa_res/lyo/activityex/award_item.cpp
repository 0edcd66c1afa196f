// One reward of the world-boss award popup: the logic draws its icon in "Panel_icon" and writes "Text_item_name".
// The cell's size is that of "item_panel", not the root's.
#include "layout_model/describe.h"

namespace lyo::activityex::award_item {

constexpr auto tree = sizedRoot(368, 88).holds(
  panel("item_panel").tag(1026)
    .size(136, 120).at(13, 0).touch().nineSlice(-33, -28, 66, 56).fill(colour::editorBlue, 102).holds(
    panel("Panel_icon").tag(1027)
      .size(50, 50).at(68, 80.0004).anchor(0.5, 0.5).followXY().touch().fill(colour::editorBlue, 102),
    label("Text_item_name", "击杀者最长多", 22, colour::slateText).tag(1028)
      .size(135, 25).at(68.0001, 32.0001).followX()));

extern constexpr Layout Result{tree};

}  // namespace lyo::activityex::award_item
