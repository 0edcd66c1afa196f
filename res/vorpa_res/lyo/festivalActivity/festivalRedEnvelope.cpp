// The red-envelope page: three kinds of envelope that a top-up lets the player hand out, and the wall of those handed
// out. The logic writes "timeLabel" and the three counts, and fills "redEnvelopeList" with redEnvelopeListItem rows.
#include "layout_model/describe.h"

namespace lyo::festivalActivity::festivalRedEnvelope {

// Splits the page into a panel for handing out envelopes and a panel for the wall. Each small
// helper fixes the look of one part of a card, and the card group places three of each, in columns
// near x 100, 316 and 529. A card therefore exists only as parts that line up, and moving one
// means changing every part in its column. Both panels hang from their top left corners, while
// their children count from the bottom.
constexpr auto creamLabel(Name name, std::string_view text, int fontSize) {
  return label(name, text, fontSize, colour::creamText);
}

// Covers y 166 to 404. The envelope's name, the condition and the amount lie on it; the button and
// the unsent count come below it.
constexpr auto cardBackdrop(Name name, double x) {
  return image(name, "async_ui/festivalActivity/redBgs.png"_file).size(168, 238).at(x, 285);
}

// The height is fixed so that the three names line up, although they are created in two places:
// the first with the cards, the other two straight in "left_container".
constexpr auto envelopeName(Name name, std::string_view text, double x) {
  return creamLabel(name, text, 20).at(x, 368).alignCentre();
}

// The first half of a sentence that the money icon and the amount on the line below complete.
constexpr auto condition(Name name) {
  return creamLabel(name, "单笔充值达到", 16).alignCentre();  // "a single top-up reaches"
}

// The buttons look and read alike, so only the name or tag tells which envelope is meant. The tags
// are 370, 466 and 467, so the envelope's number cannot be had by subtracting a base.
constexpr auto handOutButton(Name name, double x) {
  return button(name, "common_/btn_yellow(small).png"_frame)
    .size(118, 56).at(x, 135.9).nineSlice(15, 11, 88, 34).title("派红包", 20, colour::chestnutText);
}

constexpr auto moneyIcon(Name name) { return sprite(name, picture::moneyIcon).size(30, 30); }

// Placed by its right edge, so a longer amount grows left towards the money icon. From the icon's
// edge there are about 34 units on the first card (92.4 to 126.4) and 41 on the others.
constexpr auto amount(Name name, std::string_view text) {
  return creamLabel(name, text, 16).anchor(1, 0).alignRight().alignMiddle();
}

// Lies behind both the caption and the count: on the first card it covers x 42 to 152, with the
// two centred near 83 and 129.
constexpr auto unsentUnderlay(Name name) {
  return image(name, "common_/coin_black_bg.png"_frame).size(110, 30).nineSlice(34, 7, 38, 10);
}

// Centred, so the number stays in its place on the underlay when its digits change.
constexpr auto unsentCount(Name name) { return label(name, "10", 16, colour::lightGreen).alignCentre(); }

constexpr auto unsentCaption(Name name) { return creamLabel(name, "待发送：", 16); }

// The three cards have no nodes of their own: like parts of all three are created together.
constexpr auto cards = siblings(
  cardBackdrop("redBg_1", 100).tag(166),
  cardBackdrop("redBg_2", 316.6).tag(262),
  cardBackdrop("redBg_3", 529.4).tag(291),
  envelopeName("name_1", "吉祥包", 98).tag(406),  // "lucky envelope"
  condition("desc_1").tag(367).at(100.4, 215.8),
  condition("desc_2").tag(368).at(315, 215),
  condition("desc_3").tag(369).at(528.5, 215),
  handOutButton("btn_1", 97.7).tag(370),
  handOutButton("btn_2", 315).tag(466),
  handOutButton("btn_3", 528.9).tag(467),
  moneyIcon("moneyIcon_1").tag(662).at(77.4, 191),
  moneyIcon("moneyIcon_2").tag(663).at(292.8, 190.2),
  moneyIcon("moneyIcon_3").tag(664).at(505.3, 190.7),
  unsentUnderlay("Image_bgSend1").tag(105).at(97.1, 88.1),
  unsentUnderlay("Image_bgSend2").tag(106).at(315.1, 87.9),
  unsentUnderlay("Image_bgSend3").tag(107).at(528.6, 86.8),
  amount("moneyTxt_1", "980").tag(665).at(126.4, 180.4),
  amount("moneyTxt_2", "1980").tag(666).at(348.7, 180.5),
  amount("moneyTxt_3", "6480").tag(667).at(561.4, 180.7),
  unsentCount("count_1").tag(671).at(129.5, 87.7),
  unsentCount("count_2").tag(672).at(347.7, 88.3),
  unsentCount("count_3").tag(673).at(558.5, 87.1),
  unsentCaption("Text_54").tag(668).at(83.4, 86.3).anchor(0.5094, 0.458),
  unsentCaption("Text_54_0").tag(669).at(513.8, 87).anchor(0.5288, 0.4558),  // the third card's
  unsentCaption("Text_54_1").tag(670).at(302, 87.2).anchor(0.5094, 0.458));

// "The number you can hand out resets at 24:00".
constexpr auto resetNote = creamLabel("Text_111", "可发数量将在24点后重置，请各位土豪及时发放", 18).tag(1520)
  .area(500, 23).at(41.3, 46.2).anchor(0, 1).alignCentre();

// The leading spaces bring the later lines under the text that follows the five-character heading,
// about 80 units at font size 16, so they depend on the font's space width. Three lines need at
// least 48 of the label's 55 units; a fourth would not fit.
constexpr std::string_view ruleText =
  "活动规则：活动期间单笔充值达到指定额度即可为全服玩家发红包！\n"
  "                    每个红包可抢的数量不同，红包越大可抢数量越多。\n"
  "                    自己发的红包，自己也可以领取！";

// The top-up button carries its words in a child label, not in its title: four characters of 24
// need 96 units, so the area of 70 by 55 breaks them into two lines.
constexpr auto header = siblings(
  label("ruleTxt", ruleText, 16).tag(78).area(484, 55).at(6.6, 436.4).anchor(0, 0),
  label("timeLabel", "05:00:00", 16, colour::lightGreen).tag(80).area(184, 18).at(329.5, 502.1).anchor(0, 0),
  label("time", "活动剩余时间：", 16).tag(79).area(114, 18).at(220.5, 502.1).anchor(0, 0),
  button("btn_recharge", "common_/btn_purple.png"_frame).tag(81)
    .size(97, 104).at(555, 468).nineSlice(15, 11, 67, 82).titleStyle(24, colour::creamText).holds(
    creamLabel("rewTitle_0", "前往充值", 24).tag(82).area(70, 55).at(45.1, 56.5).alignCentre()));

// The top edge is at 620.9 and the height 630, so the bottom lies at -9.1, and a child at y 88
// appears at about 79 on the root. "name_1_0" and "name_1_1" belong to the second and third card,
// as their x of 316 and 530 shows.
constexpr auto handOut = panel("left_container").tag(137).size(600, 630).at(1.5, 620.9).anchor(0, 1).touch().holds(
  cards,
  resetNote,
  header,
  envelopeName("name_1_0", "如意包", 316).tag(407),  // "wish envelope"
  envelopeName("name_1_1", "富贵包", 530).tag(408));  // "riches envelope"

constexpr auto ornament(Name name) { return image(name, "common_/common_split_1.png"_frame).size(94, 12); }

// Going down come the heading at 516.6, the note from 494.5 to 471.5, and the list from 462 to 22,
// all on a backdrop that ends at 17.1. The ornament is drawn for the left side, and the right one
// is flipped to mirror it.
constexpr auto wall = panel("right_container").tag(674).size(480, 630).at(620.9, 618.5).anchor(0, 1).touch().holds(
  image("Image_53_0", picture::innerBackdrop).tag(1521)
    .size(320, 520).at(8, 537.1).anchor(0, 1).tint(colour::black).nineSlice(16, 8, 18, 26),
  ornament("Image_line1").tag(109).at(52.4, 517.4),
  ornament("Image_line2").tag(110).at(275.2, 517.5).flipX(),
  verticalList("redEnvelopeList").tag(1551).size(310, 440).at(12.7, 462).anchor(0, 1).gravity(Gravity::centreX),
  creamLabel("rewTitle", "红包墙", 20).tag(263).at(163.2, 516.6).alignCentre(),
  creamLabel("Text_112", "红包每日24点截至领取", 18).tag(264)  // "can be claimed until 24:00 each day"
    .area(320, 23).at(9.9, 494.5).anchor(0, 1).alignCentre());

// The left panel ends at 1.5 + 600 = 601.5 and the wall starts at 620.9, so widening the first by
// more than 19 units makes the two touch areas overlap.
constexpr auto tree = sizedRoot(1136, 640).holds(handOut, wall);

extern constexpr Layout Result{tree};

}  // namespace lyo::festivalActivity::festivalRedEnvelope
