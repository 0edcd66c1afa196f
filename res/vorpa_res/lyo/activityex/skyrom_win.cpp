// The overlay of a multi-floor activity: a box at the left edge with the floor, the tickets for the next one, the keys
// held and the chests still to win. The logic writes those and "left_time_text", and shows the rules in "Panel_tips".
#include "layout_model/describe.h"

namespace lyo::activityex::skyrom_win {

// Monsters drop tickets and keys; enough tickets lead to the next floor; keys open the silver chest of floor 2 and the
// gold chest of floor 5; tickets and keys are cleared when the activity ends.
constexpr std::string_view rules =
  "1.击杀怪物可获得掉落奖励并有几率获得\n"
  "   下一层门票、钥匙;\n"
  "\n"
  "2.集齐一定数量的下层门票自动传送至下\n"
  "   层;\n"
  "\n"
  "3.第2层、第5层分别有银宝箱和金宝箱，\n"
  "   分别需要消耗银钥匙和金钥匙开启，开\n"
  "   启宝箱可获得丰厚的奖励;\n"
  "\n"
  "4.活动结束门票和钥匙全部清除。";

constexpr auto tipsPopup = panel("Panel_tips").size(452, 366).at(367.5018, 160).followY().hidden().touch()
  .background(picture::dialogBackdrop).nineSlice(149, 104, 98, 76).holds(
  image("Image_13", picture::smallFlower).tag(1141).size(57, 66).at(20, 27),
  image("Image_12", picture::bigFlower).tag(1140).size(191, 112).at(70, 353),
  image("Image_1", picture::titleStrip).size(165, 40).at(226, 346.1364).followX().holds(
    label("text_title", "提示", 24).size(51, 28).at(82.5, 20).followXY()),
  panel("Panel_2").size(412, 288).at(21.0831, 304.2564).anchor(0, 1).touch()
    .background(picture::innerBackdrop).nineSlice(16, 14, 18, 16),
  button("btn_close", picture::closeButton).size(72, 69).at(430, 350).nineSlice(15, 11, 42, 47),
  label("Text_award_title_0", rules, 22, colour::slateText).size(395, 275).at(28.324, 159.6195).anchor(0, 0.5))
  .tagsFrom(34);

constexpr auto captionStrip = panel("Panel_3_0").tag(48).size(236, 36).at(0, 237.1712).anchor(0, 1).touch()
  .background("common_2/activity_bg_2.png"_frame).nineSlice(21, 12, 263, 13).holds(
  label("Text_floor", "", 20).tag(49).at(116.272, 18.1696),
  button("Button_qustion", picture::helpButton).tag(50)
    .size(46, 46).at(218.5522, 17.5262).scale(0.75).nineSlice(15, 11, 15, 23));

// "Tickets and keys are cleared when the activity ends."
constexpr auto noteStrip = panel("Panel_3_0_0").tag(51).size(230, 36).at(118, 41.3326).anchor(0.5, 1).touch()
  .background("common_2/award_bg.png"_frame).nineSlice(54, 12, 190, 77).holds(
  label("Text_123", "门票和钥匙在活动结束清除", 18).tag(52).size(219, 21).at(115, 17.0847).followX());

constexpr auto text(Name name, std::string_view words, Colour colour = {}) {
  return label(name, words, 18, colour).anchor(0, 0.5);
}

constexpr auto infoBox = panel("Panel_8").tag(53).size(236, 202).at(0, 201.2248).anchor(0, 1).touch()
  .background("common_2/info_bg.png"_frame).nineSlice(36, 32, 234, 166).holds(
  text("Text_ticket_name", "2层门票").tag(55).size(67, 21).at(19.21, 183.4412),
  image("Image_3", picture::splitLine).tag(56).size(205, 2).at(117.8377, 160.9996),
  image("Image_3_1", picture::splitLine).tag(58).size(205, 2).at(116.9999, 111.9958),
  text("Text_123_0_0", "金钥匙").tag(59).size(58, 21).at(19.2085, 135.7451),  // "gold key"
  text("Text_123_0_1", "银钥匙").tag(60).size(58, 21).at(131.4649, 135.7495),  // "silver key"
  text("Text_ticket_count", "1/5", colour::lightGreen).tag(64).size(25, 21).at(188.6467, 181.9716),
  text("Text_goad_cout", "0").tag(65).size(13, 21).at(89.1915, 135.7495),  // gold keys held
  text("Text_ying_count", "0").tag(66).size(13, 21).at(194.7655, 135.7495),  // silver keys held
  text("text_gold_box_num", "金宝箱还能获得0个").tag(27).size(157, 21).at(19.21, 91.2873),
  text("text_silver_box_num", "银宝箱还能获得0个").tag(28).size(157, 21).at(19.2094, 65.011));

constexpr auto tree = sizedRoot(1136, 640).holds(
  tipsPopup,
  panel("Panel_left").tag(47).size(236, 250).at(1.455, 461.2).anchor(0, 1).followY().touch().holds(
    captionStrip,
    noteStrip,
    infoBox),
  label("left_time_text", "", 26, {19, 243, 243}).tag(127).at(490.45, 607.9063).anchor(0, 0.5));

extern constexpr Layout Result{tree};

}  // namespace lyo::activityex::skyrom_win
