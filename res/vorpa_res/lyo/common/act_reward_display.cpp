// "Purchase successful": the item bought, the extra rewards that came with it, and an offer to buy another.
// The logic writes "text_item_name" and "text_gold_num", and may hide "panel_again" as a whole.
#include "layout_model/describe.h"

namespace lyo::common::act_reward_display {

constexpr auto frame = siblings(
  image("Image_2", picture::bigFlower).size(191, 112).at(72, 420),
  image("Image_2_0", picture::smallFlower).size(57, 66).at(19, 26),
  image("Image_1", picture::titleStrip).size(165, 40).at(240, 434).anchor(0.5, 1).followXY().holds(
    label("Text_1", "购买成功", 20).size(82, 23).at(82.5, 20).followXY()));

constexpr auto itemBought = image("Image_bg2", picture::innerBackdrop)
  .size(364, 76).at(240, 341).followX().touch().nineSlice(15, 20, 20, 4).holds(
  label("text_item_name", "物品名字", 18, colour::slateText).size(75, 21).at(170, 38).anchor(0, 0.5).followY());

// The scroll area and the panel cover the same box; the logic puts the rewards into one of them.
constexpr auto extraRewards = siblings(
  label("Text_3", "额外赠送奖励", 18, colour::slateText).size(111, 21).at(57.5, 276).anchor(0, 0.5),
  image("Image_bg2_0", picture::innerBackdrop)
    .size(364, 160).at(240, 187).followX().touch().nineSlice(15, 20, 20, 4).holds(
    scrollArea("scroll_reward").size(340, 140).at(182, 80).anchor(0.5, 0.5).followXY().innerSize(340, 140),
    panel("panel_reward").size(340, 140).at(182, 80).anchor(0.5, 0.5).followXY().touch()));

constexpr auto actionButton(Name name, std::string_view caption) {
  return button(name, picture::confirmButton)
    .size(97, 47).nineSlice(15, 11, 67, 25).title(caption, 18, colour::plumCaption);
}

constexpr auto buyAgain = panel("panel_again").size(150, 100).at(140, 0).anchor(0.5, 0).holds(
  actionButton("btn_again", "再买1个").at(75, 56).followX(),
  image("img_gold", picture::ingot).size(32, 32).at(54.1005, 92.563),
  label("text_gold_num", "20", 18, colour::valueBlue).size(23, 21).at(72.9712, 88.8364).anchor(0, 0.5),
  label("text_desc", "再买1个", 16, colour::slateText).size(57, 18).at(75, 30).anchor(0.5, 1).followX());

constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("Panel_4").size(1136, 640).at(568, 320).anchor(0.5, 0.5).followXY().touch().holds(
    panel("panel_root").size(480, 434).at(568, 320).anchor(0.5, 0.5).followXY().touch()
      .background(picture::dialogBackdrop).nineSlice(149, 104, 98, 76).holds(
      frame,
      itemBought,
      extraRewards,
      actionButton("btn_ok", "确认").at(337, 56),
      buyAgain)));

extern constexpr Layout Result{tree};

}  // namespace lyo::common::act_reward_display
