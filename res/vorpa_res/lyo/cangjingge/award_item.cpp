// One offer of the scripture pavilion's exchange. The logic puts the item's icon at "node_award", and sets its name,
// the currency and the exchanges left. "item_model" has the list's width, 20 px more than the root.
#include "layout_model/describe.h"

namespace lyo::cangjingge::award_item {

constexpr auto tree = sizedRoot(420, 94).holds(
  panel("item_model").size(440, 86).holds(
    image("Image_1", "cangjingge/item_bg.png"_frame)
      .size(440, 86).at(220, 43).followXY().followSize().nineSlice(178, 29, 88, 32),
    button("btn_get", "cangjingge/exchange.png"_frame)
      .size(75, 39).at(373.1341, 43.322).nineSlice(15, 11, 45, 17).title("兑换", 18),
    label("text_have_count", "1511", 18, colour::midBrownText).size(40, 21).at(135.5128, 28.1436).anchor(0, 0.5),
    anchorSlot("node_award").at(47.9182, 45.9538),
    label("text_exchange_count", "可兑换:0次", 16, colour::midBrownText)
      .size(80, 18).at(245.3586, 33.8655).anchor(0.469, 0.7752),
    image("image_need_icon", "vorpa_res/icon/money/s8.png"_file).size(30, 30).at(115.2524, 28.5897),
    label("text_item_name", "超级无敌紫", 18, colour::midBrownText)
      .size(93, 21).at(97.6028, 63.3815).anchor(0, 0.5)).tagsFrom(332));

extern constexpr Layout Result{tree};

}  // namespace lyo::cangjingge::award_item
