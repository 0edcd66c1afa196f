// A row of the divine-equipment exchange: two offers whose nodes have the same names. In each the logic draws the item
// in "slot_panel", and writes "name" and the price in heavenly jade, "num_txt".
#include "layout_model/describe.h"

namespace lyo::GodDevilTreasure::ExchangeItem {

constexpr auto offer(Name name) {
  return panel(name).size(245, 90).touch().holds(
    image("Image_1", "GodDevilTreasure/item_bg.png"_frame)
      .size(245, 90).at(122.5, 45).followXY().nineSlice(83, 30, 74, 26),
    panel("slot_panel").size(75, 75).at(45, 45).anchor(0.5, 0.5).followY().touch(),
    label("name", "物品名字", 18, colour::darkRedText).at(80, 64).anchor(0, 0.5),
    image("icon", "GodDevilTreasure/tiangongyu.png"_frame).size(30, 30).at(80, 29).anchor(0, 0.5),
    label("num_txt", "100", 20, colour::darkRedText).at(118, 27).anchor(0, 0.5),
    button("btn_exchange", "guildredpacket/btn_grab.png"_frame).size(65, 35).at(200, 44.1).anchor(0.5093, 0.5012)
      .followY().nineSlice(15, 11, 73, 22).titleStyle(18, colour::beigeText).holds(
      label("num_txt_0", "兑换", 18, colour::beigeText).at(32.5, 17.5).followXY()));  // "exchange"
}

constexpr auto tree = sizedRoot(500, 90).holds(
  panel("main_panel").size(500, 90).at(250, 45).anchor(0.5, 0.5).followXY().touch().holds(
    offer("item_1"),
    offer("item_2").at(250, 0)));

extern constexpr Layout Result{tree};

}  // namespace lyo::GodDevilTreasure::ExchangeItem
