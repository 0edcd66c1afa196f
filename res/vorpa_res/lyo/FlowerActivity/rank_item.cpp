// One player of the flower-gifting ranking: place, name, sect and points received. The logic shows either the number,
// "Text_rank", or the medal that covers it, "Img_rank".
#include "layout_model/describe.h"

namespace lyo::FlowerActivity::rank_item {

constexpr auto column(Name name, std::string_view sample, Colour textColour, double width, double x) {
  return label(name, sample, 18, textColour).size(width, 21).at(x, 19.8177).anchor(0, 0.5).followY();
}

// The row stands where it would as the first one in the popups' 682 x 250 list.
constexpr auto tree = bareRoot().holds(
  panel("pnl_item").size(670, 41).at(6, 209).touch().holds(
    image("Image_bg", "floweractivity/roll_1.png"_frame).size(680, 41).anchor(0, 0),
    column("Text_name", "玩家名字六字", colour::slateText, 111, 162.2271),
    label("Text_rank", "1", 16, colour::slateText).size(8, 18).at(50.8001, 19.8195).followY(),
    image("Img_rank", "common_/rank_1.png"_frame).size(42, 38).at(50.9968, 18.0001).scale(0.8),
    column("Text_guild", "玩家名字六字", colour::slateText, 111, 363.9984),
    column("Text_score", "999999", colour::valueBlue, 62, 562.2817)).tagsFrom(681));

extern constexpr Layout Result{tree};

}  // namespace lyo::FlowerActivity::rank_item
