// A row of the five-day top-up rewards. The logic draws the amount to top up in "Panel_money" and the rewards in
// "Panel_2". The row has no claimed stamp.
#include "layout_model/describe.h"

namespace lyo::RechargeFeedback::fiveDaysitem {

constexpr auto tree = bareRoot().holds(
  panel("Panel_1").tag(626).size(830, 100).touch().clearFill().holds(
    image("Image_3", "bossDoubleDown/item.png"_frame).tag(420).size(400, 79).at(357.6309, 47.4852),
    label("Text_day", "可领取", 18, {199, 227, 255}).tag(316).size(57, 21).at(90.997, 22.0001),  // "claimable"
    panel("Panel_money").tag(315).size(100, 50).at(4, 34).touch().clearFill(),
    panel("Panel_2").tag(632).size(400, 100).at(164.2, -0.3).touch().clearFill(),
    button("btn_get", "common_2/common2_btn3.png"_frame).tag(633)
      .size(112, 45).at(597.2344, 50).followY().nineSlice(15, 11, 82, 23).title("领取", 18, {89, 70, 9})));

extern constexpr Layout Result{tree};

}  // namespace lyo::RechargeFeedback::fiveDaysitem
