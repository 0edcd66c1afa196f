// The welfare window's level rewards. The logic fills "ListView_1" with a level_award_item per level threshold, and
// may show on the banner the most ingots that they add up to.
#include "layout_model/describe.h"

namespace lyo::fuli::level_award_layer {

constexpr auto banner = image("Image_1", "welfare/level_banner.png"_frame).tag(307)
  .size(822, 126).at(421.9996, 420.5958).followXY().holds(
  label("Text_item_name", "最高可获取999900元宝", 20, colour::creamText).tag(94)
    .size(209, 23).at(404.5421, 12.5431).hidden());

constexpr auto rewardList = panel("Panel_38").tag(1274).size(830, 355).at(5.4241, 3.3164).touch().holds(
  image("Image_2", "welfare/welfare_blackBg.png"_frame).tag(308).size(820, 346).at(415, 177.5).followXY(),
  verticalList("ListView_1").tag(1275).size(813, 340).at(415, 177.5).anchor(0.5, 0.5).followXY());

constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("Panel_level_upgrade").tag(1270).size(840, 490).at(224.6167, 49.7422).touch().holds(banner, rewardList));

extern constexpr Layout Result{tree};

}  // namespace lyo::fuli::level_award_layer
