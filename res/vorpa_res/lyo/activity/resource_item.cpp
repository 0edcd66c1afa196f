// A row of the retrieval page. The logic fills in one missed activity's icon, name, retrievals left and price, and lays
// its rewards on "panel_award". Two siblings are named "Image_bg": first the backdrop, then the icon's frame.
#include "layout_model/describe.h"

namespace lyo::activity::resource_item {

constexpr auto text(Name name, std::string_view words, int fontSize) {
  return label(name, words, fontSize, colour::charcoalText).anchor(0, 0.5);
}

constexpr auto tree = bareRoot().holds(
  panel("panel_main").tag(90).size(418, 108).followXY().touch().holds(
    image("Image_bg", picture::itemRowBackdrop).tag(561)
      .size(418, 108).anchor(0, 0).followXY().nineSlice(33, 27, 352, 35),
    text("text_resoure_name", "进阶副本", 20).tag(570).size(84, 23).at(93.6935, 84.7639),
    button("btn_find", picture::confirmButton).tag(569)
      .size(97, 47).at(360, 37.0008).nineSlice(15, 11, 67, 25).title("找回", 20, colour::plumCaption),  // "retrieve"
    text("text_need_gold", "2000", 16).tag(566).size(39, 18).at(352.5803, 74.9866),
    text("text_can_find_count", "（可找回4次）", 18).tag(565).size(113, 21).at(195.1736, 82.764).opacity(229),
    image("Image_1", "common_2/dec_01.png"_frame).tag(656).size(112, 15).at(148.0837, 81.0225),
    text("text_special_tip", "找回副本次数（仅当日可用）", 16).tag(657)  // "retrieved dungeon entries (today only)"
      .size(204, 18).at(93, 50).opacity(229),
    panel("panel_award").tag(1325).size(242, 65).at(70.0002, 7).touch(),
    image("Image_coin", "vorpa_res/icon/money/s2.png"_file).tag(402).size(30, 30).at(338.454, 77.9865),
    image("Image_bg", "common_2/bd_icon.png"_frame).tag(419).size(63, 63).at(39, 62.9964).followY(),
    image("Image_icon", picture::placeholder).tag(420).size(46, 46).at(39, 62.9964).followY()));

extern constexpr Layout Result{tree};

}  // namespace lyo::activity::resource_item
