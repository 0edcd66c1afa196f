// One missed activity on the retrieval page. The logic writes "Text_level", the experience in "Text_attr" and the
// cost, fills "Panel_icons", and shows the stamp once the rewards are retrieved.
#include "layout_model/describe.h"

namespace lyo::fuli::find_item {

constexpr auto cost = panel("Panel_cost_money").tag(1221).size(150, 30).at(662.133, 60.1857).touch().holds(
  image("Image_35", "equip/back_bg.png"_frame).tag(1222).size(116, 32).at(72.0939, 20.27),
  label("text_menoy", "0", 20, colour::offWhiteText).tag(1223).size(14, 23).at(55.3687, 18.8057).anchor(0, 0.5),
  image("coin_img", picture::moneyIcon).tag(1224).size(30, 30).at(34.1934, 20.1906),
  button("Button_get", picture::smallYellowButton).tag(934)
    .size(96, 54).at(71.4908, -22.8646).nineSlice(15, 11, 66, 32).title("找回", 24, colour::offWhiteText));

constexpr auto tree = sizedRoot(831, 112).holds(
  panel("Panel_item").tag(933).size(831, 112).touch().background("fuli/level_item_bg.png"_frame).holds(
    label("Text_level", "等级达到%d级", 18, colour::darkBrownText).tag(936)
      .size(116, 21).at(27.8063, 88.5413).anchor(0, 0.5),
    panel("Panel_icons").tag(938).size(400, 70).at(26.2557, 8.9411).touch(),
    image("Image_found", "fuli/found.png"_frame).tag(935).size(92, 62).at(742.1823, 57.6375).hidden(),
    label("Text_attr", "经验     99999999", 20, colour::chestnutText).tag(1029)
      .size(155, 23).at(483.5225, 54.8002).anchor(0, 0.5),
    cost));

extern constexpr Layout Result{tree};

}  // namespace lyo::fuli::find_item
