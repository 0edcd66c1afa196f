// The spending ranking, a page of the combined events window. The logic shows the leader's model, title, name and
// fighting power on the left, fills "list_award" with one award_item per reward bracket, and writes the time and the
// player's own standing.
#include "layout_model/describe.h"

namespace lyo::consume_rank::consume_rank_layer {

// Sets two panels side by side: the leader's from x = 33 to 353, and the event's data from 376 on.
// "tree" joins them and "Result" is made from it. The text "vacant", which says that the place is
// still open, stands for both the leader's name and fighting power until they are written.
constexpr std::string_view vacant = "虚位以待";
constexpr Colour firstPlaceGold{246, 208, 0};

// The anchor is left to the caller, since the power's caption and value are held by opposite
// edges.
constexpr auto plateText(Name name, std::string_view text, Colour colour) {
  return label(name, text, 17, colour).followXY().alignCentre().alignMiddle();
}

// The caption ends at 72 and the value starts at 74, so each grows away from the other.
constexpr auto firstPlace = panel("panel_first_show").size(320, 500).at(33, 6).holds(
  image("Image_19", "common_2/fight_bg.png"_frame).size(171, 23).at(160, 16).followX().holds(
    plateText("text_first_value", vacant, colour::ivoryText).at(74, 11.5).anchor(0, 0.5),
    plateText("text_tip", "战力：", colour::ivoryText).at(72, 11.5).anchor(1, 0.5)),  // "fighting power"
  image("Image_18", "common_2/name_bg.png"_frame).size(166, 29).at(160, 43).followX().holds(
    plateText("text_first_name", vacant, firstPlaceGold).at(83, 14.5)),
  image("Image_17", "openserver_rank/show.png"_frame).size(300, 195).at(160, 140.5).followX(),
  panel("panel_role_model").size(200, 200).at(62, 97).followX().touch().fillOpacity(224),
  panel("panel_ch_model").size(200, 50).at(156, 473).anchor(0.5, 0.5).followX().touch(),
  button("btn_rank", "mainpanel/icon/icon_consume_rank.png"_frame)
    .size(70, 70).at(306, 35).nineSlice(15, 11, 40, 48).titleStyle(14).defaultFont());

// The amount grows to the right from 314, and the icon begins at 410 - 15 = 395, which leaves 81
// for the digits.
constexpr auto ownStanding = siblings(
  label("text_1_0", "我的排行：", 17, colour::paleBlueText).at(0, 399).anchor(0, 0.5).followXY(),
  label("text_my_rank", "未上榜", 17, colour::ochreText).at(77, 399).anchor(0, 0.5).followXY(),  // "not ranked"
  label("text_1_0_0", "消费金额：", 17, colour::paleBlueText).at(237, 399).anchor(0, 0.5).followXY(),
  label("text_my_value", "99999", 17, colour::headingGold).at(314, 399).anchor(0, 0.5).followXY(),
  image("image_money_type", picture::moneyIcon).size(30, 30).at(410, 399));

// Tells players that they are ranked by the ingots they spend during the event, and that rewards
// come by mail.
constexpr std::string_view rules =
  "活动期间，按玩家实际消费元宝金额进行排行，可获得超高额度的专属奖励！活动奖励将通过邮件形式发放";

// The rules hang from y = 459 and their box reaches down to 379, past the player's standing at
// 399, so keep the text to about two lines. The list's top is also 19 + 360 = 379, just under the
// dividing line.
constexpr auto eventData = panel("panel_data").size(580, 490).at(376, 0).holds(
  label("text_1", "活动时间：", 17, colour::paleBlueText).at(0, 474).anchor(0, 0.5).followXY(),
  label("text_time", "12:10:00", 17, colour::headingGold).at(77, 474).anchor(0, 0.5).followXY(),
  label("text_act_tip", rules, 17, colour::slateTextTwin).area(580, 80).at(0, 459).anchor(0, 1).followXY(),
  verticalList("list_award").size(580, 360).at(0, 19).gravity(Gravity::centreX),
  ownStanding,
  image("Image_2", "common_2/split3.png"_frame).size(580, 2).at(290, 383).nineSlice(243, 0, 253, 2));

// The page's 958 by 510 fits "Panel_right" of the events window, which is 962 by 510.
constexpr auto tree = sizedRoot(958, 510).holds(
  panel("panel_main").size(950, 510).touch().holds(firstPlace, eventData));

extern constexpr Layout Result{tree};

}  // namespace lyo::consume_rank::consume_rank_layer
