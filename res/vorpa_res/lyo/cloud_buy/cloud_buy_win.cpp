// The cloud purchase, a lottery in which players buy shares of one grand prize. The logic draws that prize at "Node_1"
// and the rewards that every share is sure of at "node_award", writes the figures and fills "list_my_record".
#include "layout_model/describe.h"

namespace lyo::cloud_buy::cloud_buy_win {

// Builds the whole window as compile-time values. Small helpers fix the looks that recur, such as
// captions, figures and the two kinds of button; named groups use them, and "tree" sets the groups
// in "panel_main", from which "Result" is made. Positions count from the lower left corner of the
// holder, so a part moves with the panel or button that holds it. Some names occur more than once,
// so a search by name has to start from the right holder.
constexpr Picture contentBackdrop = "newerChargeActivity/content_bg.png"_frame;

constexpr auto caption(Name name, std::string_view text, int fontSize) {
  return label(name, text, fontSize, colour::darkRedText);
}

// The ends of the picture keep their shape while its middle stretches, so one picture serves
// strips 490 and 240 wide.
constexpr auto captionStrip(Name name) {
  return image(name, "newerChargeActivity/title_bg1.png"_frame).followX().nineSlice(122, 6, 128, 8);
}

// Held by its left edge, so a longer number grows to the right and leaves the caption before it
// alone.
constexpr auto figure(Name name, std::string_view sample) {
  return label(name, sample, 20, colour::valueBlue).anchor(0, 0.5018);
}

// The slice numbers add up to the size: 15 + 32 + 15 = 62 across and 11 + 40 + 11 = 62 upwards.
// Change them together. The caption's negative height puts it under the button: at 91.9 the lower
// edge is 60.9 and the text is centred on 51.7.
constexpr auto popupButton(Name name, Picture face, std::string_view text, double textWidth) {
  return button(name, face).size(62, 62).nineSlice(15, 11, 32, 40).holds(
    caption("text_have_1_0_0_0_0_0", text, 20).size(textWidth, 23).at(30, -9.2).followX());
}

constexpr auto shareButton(Name name, Picture face) {
  return button(name, face).size(222, 80).nineSlice(15, 11, 192, 58).titleStyle(18, colour::plumCaption);
}

// Held by its right edge, the side where the icon stands, so a longer price grows to the left and
// does not run under it.
constexpr auto price(std::string_view sample) {
  return label("text_cost_money", sample, 18, colour::slateText).anchor(1, 0.5);
}

// A constexpr value cannot change, so each button gets its own tagged and placed icon from this
// one.
constexpr auto moneyIcon = image("image_money_icon", picture::moneyIcon).size(30, 30);

// Both prices are named "text_cost_money", so reach each one through its button or by its tag. The
// first price ends at 104.7 and its icon begins at 122.3 - 15 = 107.3; the second pair keeps the
// same gap of 2.6.
constexpr auto shareButtons = siblings(
  shareButton("btn_buy_1", "cloud_buy/buy.png"_frame).tag(143).at(280.8, 79.6).holds(
    price("30").tag(144).size(23, 21).at(104.7, 76.2),
    moneyIcon.tag(145).at(122.3, 80.2)),
  shareButton("btn_buy_2", "cloud_buy/ten_key.png"_frame).tag(142).at(567.3, 79.6).holds(
    price("300").tag(146).size(33, 21).at(114.3, 76.2),
    moneyIcon.tag(147).at(131.9, 79.2)));

constexpr auto grandPrize = siblings(
  image("image_big_item_bg_1", "GodDevilTreasure/bg_1.png"_frame).tag(151).size(113, 100).at(224.3, 455.6),
  anchorSlot("Node_1").tag(201).at(224, 454.6),
  caption("text_have_1_0", "价值：", 20).tag(202).size(50, 23).at(337.4, 419.4).anchor(1, 0.5),  // "value"
  figure("text_show_money", "4888").tag(203).size(46, 23).at(342.1, 417));

// The figures are listed in the reverse order of their captions, and both samples read 36. Match
// them by position: "text_join_num" at 119.4 follows the participants, "text_remain_count" at
// 367.1 the shares left.
constexpr auto guaranteedRewards = panel("panel_show_award").tag(205).size(520, 180).at(162.2, 216.5).touch().holds(
  image("Image_14", contentBackdrop).tag(167)
    .size(520, 180).at(260, 90).followXY().followSize().nineSlice(16, 14, 443, 204),
  captionStrip("Image_1").tag(206).size(490, 20).at(260, 158.1),
  caption("text_have_1_0_0", "开奖时每份云购可保底获得以下一种奖励", 20).tag(204).size(362, 23).at(260, 156).followX(),
  anchorSlot("node_award").tag(208).at(248.7, 94.1),
  caption("text_have_1_0_0_0", "参与人数：", 20).tag(209)  // "participants"
    .size(90, 23).at(62.6, 25.2).anchor(0.4528, 0.4575),
  caption("text_have_1_0_0_0_0", "剩余份数：", 20).tag(211)  // "shares left"
    .size(90, 23).at(310.3, 25.2).anchor(0.4528, 0.4575),
  figure("text_remain_count", "36").tag(212).size(24, 23).at(367.1, 25.2),
  figure("text_join_num", "36").tag(210).size(24, 23).at(119.4, 25.2));

constexpr auto drawTime = siblings(
  image("Image_2", "cloud_buy/tip.png"_frame).tag(213).size(369, 48).at(357.3, 179),
  label("text_open_time", "09:28:58", 23, colour::darkRedText).tag(214).size(87, 26).at(335.7, 175.8).anchor(0, 0.5));

// The list reaches up to 23.6 + 265 = 288.6, and the title strip begins at 301.6. A taller list
// needs a taller panel and a higher strip.
constexpr auto records = panel("panel_record").tag(219).size(260, 330).at(693.4, 195.9).touch()
  .background(contentBackdrop).nineSlice(156, 76, 163, 80).holds(
  captionStrip("Image_1_0").tag(220).size(240, 20).at(132.3, 311.6).holds(
    caption("text_have_1_0_0_1", "云购记录", 20).tag(221).size(83, 23).at(120, 10).followXY()),
  verticalList("list_my_record").tag(177).size(230, 265).at(14.5, 23.6).gravity(Gravity::centreX).itemMargin(2));

// Two lines: "You have bought 10 shares" and "Every day after 18:00 there is no limit on shares".
constexpr auto purchaseNotes = siblings(
  caption("text_have_1_0_0_0_0_0", "你已购买：", 18).size(81, 21).at(737.9, 175.9).anchor(0.4528, 0.4575),
  caption("text_have_1_0_0_0_0_0_0", "每天", 18).size(39, 21).at(718.6, 151.6).anchor(0.4528, 0.4575),
  label("text_buy_time", "18:00", 18, colour::valueBlue).size(44, 21).at(739, 152.4).anchor(0, 0.5),
  caption("text_tips", "后不限制购买份数", 18).size(147, 21).at(852.3, 152.3).anchor(0.4528, 0.4575),
  label("text_buy_count", "10份", 18, colour::valueBlue).size(37, 21).at(785.9, 174.7).anchor(0, 0.4501)).tagsFrom(245);

// The panel starts shown, over the records; the logic hides it and writes "text_desc".
constexpr auto rules = siblings(
  button("btn_rule", "cloud_buy/question.png"_frame).tag(250).size(46, 46).at(947, 525.5).nineSlice(15, 11, 16, 24),
  panel("panel_rule").tag(60).size(250, 250).at(708.7, 247.4).touch().fill(colour::editorBlue, 102).holds(
    image("Image_4", "common_2/tipsbg2.png"_frame).tag(61)
      .size(250, 250).at(125, 125).followXY().followSize().nineSlice(52, 43, 141, 198),
    label("text_have_1_0_0_0_0_0", "【规则说明】", 18, colour::headingGold).tag(62)
      .size(103, 21).at(53, 224).anchor(0.4528, 0.4575),
    label("text_desc", "", 18).tag(63).area(220, 180).at(114.4, 109).anchor(0.4528, 0.4575)));

// Later entries lie over earlier ones, so the background comes first and "rules" must stay after
// "records", whose area its panel overlaps.
constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("panel_main").tag(126).size(1136, 640).touch().holds(
    image("image_bg", "async_ui/cloud_buy/act_bg.png"_file).tag(127).size(1126, 640).at(568, 320).followXY(),
    image("Image_3", "cloud_buy/lucky_award.png"_frame).tag(86).size(244, 61).at(416.6, 472.3),
    popupButton("btn_ck", "cloud_buy/ck_btn.png"_frame, "云购仓库", 83).tags(174, 215).at(919.7, 91.9),  // "warehouse"
    shareButtons,
    grandPrize,
    guaranteedRewards,
    drawTime,
    popupButton("btn_last_award", "cloud_buy/award_btn.png"_frame, "上期奖励", 82).tags(216, 217).at(823.9, 92.1),
    button("btn_close", "cloud_buy/close.png"_frame).tag(130).size(57, 83).at(1104.4, 525.2).nineSlice(15, 11, 27, 61),
    records,
    purchaseNotes,
    rules));

// A constexpr variable is private to its source file by default; "extern" lets other files link to
// this one.
extern constexpr Layout Result{tree};

}  // namespace lyo::cloud_buy::cloud_buy_win
