// One reward bracket of the spending ranking. The logic sets the badge "image_rank", and draws the bracket's text in
// "panel_tip" and its rewards in "panel_award".
#include "layout_model/describe.h"

namespace lyo::consume_rank::award_item {

constexpr auto tree = sizedRoot(580, 100).holds(
  panel("panel_main").size(580, 90).holds(
    image("image_rank", "common_/rank_1.png"_frame).size(42, 38).at(32, 45),
    panel("panel_tip").size(200, 50).at(63, 22).touch(),
    panel("panel_award").size(200, 50).at(284, 13).touch(),
    image("Image_10", "common_2/split3.png"_frame)
      .size(580, 2).at(290, 0).anchor(0.5, 0).followXY().nineSlice(243, 0, 253, 2)));

extern constexpr Layout Result{tree};

}  // namespace lyo::consume_rank::award_item
