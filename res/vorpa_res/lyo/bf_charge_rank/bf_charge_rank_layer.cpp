// The top-up ranking, a page of the combined events window. The logic shows the leader's model, title and name on the
// left, fills "list_award" with one awardItem per reward bracket, and writes the time and the player's own standing.
#include "layout_model/describe.h"

namespace lyo::bf_charge_rank::bf_charge_rank_layer {

constexpr Colour firstPlaceGold{246, 208, 0};
// Marks the player's two own figures, rank and amount, as a pair.
constexpr Colour maroon{115, 51, 49};

// The contents run past the panel's width of 320: the role's base reaches 413 and the rank button
// 438. Clipping this panel would cut them off. "Vacant" is the text until a leader's name is
// written.
constexpr auto firstPlace = panel("panel_first_show").size(320, 500).at(0, -2).holds(
  image("Image_17", "kfChargeRank/role_bottom.png"_frame).size(372, 115).at(227, 90).followX(),
  panel("panel_role_model").size(200, 200).at(133, 80).followX().fillOpacity(224),
  panel("panel_ch_model").size(200, 50).at(129, 473).anchor(0.5, 0.5).followX().touch(),
  image("Image_18", "consume_rank/first_bg.png"_frame).size(241, 64).at(230.5, 436).followX().holds(
    label("text_first_name", "虚位以待", 17, firstPlaceGold)  // "vacant"
      .at(120.5, 28).followXY().alignCentre().alignMiddle()),
  button("btn_rank", "main/rank.png"_frame)
    .size(70, 70).at(403, 112).nineSlice(15, 11, 40, 48).titleStyle(14).defaultFont());

// Both figures are anchored on the left and grow to the right. The rank has from 15 to 163 before
// it meets the amount, and the amount has up to about 305, where the button begins.
constexpr auto ownStanding = image("Image_info", "kfChargeRank/rankRollBg.png"_frame)
  .size(429, 120).at(331.5, 71).holds(
  image("Image_2", "common_2/split3.png"_frame).size(290, 2).at(150, 80).followX().nineSlice(243, 0, 253, 2),
  label("text_1_0", "我的排名", 17, colour::ivoryText).at(50, 98).followXY(),
  label("text_my_rank", "未上榜", 24, maroon).at(15, 45).anchor(0, 0.5).followXY(),  // "not ranked"
  label("text_1_0_0", "我的充值额度", 17, colour::ivoryText).at(214.5, 98).followXY(),
  label("text_my_value", "0", 24, maroon).at(163, 45).anchor(0, 0.5).followXY(),
  button("Button_7", "kfChargeRank/btn_charge.png"_frame)
    .size(110, 108).at(360, 60).followY().nineSlice(15, 11, 80, 86).titleStyle(14).defaultFont());

// The compiler joins the two literals into one string without a separator. The text says that
// players are ranked by the unbound ingots they spend during the event and that rewards come by
// mail after it ends.
constexpr std::string_view rules =
  "活动期间，按玩家实际消费元宝（非绑定）进行排行，上榜玩家可获得超值豪华奖励，"
  "活动结束通过邮件形式发放活动奖励，请注意查收。";

// The rules hang down from y 459 over 80, across the upper part of the list, which reaches 470;
// that is why they start hidden. The list begins at 137, just above the own standing, whose top is
// at 131.
constexpr auto eventData = panel("panel_data").size(580, 490).at(360, 0).holds(
  label("text_1", "活动时间：", 17, colour::paleBlueText).at(0, 500).anchor(0, 0.5).followXY(),
  label("text_time", "12:10:00", 17, colour::headingGold).at(77, 500).anchor(0, 0.5).followXY(),
  label("text_act_tip", rules, 17, colour::slateTextTwin).area(580, 80).at(0, 459).anchor(0, 1).followXY().hidden(),
  verticalList("list_award").size(429, 333).at(117, 137).gravity(Gravity::centreX),
  ownStanding);

// The root is the size of a page, 958 by 510, not of the whole canvas. The event data starts at x
// 360 and overlaps the leader's side, and coming second it is drawn over it.
constexpr auto tree = sizedRoot(958, 510).holds(
  panel("panel_main").size(950, 510).touch().holds(firstPlace, eventData));

extern constexpr Layout Result{tree};

}  // namespace lyo::bf_charge_rank::bf_charge_rank_layer
