// A row of the Gather Stars dialog. The logic fills in one comet star's icon, name and description, and its price.
#include "layout_model/describe.h"

namespace lyo::equipXianJieHuiXing::equip_juXing_item {

// Immortal dust owned and needed read as one figure, which grows outwards from the slash.
constexpr auto dust = siblings(
  label("Text_myXianChen", "1", 18, colour::valueBlue).tag(44).size(10, 21).at(451.2174, 19.3913).anchor(1, 0.5),
  label("Text_needXianChen", "/1", 18, colour::valueBlue).tag(45).size(17, 21).at(451.2437, 19.3913).anchor(0, 0.5));

constexpr auto tree = sizedRoot(520, 95).holds(
  image("Image_bg", "equipXianjieHuiXing/juxingItemBg.png"_frame).tag(186).size(520, 95).at(260, 47.5).followXY().holds(
    panel("Panel_slot").tag(190).size(70, 70).at(13.8528, 11.4779).touch(),
    label("Text_name", "名字名字名字", 18).tag(188).size(111, 21).at(96.6994, 73.8367).anchor(0, 0.5),
    panel("Panel_dec").tag(189).size(295, 50).at(96.1478, 15.4258).touch(),
    button("Button_btn", "common_2/btn_3.png"_frame).tag(191).size(97, 47).at(453.972, 61.9376)
      .nineSlice(15, 11, 67, 25).title("兑换", 20, colour::plumCaption),  // "exchange"
    dust));

extern constexpr Layout Result{tree};

}  // namespace lyo::equipXianJieHuiXing::equip_juXing_item
