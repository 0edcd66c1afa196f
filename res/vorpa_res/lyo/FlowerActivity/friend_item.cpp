// One friend who can be invited to give flowers. The logic sets the portrait, "Image_icon", and "Text_name", and may
// show the level badge.
#include "layout_model/describe.h"

namespace lyo::FlowerActivity::friend_item {

constexpr auto tree = bareRoot().holds(
  panel("Panel_1").size(454, 90).touch()
    .background("common_2/common2_item_bg.png"_frame).nineSlice(103, 31, 62, 28).holds(
    image("Image_icon_0", "common_/head_slot.png"_frame).size(86, 86).at(50, 44.667).scale(0.9).followY(),
    image("Image_icon", "vorpa_res/icon/head/icon_head_1.png"_file).size(72, 72).at(48, 48).scale(0.9).followY(),
    image("Image_level", "common_/level_bg.png"_frame).size(40, 38).at(79, 27).hidden().holds(
      label("Text_level", "99", 20, colour::creamText).size(24, 23).at(18.0298, 16.7223)),
    label("Text_name", "玩家名字", 18, colour::slateText).size(75, 21).at(95.2241, 59.0549).anchor(0, 0.5).followY(),
    label("Text_name_0", "邀请好友送花", 16, colour::slateText)  // "invite friends to give flowers"
      .size(99, 18).at(91.7956, 33.1449).anchor(0, 0.5).followY(),
    button("Button_invite", picture::confirmButton)
      .size(97, 47).at(383, 48.51).followY().nineSlice(15, 11, 67, 25).title("邀请", 20, colour::plumCaption))
    .tagsFrom(83));

extern constexpr Layout Result{tree};

}  // namespace lyo::FlowerActivity::friend_item
