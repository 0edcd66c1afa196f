// One player of the top-up ranking. The logic writes the name and the amount, and from the fourth place on shows
// "text_rank" in place of the badge "image_rank".
#include "layout_model/describe.h"

namespace lyo::bf_charge_rank::rank_item {

constexpr auto tree = bareRoot().holds(
  panel("panel_main").size(465, 41).holds(
    image("image_rank_bg", "consume_rank/row_1.png"_frame).size(465, 41).at(232.5, 20.5).followXY(),
    image("image_rank", "common_/rank_1.png"_frame).size(42, 38).at(67.0657, 20.2529),
    label("text_name", "玩家名字", 18, colour::slateText).at(211, 21).followXY(),
    label("text_value", "9999999", 18, colour::slateText).size(73, 21).at(378, 21).followXY(),
    label("text_rank", "1", 18, colour::slateText).size(10, 21).at(65.193, 20.0572).followXY().hidden()));

extern constexpr Layout Result{tree};

}  // namespace lyo::bf_charge_rank::rank_item
