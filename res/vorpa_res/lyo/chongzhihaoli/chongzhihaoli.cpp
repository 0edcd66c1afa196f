// The top-up bonus: extra ingots for a single top-up, in three brackets side by side. The logic writes "Text_time" and
// the ranges "Text_money1" to "Text_money3".
#include "layout_model/describe.h"

namespace lyo::chongzhihaoli::chongzhihaoli {

// Assembles the window from a row of text, a panel of pictures with the top-up button, and three
// columns that share one frame and one set of labels. Each column adds its own icon and percentage
// picture to them. The ranges start with the same sample text, so they mean nothing until the
// logic has written all three.
constexpr Colour duskPurple{60, 49, 72};
constexpr Colour steelBlue{63, 79, 101};

// The caption ends at 118.8 + 117 / 2 = 177.3. The time is anchored by its left edge at 185.6, so
// a longer text grows to the right and leaves the caption clear.
constexpr auto timeRow = siblings(
  label("Text_time_des", "活动剩余时间：", 18, duskPurple).tag(550).size(117, 21).at(118.8, 523),
  label("Text_time", "88:88:88", 18, duskPurple).tag(551).size(72, 21).at(185.6, 523).anchor(0, 0.5),
  label("Text_des", "赠送元宝通过邮件发送!", 18, duskPurple).tag(654)  // "the bonus is sent by mail"
    .size(187, 21).at(430.5, 523).anchor(0, 0.5));

constexpr auto gifts = panel("Panel_rightDec").tag(237).size(400, 460).at(731.5, 46.2).touch().holds(
  image("Image_giftOne", "chongzhihaoli/oneGift.png"_frame).tag(238).size(115, 34).at(82.7, 433),
  image("Image_all", "chongzhihaoli/dec.png"_frame).tag(239).size(330, 85).at(205.7, 369.3),
  image("Image_Precent_100", "chongzhihaoli/chongZhi_100.png"_frame).tag(240).size(198, 66).at(279.5, 392.6),
  image("Image_giftTwo", "chongzhihaoli/twoGift.png"_frame).tag(241).size(117, 34).at(114.3, 270.7),
  image("Image_gifTwoDec", "chongzhihaoli/rechargeDec.png"_frame).tag(243).size(286, 25).at(230, 235.4),
  image("Image_sendGold_100", "chongzhihaoli/send_100.png"_frame).tag(242).size(296, 70).at(204.5, 183.6),
  button("Button_chongzhi", "common_2/btn_08.png"_frame).tag(734)
    .size(150, 50).at(250.8, 67.4).nineSlice(15, 11, 62, 28).holds(
    label("Text_btnName", "前往充值", 22, steelBlue).tag(244).size(91, 25).at(75.1, 25)));  // "go and top up"

constexpr Picture plainColumn = "async_ui/chongzhilb/bg2.png"_file;

constexpr auto column(Name name, Picture backdrop, double x) {
  return image(name, backdrop).size(206, 439).at(x, 279.7);
}

// "Ingots in one top-up", the range, and "claim extra ingots", which leads to the percentage below it.
constexpr auto terms(int bracket) {
  // The bracket number completes the names, so terms(2) gives "Text_time_2", "Text_money2" and
  // "Text_dec2". The callers pass three tags in the order of these labels, so reordering the
  // labels would swap their tags.
  return siblings(
    label(numbered("Text_time_", bracket), "单笔充值元宝", 18, steelBlue).size(111, 21).at(103, 382.6).followX(),
    label(numbered("Text_money", bracket), "100~300元宝", 18, steelBlue).size(106, 21).at(103, 356.8).followX(),
    label(numbered("Text_dec", bracket), "额外领取元宝奖励", 18, steelBlue).size(147, 21).at(101.7, 158.2));
}

// The badge "Image_goodShow" spans 147.4 to 237.4 and so overhangs the 206 wide column on the
// right; clipping the column would cut it.
constexpr auto firstBracket = column("Image_reward1", "async_ui/chongzhilb/bg.png"_file, 149.2).tag(739).holds(
  image("Image_icon1", "chongzhihaoli/gold_1.png"_frame).tag(745).size(145, 103).at(95.2, 243.265),
  terms(1).tags(741, 743, 246),
  image("Image_precent_1", "chongzhihaoli/chongZhi_p_100.png"_frame).tag(245).size(75, 35).at(103, 129.7),
  image("Image_goodShow", "chongzhihaoli/wordBg.png"_frame).tag(91).size(90, 112).at(192.3782, 346.7).holds(
    label("Text_goodDec", "绝对\n超值", 19).tag(93).size(41, 44).at(45.7, 41.5)),  // "great value"
  label("Text_firstOkDec", "活动期间内首次达标", 18, steelBlue).tag(94)  // "when first reached during the event"
    .size(165, 21).at(103, 90.8).followX());

constexpr auto secondBracket = column("Image_reward2", plainColumn, 374.5).tag(746).holds(
  image("Image_icon2", "chongzhihaoli/gold_2.png"_frame).tag(748).size(166, 114).at(104.5, 248.765),
  terms(2).tags(749, 751, 247),
  image("Image_precent_2", "chongzhihaoli/chongZhi_15.png"_frame).tag(248).size(58, 35).at(103, 129.7));

// The icons differ in height but stand on one line: 259.265 - 135 / 2 = 191.765 here, and the same
// for 243.265 - 103 / 2 and 248.765 - 114 / 2. A new picture size needs a new y to keep this. The
// percentages are pictures too, so another rate takes another picture.
constexpr auto thirdBracket = column("Image_reward3", plainColumn, 599.8).tag(752).holds(
  image("Image_icon3", "chongzhihaoli/gold_3.png"_frame).tag(754).size(174, 135).at(98.9, 259.265),
  terms(3).tags(755, 757, 249),
  image("Image_precent_3", "chongzhihaoli/chongZhi_20.png"_frame).tag(250).size(58, 35).at(103, 129.7));

// "Image_bg" is as large as the root and centred in it, so the positions of the parts inside it
// can be read as canvas positions.
constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("Panel_main").tag(2).size(1136, 640).touch().holds(
    image("Image_bg", "async_ui/chongzhilb/big_bg.png"_file).tag(3).size(1136, 640).at(568, 320).followXY().holds(
      image("Image_line", "chongzhihaoli/line.png"_frame).tag(733)
        .size(662, 6).at(378.9, 495.2).followX().nineSlice(166, 1, 330, 4),
      button("Button_close", "chongzhihaoli/closeBtn.png"_frame).tag(732)
        .size(50, 50).at(1081.5, 546.9).nineSlice(15, 11, 20, 28),
      timeRow,
      gifts,
      firstBracket,
      secondBracket,
      thirdBracket)));

extern constexpr Layout Result{tree};

}  // namespace lyo::chongzhihaoli::chongzhihaoli
