// One row of the level rewards. The logic puts the level into the format in "Text_level", writes how many are left on
// the whole server, fills "Panel_icons", and shows the stamp once the reward is claimed.
#include "layout_model/describe.h"

namespace lyo::fuli::level_award_item {

constexpr auto tree = sizedRoot(814, 102).holds(
  panel("Panel_item").tag(933).size(814, 102).touch()
    .background("welfare/welfare_levelBg.png"_frame).nineSlice(274, 38, 266, 26).holds(
    button("Button_get", picture::smallYellowButton).tag(934)
      .size(94, 47).at(738.4608, 58.9968).followXY().nineSlice(15, 11, 67, 25).title("领  取", 18, colour::plumCaption),
    label("Text_left_times", "全服剩余:000", 18, colour::plumCaption).tag(52)
      .size(110, 21).at(790.952, 21.3992).anchor(1, 0.5).followXY(),
    label("Text_level", "等级达到%d级", 18, colour::slateText).tag(936)
      .size(116, 21).at(27.8061, 51.7035).anchor(0, 0.5),
    panel("Panel_icons").tag(938).size(400, 70).at(174.3232, 16.2589).touch(),
    image("Image_got", "welfare/welfare_got.png"_frame).tag(935).size(52, 52).at(737.4347, 50.7911).hidden()));

extern constexpr Layout Result{tree};

}  // namespace lyo::fuli::level_award_item
