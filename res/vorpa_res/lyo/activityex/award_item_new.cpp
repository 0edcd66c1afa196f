// The newer form of award_item, on a bare root and without the blue fills: the logic draws a reward's icon in
// "Panel_icon" and writes "Text_item_name".
#include "layout_model/describe.h"

namespace lyo::activityex::award_item_new {

constexpr auto tree = bareRoot().holds(
  panel("item_panel").tag(1030).size(136, 120).at(-0.0002, -0.0001).touch().nineSlice(-33, -28, 66, 56).holds(
    panel("Panel_icon").tag(1031).size(50, 50).at(67.9999, 71.0003).anchor(0.5, 0.5).followXY().touch(),
    label("Text_item_name", "击杀者最长多", 22, colour::slateText).tag(1032).size(135, 25).at(68, 28).followX()));

extern constexpr Layout Result{tree};

}  // namespace lyo::activityex::award_item_new
