// The secret-treasure hunt. The logic shows one of its two sides, the prize wheel "draw_panel" or the divine-equipment
// exchange "exchange_panel", and fills the wheel's ten slots, the holdings and the records.
#include "layout_model/describe.h"

namespace lyo::GodDevilTreasure::GodDevilTreasure {

// Lays out the treasure window as constants that tree joins at the end. Helpers such as huntCost
// and chest stamp out repeated nodes, which are grouped into the two sides and the parts shown
// over both. The sides cover the same 1136 x 640 area, the hunt shown and the exchange hidden. The
// hunt side is also the later sibling, so changing over means hiding one as well as showing the
// other. The picture huntItem serves both the costs and the holdings, which keeps their icons
// alike.
constexpr Picture huntItem = "GodDevilTreasure/icon.png"_frame;

// ---- The exchange side. Its list takes ExchangeItem rows.

constexpr auto stageTab(Name name, std::string_view caption) {
  // Both tabs start with the unselected picture, so neither stage is marked as chosen here. Their
  // centres at 160 and 370 lie evenly about 265, the middle of the 530 px panel, and leave 11 px
  // between them.
  return button(name, "GodDevilTreasure/btn_unselect_bg.png"_frame).size(199, 47)
    .pressed("GodDevilTreasure/btn_select_bg.png"_frame).nineSlice(15, 11, 169, 25)
    .title(caption, 22, colour::chestnutText);
}

// The list is 505 px wide to take the 500 px rows of ExchangeItem, and its height of 297 shows
// three whole 90 px rows and part of a fourth. It ends at y 392, just below the tabs, which begin
// at 401.5.
constexpr auto exchangeSide = panel("exchange_panel").size(1136, 640).hidden().touch().holds(
  panel("inner_panel").size(530, 470).at(568, 65).anchor(0.5, 0).followX().touch()
    .background("GodDevilTreasure/exchange_bg.png"_frame).nineSlice(172, 155, 179, 160).holds(
    stageTab("btn_stage_1", "三阶").at(160, 425),  // "stage 3"
    stageTab("btn_stage_2", "四阶").at(370, 425),  // "stage 4"
    verticalList("exchange_list_view").size(505, 297).at(18, 95).followX(),
    label("exchange_des", "兑换说明", 18, colour::beigeText).area(450, 50).at(20, 68).anchor(0, 0.5).alignMiddle(),
    image("Image_36", "GodDevilTreasure/tiangongyu.png"_frame).size(30, 30).at(320, 27),
    label("has_exchange_num", "拥有天宫玉：990", 18, colour::beigeText)
      .at(338, 27).anchor(0, 0.5).alignCentre().alignMiddle()));

// ---- The hunt side

// The logic turns the pointer about its anchor, which is the hub of the wheel.
constexpr auto wheel = siblings(
  image("Image_63", "async_ui/GodDevilTreasure/bg_2.png"_file).size(613, 539).at(568, 307).followX(),
  image("pointer", "GodDevilTreasure/pointer.png"_frame).size(194, 218).at(567, 318).anchor(0.5, 0.45).holds(
    image("Image_10", "GodDevilTreasure/text1.png"_frame).size(51, 110).at(97, 98.1)));

constexpr auto huntButton(Name name, std::string_view caption) {
  return button(name, picture::confirmButton)
    .size(97, 47).nineSlice(15, 11, 67, 25).title(caption, 18, colour::plumCaption);
}

// Hunt items owned and needed, ending at their icon.
constexpr auto huntCost(Name count, std::string_view text, Name icon, double x) {
  // The text is anchored at its right edge, so longer counts grow leftwards and never run into the
  // icon. With x = 450 the text ends at 433 and the 30 px icon begins at 435.
  return siblings(
    label(count, text, 18, colour::charcoalText).at(x - 17, 96).anchor(1, 0.5),
    image(icon, huntItem).size(30, 30).at(x, 96));
}

// The buttons stand 150 px apart about the centre, 568, and each cost is given an x 32 px right of
// its button's: 418 and 450, 568 and 600, 718 and 750. The button tags run downwards, 143 to 141,
// while the names count up, so a tag can't be worked out by adding to the first.
constexpr auto hunts = siblings(
  huntButton("btn_buy_1", "寻宝1次").tag(143).at(418, 56),
  huntCost("text_have_1", "【0/1】", "image_item_icon_0", 450).tags(144, 145),
  huntButton("btn_buy_2", "寻宝10次").tag(142).at(568, 56),
  huntCost("text_have_2", "【0/10】", "image_item_icon_0_0", 600).tags(146, 147),
  huntButton("btn_buy_3", "寻宝50次").tag(141).at(718, 56),
  huntCost("text_have_3", "【0/10】", "image_item_icon_0_0_0", 750));

// The two frames must stay first in prizeRing, because "node_10" and "node_5" lie within 3 px of
// their centres and have to be drawn over them.
constexpr auto bigPrizeFrame(Name name) { return image(name, "GodDevilTreasure/bg_1.png"_frame).size(113, 100); }

// Clockwise from the upper left. The big prizes are those at nine and three o'clock.
constexpr auto prizeRing = siblings(
  bigPrizeFrame("image_big_item_bg_1").tag(151).at(390, 319),
  bigPrizeFrame("image_big_item_bg_2").at(738, 319),
  anchorSlot("node_1").at(415, 416),
  anchorSlot("node_2").at(511, 488),
  anchorSlot("node_3").at(616, 488),
  anchorSlot("node_4").at(708, 416),
  anchorSlot("node_5").tag(160).at(736, 316),
  anchorSlot("node_6").tag(158).at(707, 220),
  anchorSlot("node_7").tag(163).at(616, 164),
  anchorSlot("node_8").tag(162).at(511, 164),
  anchorSlot("node_9").tag(161).at(414, 220),
  anchorSlot("node_10").tag(159).at(388, 318));

// The wheel goes first because its 613 x 539 background reaches behind the hunt buttons and the
// prize slots, and would cover them if it came later.
constexpr auto huntSide = panel("draw_panel").size(1136, 640).touch().holds(wheel, hunts, prizeRing);

// ---- Over both sides

constexpr auto timeLeft = image("image_time_bg", "GodDevilTreasure/time_bg.png"_frame)
  .size(308, 52).at(160, 576).hidden().nineSlice(73, 16, 34, 4).holds(
  label("text_time_des", "活动剩余时间：", 16).at(72, 39),
  label("text_time", "88:88:88", 20).at(15, 15).anchor(0, 0.5));

// The x of 173.5 is half the width, which puts the box flush with the left edge of the canvas. In
// both rows the icon ends at 102 and the figure starts at 106, growing to the right. The hidden
// "image_time_bg" occupies the same corner and is drawn earlier, so when shown it lies beneath
// this box.
constexpr auto holdings = image("image_money_bg", "GodDevilTreasure/money_bg.png"_frame)
  .size(347, 77).at(173.5, 574).nineSlice(76, 35, 39, 7).holds(
  label("text_des_0", "拥有：", 18).at(15, 55).anchor(0, 0.5),  // "owned"
  label("text_des_1", "拥有：", 18).at(15, 22).anchor(0, 0.5),
  label("text_have_money", "9999999999", 18).at(106, 55).anchor(0, 0.5),
  label("text_have_item", "9999999999", 18).at(106, 22).anchor(0, 0.5),
  image("image_money_icon", picture::moneyIcon).size(30, 30).at(87, 55),
  image("image_item_icon", huntItem).size(30, 30).at(87, 22));

// The server's records and the player's own share one box; the logic hides those of the other tab.
constexpr auto records = siblings(
  image("Image_14", "GodDevilTreasure/tecord_bg.png"_frame).tag(167).size(250, 447).at(995, 280.5),
  button("allRecordBtn", "GodDevilTreasure/btn_1_normal.png"_frame).size(137, 33).at(925.5, 520)
    .pressed("GodDevilTreasure/btn_1_select.png"_frame).nineSlice(15, 11, 107, 11),
  button("myRecordBtn", "GodDevilTreasure/btn_2_normal.png"_frame).size(139, 33).at(1063.5, 520)
    .pressed("GodDevilTreasure/btn_2_select.png"_frame).nineSlice(15, 11, 109, 11),
  label("allRecordBtnText", "全服记录", 20, colour::beigeText).at(885, 520).anchor(0, 0.5),
  label("myRecordBtnText", "个人记录", 20, colour::beigeText).at(1023, 520).anchor(0, 0.5),
  panel("panel_server_record").size(250, 371).at(870, 125).touch().clip(),
  verticalList("list_my_record").tag(177).size(250, 370).at(870, 125).gravity(Gravity::centreX).itemMargin(10));

constexpr auto chest(int number) {
  return image(numbered("Image_reward_bg", number), "common_/head_slot.png"_frame).size(86, 86).scale(0.8).holds(
    button(numbered("Button_", number), "common_/treasureClose.png"_frame)
      .size(104, 104).at(46.3759, 44.168).nineSlice(15, 11, 74, 82),
    label(numbered("Text_re_", number), "累计10个", 20).size(82, 25).at(47.163, 12.2025).outline(colour::charcoalText));
}

// Chests for accumulated hunts. Parked right of the canvas: the logic must move the block as well as show it.
constexpr auto extraRewards = image("Image_182", "GodDevilTreasure/reward_bg.png"_frame)
  .size(265, 420).at(1334.724, 316.6611).hidden().nineSlice(40, 140, 185, 270).holds(
  label("Text_reward_des_1", "额外奖励", 20, colour::chestnutText).size(82, 23).at(85.2151, 379.5289).anchor(0, 0.5),
  label("Text_reward_des", "累计0个", 20, colour::chestnutText).size(74, 23).at(85.6644, 353.1908).anchor(0, 0.5),
  chest(1).at(80.312, 280.332),
  chest(2).at(180.5814, 280.3321),
  chest(3).at(80.312, 193.1541),
  chest(4).at(180.5813, 193.1541),
  chest(5).at(132.0103, 120.74)).tagsFrom(506);

// Scaled by 0.55, the button covers about 141 px and its lower edge is near y 210, just above the
// caption. The caption is a sibling and not a child, so it keeps its full size but must be moved
// or hidden separately.
constexpr auto warehouseButton = siblings(
  button("btn_ck", "GodDevilTreasure/btn.png"_frame).tag(174)
    .size(256, 256).at(120, 280).scale(0.55).nineSlice(15, 11, 226, 234),
  label("Text_9", "秘宝仓库", 20).at(120, 196).outline(colour::darkGrey));

// A touch on "btn_panel" changes sides. The logic shows the emblem, and writes the caption, of the side it leads to.
constexpr auto sideSwitch = siblings(
  image("Image_2", "GodDevilTreasure/dipan_bg.png"_frame).size(224, 83).at(100, 410).scale(0.7),
  panel("btn_panel").size(100, 100).at(50, 405).touch(),
  button("btn_change").at(120, 455).scale(0.7).hidden().nineSlice(15, 11, 16, 14),
  image("image_equip", "GodDevilTreasure/btn_exchange.png"_frame).size(150, 150).at(100, 455).scale(0.7),
  image("image_mibao", "GodDevilTreasure/btn_mibao.png"_frame).size(150, 150).at(100, 460).scale(0.7).hidden(),
  label("change_txt", "神装兑换", 20).at(158, 482).anchor(0, 0.5).outline(colour::darkGrey),
  label("txt_tiangongyu", "天工玉：500", 20).at(158, 454).anchor(0, 0.5).outline(colour::darkGrey));  // "heavenly jade"

// The two buttons made here are 132 px wide with centres about 93 px apart, so they overlap if
// both are shown where they stand. The second starts hidden; showing it beside the first means
// moving one of them.
constexpr auto packButton(Name name, Picture picture, std::string_view caption) {
  return button(name, picture).size(132, 60).nineSlice(15, 11, 102, 38).title(caption, 20, colour::chestnutText);
}

// Shown from the start: it takes every touch until the logic hides it.
constexpr auto rewardPackPopup = panel("rewardShowView").size(1136, 640).followSize().touch().fillOpacity(61).holds(
  image("Image_bg", picture::dialogBackdrop).size(452, 316).at(568, 321.8421).touch(),
  image("Image_5", picture::headerBar).size(490, 52).at(568, 464.468).followX(),
  image("Image_1", "common_/bg_title_small.png"_frame).size(292, 48).at(567.9684, 456.2609),
  image("Image_the_reward_bg2", picture::translucentBackdrop)
    .size(410, 160).at(568, 334.7117).touch().nineSlice(15, 20, 100, 90),
  packButton("Button_reward_confirm", picture::yellowButton, "去完成").at(565.94, 213),  // "go and complete"
  packButton("Button_reward_close", "common_/btn_red(medium).png"_frame, "再购买一次")  // "buy once more"
    .at(473.1, 213).hidden(),
  label("Text_titile", "累计奖励礼包", 20, colour::charcoalText).size(123, 23).at(568, 459.1902).followX(),
  button("Button_reward_close1", picture::closeButton).tag(588)
    .size(80, 50).at(755.8108, 459.968).nineSlice(15, 11, 42, 47).titleStyle(20, colour::chestnutText)).tagsFrom(579);

// Order decides what covers what. "panel_show_effect" darkens the sides, holdings and records,
// while the close button and the extra rewards come after it and stay bright. The last four
// entries hang from the root, so hiding "panel_main" leaves them as they are. The reward popup
// must remain last to lie over everything else.
constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("panel_main").tag(126).size(1136, 640).touch().holds(
    image("image_bg", "async_ui/GodDevilTreasure/bg_1.png"_file).tag(127).size(1136, 586).at(568, 320).followXY(),
    exchangeSide,
    huntSide,
    image("Image_3", "GodDevilTreasure/effect1.png"_frame).tag(86).size(281, 152).at(136.5, 280),
    timeLeft,
    holdings,
    records,
    panel("panel_show_effect").size(1136, 640).followXY().followSize().hidden().fill(colour::black, 122),
    button("btn_close", "GodDevilTreasure/closeBtn.png"_frame).tag(130)
      .size(52, 52).at(1105, 572).nineSlice(15, 11, 22, 30),
    extraRewards),
  image("image_bg2", "async_ui/GodDevilTreasure/act_bg2.png"_file).size(1136, 263).at(568, 164.5).followXY().hidden(),
  warehouseButton,
  sideSwitch,
  rewardPackPopup);

extern constexpr Layout Result{tree};

}  // namespace lyo::GodDevilTreasure::GodDevilTreasure
