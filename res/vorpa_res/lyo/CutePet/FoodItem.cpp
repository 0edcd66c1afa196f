// One food in the feeding dialog. The logic puts its icon on "node" and its description into "panel_desc", and writes
// "text_food_name". The row's panel is 15 wider than its root.
#include "layout_model/describe.h"

namespace lyo::CutePet::FoodItem {

constexpr auto tree = sizedRoot(440, 89).holds(
  panel("model").tag(3307).size(455, 89).touch()
    .background(picture::itemRowBackdrop).nineSlice(137, 29, 144, 31).holds(
    button("btn_feed", picture::confirmButton).tag(95)
      .size(98, 48).at(401.5, 45.8).nineSlice(15, 11, 67, 25).title("喂 养", 18, colour::plumCaption),
    anchorSlot("node").tag(97).at(43.4, 46.4),
    label("text_food_name", "普通粮食", 16, colour::slateText).tag(98).size(67, 18).at(86.5, 65.3).anchor(0, 0.5),
    panel("panel_desc").tag(99).size(230, 25).at(88.7, 20.7).touch()));

extern constexpr Layout Result{tree};

}  // namespace lyo::CutePet::FoodItem
