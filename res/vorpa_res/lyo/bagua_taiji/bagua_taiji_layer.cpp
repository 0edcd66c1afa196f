// The eight-trigram divination, a page of the combined events window. The logic turns the wheel's four rings under
// "image_select", writes the costs and "text_time", and fills "list_award" with award_item rows.
#include "layout_model/describe.h"

namespace lyo::bagua_taiji::bagua_taiji_layer {

// Every ring is centred on (232, 232), the middle of the 464-unit wheel panel, and anchored at its
// own centre. It thus turns in place, and the picture rings stay aligned with the award rings of
// the same diameter.
constexpr auto ring(Name name, double diameter) {
  return panel(name).size(diameter, diameter).at(232, 232).anchor(0.5, 0.5).followXY();
}

// Created first, so that the prizes and trigrams lie over the pictures. The tags of the wheel's
// parts follow on from one another: these five widgets take 723 to 727 and the inner ring begins
// at 728, so adding one here would collide with the next group.
constexpr auto wheelArt = siblings(
  ring("panel_big_rotate", 464).skew(0, 0.0026).holds(
    image("image_rotate_bg", "async_ui/bagua_taiji/big.png"_file).size(464, 464).at(232, 234).followXY()),
  ring("panel_small_rotate", 196).skew(0, 0.0026).holds(
    image("Image_7", "baguai_taiji/small.png"_frame).size(196, 196).at(98, 98).followXY()),
  image("image_select", "baguai_taiji/select.png"_frame).size(165, 219).at(232.4, 372.3)).tagsFrom(723);

constexpr auto trigram(Name name, Picture sign) { return image(name, sign).size(35, 40); }
// The anchor is slightly off centre, and it is the point that is both placed and turned about;
// changing it shifts the sign in its ring. The fourth member sets its own anchor instead.
constexpr auto innerTrigram(Name name, Picture sign) { return trigram(name, sign).anchor(0.5592, 0.5141); }

// Both rings run clockwise from the top, and each member is turned so that it stands upright under the selector.
constexpr auto innerRing = ring("panel_award_rotate_2", 196).holds(
  innerTrigram("Image_43", "baguai_taiji/2_1.png"_frame).at(99.9, 160.9),
  innerTrigram("Image_43_0", "baguai_taiji/2_2.png"_frame).at(146.7, 143).rotate(45),
  innerTrigram("Image_43_0_0", "baguai_taiji/2_3.png"_frame).at(161.1, 97.3).rotate(90),
  innerTrigram("Image_43_0_0_0", "baguai_taiji/2_4.png"_frame).at(146.4, 53.3).anchor(0.4287, 0.5946).rotate(135),
  innerTrigram("Image_43_0_0_0_0", "baguai_taiji/2_5.png"_frame).at(95.1, 35.3).rotate(180),
  innerTrigram("Image_43_0_0_0_0_0", "baguai_taiji/2_6.png"_frame).at(49.4, 53.5).rotate(225),
  innerTrigram("Image_43_0_0_0_0_0_0", "baguai_taiji/2_7.png"_frame).at(31.7, 101.8).rotate(270),
  innerTrigram("Image_43_0_0_0_0_0_0_0", "baguai_taiji/2_8.png"_frame).at(51.9, 146.1).rotate(315)).tagsFrom(728);

// Both positions are in the outer ring's own coordinates, whose centre is (232, 232).
struct Spoke {
  int number;
  Vec2 prizeAt;
  Vec2 trigramAt;
  Picture sign;
  Name trigramName;
};

// The prizes lie about 130 to 135 units from the centre and the trigrams about 170 to 174. For
// spoke 1 that is 367 - 232 = 135 and 406.1 - 232 = 174.1. The trigram names are those of the
// inner ring as well, so look them up from the ring's panel.
constexpr Spoke spokes[] = {
  {1, {231.5, 367}, {231.7, 406.1}, "baguai_taiji/1_1.png"_frame, "Image_43"},
  {2, {328.4, 327}, {354.6, 353.6}, "baguai_taiji/1_2.png"_frame, "Image_43_0"},
  {3, {365.2, 230.8}, {403.3, 231}, "baguai_taiji/1_3.png"_frame, "Image_43_0_0"},
  {4, {323.3, 138.1}, {351.2, 111.3}, "baguai_taiji/1_4.png"_frame, "Image_43_0_0_0"},
  {5, {232.9, 100.7}, {233.5, 61.6}, "baguai_taiji/1_5.png"_frame, "Image_43_0_0_0_0"},
  {6, {138.8, 139.2}, {110, 111.2}, "baguai_taiji/1_6.png"_frame, "Image_43_0_0_0_0_0"},
  {7, {102.6, 230.3}, {60.5, 229.3}, "baguai_taiji/1_7.png"_frame, "Image_43_0_0_0_0_0_0"},
  {8, {137.3, 325.3}, {109.2, 354}, "baguai_taiji/1_8.png"_frame, "Image_43_0_0_0_0_0_0_0"}};

constexpr auto prizeAndTrigram(const Spoke& spoke) {
  // Eight spokes of 45 degrees fill the circle: spoke 1 gets 0, spoke 3 gets 90 and spoke 8 gets
  // 315. The positions come from the table and not from this angle, so a spoke's number and its
  // coordinates must be changed together.
  const int angle = 45 * (spoke.number - 1);
  // The slot is turned too, so a prize hung on it comes upright together with its trigram when the
  // ring brings that spoke to the top.
  return siblings(
    anchorSlot(numbered("node_", spoke.number)).at(spoke.prizeAt).rotate(angle),
    trigram(spoke.trigramName, spoke.sign).at(spoke.trigramAt).rotate(angle));
}

// The ring and its sixteen children take the tags 737 to 753, right up to the first button's 754.
constexpr auto outerRing = ring("panel_award_rotate_1", 464).holds(each(spokes, prizeAndTrigram)).tagsFrom(737);

constexpr auto divineButton(Name name, std::string_view caption) {
  return button(name, picture::confirmButton)
    .size(97, 47).nineSlice(15, 11, 67, 25).title(caption, 18, colour::plumCaption);
}

// Listed from right to left, so the lowest tag belongs to "btn_get_3". The number in the name
// pairs each button with the cost box of the same number above it.
constexpr auto divineButtons = siblings(
  divineButton("btn_get_3", "占卦50次").at(369.6, -28.3).scale(1.0298, 1),
  divineButton("btn_get_2", "占卦10次").at(232.2, -28.7),
  divineButton("btn_get_1", "占卦1次").at(88.7, -28.1)).tagsFrom(754);

// The text is centred at textX, with the icon to its right. The starting text covers about 8 to
// 119 and the first box's icon begins at 99.4, so words this long overlap a visible icon.
constexpr auto costBox(Name name, Vec2 iconAt, double textX) {
  return image(name, "common_/black_alpha2.png.png"_frame).size(135, 30).nineSlice(43, 12, 62, 14).holds(
    image("image_money_icon", picture::moneyIcon).size(30, 30).at(iconAt),
    label("text_money_text", "今日首次免费", 18, colour::paleBlueText)  // "first one free today"
      .size(111, 21).at(textX, 15).followXY());
}

// The tags of each box are for the box, its icon and its text. The icons have a separate run, 958
// to 960, so these groups cannot be numbered with tagsFrom.
constexpr auto costBoxes = siblings(
  costBox("image_money_1", {114.4, 16.9}, 63.5).tags(757, 958, 758).at(92.4, 12.8),
  costBox("image_money_2", {111.1, 16.8}, 63.5).tags(759, 959, 760).at(235.9, 12.6),
  costBox("image_money_3", {103.3, 15.5}, 65.5).tags(761, 960, 762).at(372.2, 12.3));

// It tells players that turning the wheel gives the reward of the trigram drawn, and that
// collecting certain numbers of trigrams earns larger gifts.
constexpr std::string_view ruleText =
  "活动说明：活动期间，转动八卦，抽中的卦象即可获得改卦象内的奖励，而且根据不同的卦象的数量，可以获得指定超级大礼！";

// The rules wrap within 435 units and hang from 453.7, while the picture below reaches up to 381.
// That leaves room for three lines of about 21 units; a fourth would run into it. The list is 420
// wide, exactly one award_item row, and its 330 units show about three and a half rows of 94.
constexpr auto rulesAndRewards = panel("panel_data").size(464, 490).at(711.6, 249.2).anchor(0.5, 0.5).holds(
  label("text_1", "活动剩余时间：", 18, colour::paleBlueText).size(117, 21).at(84.4, 473.7).followXY(),
  label("text_time", "12:10:00", 18, colour::headingGold).size(65, 21).at(149.2, 472.9).anchor(0, 0.5).followXY(),
  label("text_tip", ruleText, 18, colour::paleBlueText).area(435, 150).at(27.6, 453.7).anchor(0, 1).followXY(),
  image("Image_104", "baguai_taiji/tip.png"_frame).size(384, 32).at(222.8, 365),
  verticalList("list_award").size(420, 330).at(30.7, 12.5).gravity(Gravity::centreX)).tagsFrom(763);

// The caption is a separate label beside the box and not part of it, so both must be hidden or
// moved together.
constexpr auto skipAnimation = siblings(
  checkBox("check_box_btn", picture::checkBox, picture::tick).tag(956).size(28, 28).at(14.3, 495.3),
  label("check_box_text", "跳过动画", 18, colour::offWhiteText).tag(957).size(75, 21).at(32.2, 494.4).anchor(0, 0.5));

// The wheel panel is anchored at its centre, so its lower edge is at 283 - 232 = 51. The
// divination buttons, at about -28 within it, therefore still lie some 23 units above the bottom
// of the page.
constexpr auto tree = sizedRoot(950, 510).holds(
  panel("panel_main").tag(721).size(950, 510).touch().holds(
    panel("panel_lottery").tag(722).size(464, 464).at(238.9, 283).anchor(0.5, 0.5).holds(
      wheelArt,
      innerRing,
      outerRing,
      divineButtons,
      costBoxes),
    rulesAndRewards,
    skipAnimation,
    anchorSlot("Node_1").tag(71).at(239.3, 284.9),
    anchorSlot("Node_2").tag(70).at(691.8, 157.8)));

extern constexpr Layout Result{tree};

}  // namespace lyo::bagua_taiji::bagua_taiji_layer
