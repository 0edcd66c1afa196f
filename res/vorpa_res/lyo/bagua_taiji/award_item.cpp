// A row of the divination's reward list: a reward for a pair of trigrams, one of the outer ring and one of the inner.
// The logic sets both trigrams and both counts, and draws the reward at "node_award".
#include "layout_model/describe.h"

namespace lyo::bagua_taiji::award_item {

constexpr auto trigram(Name name) { return image(name, "baguai_taiji/1_1.png"_frame).size(35, 40); }

constexpr auto tree = sizedRoot(420, 94).holds(
  panel("panel_main").tag(324).size(420, 94).holds(
    image("Image_1", "baguai_taiji/bg.png"_frame).tag(325)
      .size(420, 94).at(210, 47).followXY().nineSlice(178, 29, 64, 36),
    button("btn_get", "baguai_taiji/get_btn.png"_frame).tag(326)
      .size(92, 50).at(355.2, 57.9).nineSlice(15, 11, 62, 28).title("领取", 18, colour::bronzeCaption),
    label("text_have_count", "(0/0)", 18, colour::slateText).tag(329).size(38, 21).at(58.5, 27.8),
    anchorSlot("node_award").tag(616).at(205.5, 49.4),
    label("text_exchange", "可兑换:0次", 16, colour::slateText).tag(904).size(80, 18).at(353.6, 19),
    trigram("image_out_word").tag(961).at(39.9, 61.5),
    trigram("image_in_word").tag(962).at(78.7, 61.1)));

extern constexpr Layout Result{tree};

}  // namespace lyo::bagua_taiji::award_item
