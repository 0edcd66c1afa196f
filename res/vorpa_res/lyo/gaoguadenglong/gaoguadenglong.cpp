// The lantern hanging event: five lanterns with how many of each the player owns, buttons to open one or ten, and the
// lucky-bag exchange. The logic writes the period, counts and costs, and fills "ListView_item" with denglongItem rows.
#include "layout_model/describe.h"

namespace lyo::gaoguadenglong::gaoguadenglong {

constexpr Colour rustText{145, 40, 13};

// Two characters, one above the other. The caller adds the position and any tilt, which differ
// from lantern to lantern.
constexpr auto motto(std::string_view text) { return label("Text_denglongName", text, 16).size(19, 36); }

// Reads "owned", the count and a counting word.
constexpr auto ownedPlate(int number, Vec2 captionAt, Vec2 countAt, Vec2 wordAt) {
  // Only the count and the word after it carry the lantern's number in their names; the other
  // names repeat on each plate. On lantern 1 the caption ends at 42.3 and the word starts at 54.3,
  // which leaves 12 for a sample digit 8 wide. The count is centred, so a wider number spreads
  // both ways.
  return image("Image_47", "gaoguadenglong/have.png"_frame).size(75, 27).nineSlice(25, 8, 25, 11).holds(
    label("Text_19", "拥有", 16, colour::creamText).size(35, 18).at(captionAt),
    label(numbered("Text_denglong_count", number), "1", 16, colour::slateText).size(8, 18).at(countAt),
    label(numbered("Text_denglong_des", number), "个", 16, colour::creamText).size(19, 18).at(wordAt));
}

constexpr auto lantern(int number, Vec2 centre, double pictureY, const auto& name, const auto& plate) {
  // The motto and the plate are children of the picture, not of the panel, so both move with it
  // when pictureY changes. The plates have a negative y and therefore hang below the picture: on
  // lantern 1 its lower edge is at 10.3, which puts the plate's centre at about -10.1 in the
  // panel.
  return panel(numbered("Panel_denglong", number)).size(115, 120).at(centre).anchor(0.5, 0.5).touch().holds(
    image(numbered("Image_denglong", number), "async_ui/gaoguadenglong/denglong_bg.png"_file)
      .size(107, 109).at(57.5, pictureY).followXY().holds(name, plate));
}

// The seven tags follow the tree: panel, picture, motto, plate, then the plate's caption, count
// and word. Centres are 111 to 119 apart for panels 115 wide, so some touch areas meet or overlap
// slightly at the sides.
constexpr auto lanterns = siblings(
  lantern(1, {146.2, 354.1}, 64.8,
    motto("和\n谐").at(58.6, 35.4).skew(5.0943, 5.094),  // "harmony"
    ownedPlate(1, {24.8, 14.4}, {48.3, 13.8}, {63.8, 14.4}).at(51.5, -20.4)).tags(549, 460, 198, 545, 546, 547, 548),
  lantern(2, {265.1, 393.4}, 63.3,
    motto("富\n强").at(55.7, 37.1),  // "prosperity"
    ownedPlate(2, {20.6, 11.4}, {44.9, 11.5}, {61, 11.4}).at(52.9, -18.7)).tags(556, 557, 199, 559, 560, 561, 562),
  lantern(3, {380, 348.4}, 65.3,
    motto("敬\n业").size(20, 36).at(57.7, 39.8).rotate(1.7446),  // "dedication"
    ownedPlate(3, {19.5, 12.6}, {42.5, 12.2}, {61, 12.6}).at(57.9, -17.8)).tags(576, 577, 200, 579, 580, 581, 582),
  lantern(4, {491.3, 402}, 57.7,
    motto("友\n善").at(52.8, 38.8).skew(1.7444, 1.7446),  // "friendliness"
    ownedPlate(4, {23.5, 13.2}, {46.3, 13.8}, {64.7, 13.2}).at(48.5, -18.6)).tags(583, 584, 201, 586, 587, 588, 589),
  lantern(5, {602.9, 369.2}, 60.3,
    motto("爱\n国").at(54.3, 37.1).skew(1.7444, 1.7446),  // "patriotism"
    ownedPlate(5, {19.9, 13.9}, {46.1, 13.2}, {64.6, 13.6}).at(52.9, -19.2)).tags(590, 591, 202, 593, 594, 595, 596));

// The hint is anchored at its right edge, so a longer text grows left, away from the exchange
// panel. The other two are anchored at the left and grow right: the period now ends at 432.1 and
// the next label starts at 488.1, so a longer period has 56 to spare.
constexpr auto notes = siblings(
  label("text_activity_des", "点击福袋可查看获取途径", 16, rustText).tag(190)  // "tap a lucky bag to see its sources"
    .size(179, 18).at(652, 257.3).anchor(1, 0.5),
  label("text_activity_time", "活动时间：2017年12月12日~2017年12月20日", 18, rustText).tag(87)
    .size(349, 21).at(83.1, 518.9).anchor(0, 0.5),
  label("text_shilian_des_1", "剩余免费次数: ", 18, rustText).tag(194)  // "free opens left", before "text_cishu"
    .size(115, 21).at(488.1, 519.1).anchor(0, 0.5));

// The picture stands beside the strip, not on it: it ends at 143.9 and the strip starts at 169.
constexpr auto rareRewards = siblings(
  image("Image_reward_bg", "gaoguadenglong/xiyouBg.png"_frame).tag(191)
    .size(503, 70).at(420.5, 202.5).nineSlice(15, 15, 3, 1),
  image("Image_awardBg", "async_ui/gaoguadenglong/xiyou.png"_file).tag(351).size(57, 61).at(115.4, 202.7));

// The amount is drawn with digit pictures in cells of 28 by 26, so "188" is 84 wide, or 71.4 after
// scaling. It can show only characters that the digit picture contains.
constexpr auto advert = image("Image_guanggao", "async_ui/gaoguadenglong/guanggao.png"_file).tag(193)
  .size(338, 80).at(193.3, 101.7).holds(
  digitLabel("AtlasLabel_money", "188", "vorpa_res/ui/fonteffect/fudaiNum.png"_file, 28, 26).tag(73)
    .at(115.9, 62.3).scale(0.85));

constexpr auto titleOrnament(Name name) { return image(name, "gaoguadenglong/duihuanTitle.png"_frame).size(86, 19); }

// The list hangs from its top left corner, from 422.2 down to 12.2. Its rows are 328 wide in a
// width of 340, so centring leaves 6 on each side, and with rows 85 tall fewer than five are in
// view at once.
constexpr auto exchange = panel("Panel_rightContent").tag(196).size(370, 470).at(742.6, 50.9).touch().holds(
  image("Image_rightContentBg", "gaoguadenglong/duiBg.png"_frame).tag(197)
    .size(352, 455).at(185, 236.9).followX().nineSlice(11, 11, 12, 12),
  label("Text_duihuanTitle", "福袋兑换", 22, {255, 236, 32}).tag(204).size(91, 25).at(143.2, 437.1).anchor(0, 0.5),
  titleOrnament("Image_5").tag(205).at(106.3, 437.7),
  titleOrnament("Image_5_0").tag(195).at(271.1, 437.3).flipX(),
  verticalList("ListView_item").tag(206).size(340, 410).at(15.9, 422.2).anchor(0, 1).gravity(Gravity::centreX));

constexpr auto openButton(Name name, std::string_view caption) {
  return button(name, "common_2/btn_08.png"_frame)
    .size(150, 50).nineSlice(15, 11, 62, 28).title(caption, 20, colour::bronzeCaption);
}

// Anchored at the left, so a longer price grows away from the currency icon. On the first button
// the icon ends at 72.2 and the price starts at 75.1.
constexpr auto cost(Name name, std::string_view text) {
  return label(name, text, 16, colour::slateText).anchor(0, 0.5);
}

constexpr auto currency(Name name) { return image(name, "common_2/yuanbao.png"_frame).size(32, 32); }

// Says how many lucky bags come as a gift.
constexpr auto giftLine(Name name, std::string_view text) {
  return label(name, text, 16, rustText).size(99, 18).anchor(0, 0.5);
}

// The price, icon and gift line are children of their button and move with it, though they lie
// outside its face: a y near 58 is above the button's height of 50, and a negative y is below its
// lower edge.
constexpr auto openButtons = siblings(
  openButton("Button_guadeng1", "开启一个").tag(196).at(448, 103.9).holds(
    cost("text_guadeng1_xiaohao", "免费").tag(197).size(35, 18).at(75.1, 58.1),  // "free"
    currency("Image_guadeng1_type").tag(198).at(56.2, 59.7),
    giftLine("text_shilian_des_1_0_0_0", "赠送福袋一个").tag(331).at(21.4, -12.4)),
  openButton("Button_guadeng2", "开启十个").tag(199).at(622.2, 101.7).holds(
    cost("text_guadeng2_xiaohao", "111").tag(200).size(20, 18).at(73.3, 58.9),
    currency("Image_guadeng2_type").tag(201).at(53.7, 62.1),
    giftLine("text_shilian_des_1_0_0", "赠送福袋十个").tag(330).at(25.9, -10.3)));

// The background fills the canvas and therefore comes first; anything placed before it would be
// covered. "text_cishu" starts at 616.8, just after the label in notes that introduces it and ends
// at 603.1, so the two have to be moved together.
constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("Panel_1").tag(457).size(1136, 640).touch().holds(
    image("Image_mainBg", "async_ui/gaoguadenglong/bg.png"_file).tag(458).size(1136, 640).at(569.3, 321.2),
    lanterns,
    notes,
    rareRewards,
    label("text_cishu", "1", 16, colour::slateText).tag(195).size(8, 18).at(616.8, 518.2).anchor(0, 0.5),
    advert,
    exchange,
    openButtons,
    button("Button_return", "gaoguadenglong/close.png"_frame).tag(461)
      .size(58, 58).at(1107.2, 546.1).nineSlice(15, 11, 28, 36)));

extern constexpr Layout Result{tree};

}  // namespace lyo::gaoguadenglong::gaoguadenglong
