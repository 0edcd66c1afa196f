// A reward bracket of the cumulative top-up. The logic draws the condition in "txt_panel" and the rewards in
// "Panel_icons", and shows "Image_got" once they are claimed.
#include "layout_model/describe.h"

namespace lyo::accumulate::accumulateRechargeItem {

constexpr auto tree = sizedRoot(680, 80).holds(
  panel("Panel_item").tag(39).size(680, 80).touch().holds(
    image("Image_bg", "async_ui/wonderfulActivity/item_bg_5.png"_file).tag(40)
      .size(503, 79).at(340, 40).scale(1.044, 1).followXY().nineSlice(145, 32, 82, 15),
    panel("txt_panel").tag(110).size(180, 30).at(0, 38).touch(),
    panel("Panel_icons").tag(42).size(390, 70).at(185, 40).anchor(0, 0.5).followY().touch(),
    button("Button_get", "common_2/btn_08.png"_frame).tag(41)
      .size(92, 50).at(622, 40).followY().nineSlice(15, 11, 62, 28).title("领取", 18, colour::bronzeCaption),
    image("Image_got", "common_2/haveGet.png"_frame).tag(44).size(79, 39).at(622, 40).followY().hidden(),
    label("Text_title", "即可领取", 18, colour::paleBlueText).tag(309)  // "to claim", ending the condition above it
      .size(75, 21).at(83, 28.1799).alignCentre()));

extern constexpr Layout Result{tree};

}  // namespace lyo::accumulate::accumulateRechargeItem
