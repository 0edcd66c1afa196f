// The timed magic-treasure lucky draw: sixteen prizes round the luck value, three draw buttons, and a column of chests
// for accumulated draws. The logic writes the prizes, prices and counts, and steps "Image_select" round the ring.
// Both popups start shown, and take every touch until the logic hides them.
#include "layout_model/describe.h"

namespace lyo::fabaoMagic::FabaoMagic {

// ---- The frame and its chest column

constexpr auto chest(Name name, int number) {
  // The scale applies to the children too: the slot shows at 86 x 0.8 = 68.8 and the 104 button at
  // 83.2, which fits the 85 to 89 between neighbouring chests. Positions inside are in unscaled
  // units.
  return image(name, "common_/head_slot.png"_frame).size(86, 86).scale(0.8).holds(
    button(numbered("Button_", number), "common_/treasureClose.png"_frame)
      .size(104, 104).at(46.3759, 44.168).nineSlice(15, 11, 74, 82),
    label(numbered("Text_re_", number), "累计10个", 20).size(82, 25).at(47.163, 12.2025).outline(colour::charcoalText));
}

// The last two share a name: the fifth is reached as the parent of "Button_5".
constexpr auto chests = siblings(
  chest("Image_reward_bg1", 1).at(59.9644, 403.3372).tags(782, 784, 785),
  chest("Image_reward_bg2", 2).at(59.1027, 318.1089),
  chest("Image_reward_bg3", 3).at(59.2251, 229.7125),
  chest("Image_reward_bg4", 4).at(59.3319, 140.4362),
  chest("Image_reward_bg4", 5).at(60.842, 53.0866)).tagsFrom(798);

// The first chest carries on from the tags of this column and its two headings. The other four
// take three tags each from 798, so they end at 809, just below the 810 at which prize 14 starts.
constexpr auto chestColumn = image("Image_182", "FabaoMagic/reward_bg.png"_frame).tag(779)
  .size(123, 520).at(996.9788, 303.3102).nineSlice(40, 140, 43, 23).holds(
  label("Text_reward_des_1", "额外奖励", 20, colour::creamText).tag(780)
    .size(82, 23).at(20.2705, 493.9083).anchor(0, 0.5),
  label("Text_reward_des", "累计10个", 20, colour::creamText).tag(781).size(81, 23).at(60.7197, 467.5706),
  chests);

// The slice starts at 15, 11 and its middle is 42 x 47, which leaves equal borders on a 72 x 69
// face. The popups ask for 80 x 50, where the middle stretches or shrinks and the borders keep
// their size.
constexpr auto closeButton(Name name) { return button(name, picture::closeButton).nineSlice(15, 11, 42, 47); }

// Centred on the canvas with 8 to spare at each side and 4 above and below, so its children sit 8,
// 4 away from canvas positions. The chest column at x 996.98 is at about 1005 on the canvas, with
// its left edge near 943, just clear of the ring, which ends near 939.
constexpr auto frame = image("Image_bg", picture::windowFrame).tag(274)
  .size(1120, 632).at(568, 320).followX().nineSlice(277, 208, 641, 224).holds(
  image("Image_title", "FabaoMagic/title.png"_frame).tag(275).size(169, 45).at(154.3805, 574.1914).followXY(),
  chestColumn,
  closeButton("Button_break").tag(276)
    .size(72, 69).at(1056.873, 565.0725).followX().pressed(picture::closeButton).disabled(picture::closeButton));

// ---- The luck value

constexpr auto corner(Name name) { return image(name, picture::cornerOrnament).size(26, 26); }

// Hangs from its top edge in the hole of the prize ring: it spans y 241 to 455, between the bottom
// row's top at 238.5 and the top row's bottom at 458. The four corners are one picture turned in
// steps of 90 degrees. The digits start at x 442.9 and grow to the right.
constexpr auto luckArea = image("Image_playerBg", "async_ui/FabaoMagic/bg.jpg"_file).tag(615)
  .size(574, 214).at(502.9072, 455.296).anchor(0.5, 1).followXY().holds(
  image("Image_140", "FabaoMagic/des.png"_frame).tag(625).size(193, 39).at(346.5809, 161.7018),
  // More luck, better odds; at 1200 a rare treasure is certain.
  label("Text_rule_des", "幸运值越高，获得稀有道具机会越\n大，幸运值满1200时，必得稀有法\n宝！", 20, colour::creamText)
    .tag(619).size(303, 69).at(251.185, 103.2588).anchor(0, 0.5),
  corner("Image_2").tag(621).at(564.2003, 203.6159),
  corner("Image_2_0").tag(622).at(9.6919, 203.5296).rotate(270),
  corner("Image_2_0_0").tag(623).at(10.4614, 9.6571).rotate(180),
  corner("Image_2_0_1").tag(624).at(563.9203, 11.1137).rotate(90),
  digitLabel("AtlasLabel_1", "9999", "Default/TextAtlas.png"_file, 30, 38).tag(1112)
    .size(0, 38).at(442.947, 161.3101).anchor(0, 0.5));

// ---- Drawing and paying

constexpr auto moneyIcon(Name name) { return image(name, picture::moneyIcon).size(30, 30); }

// Pinned at its left edge, so a longer number grows away from the coin in front of it. The
// position is relative to that coin.
constexpr auto amount(Name name, double x) {
  return label(name, "20", 20, colour::darkBrownText).size(25, 23).at(x, 11.5195).anchor(0, 0.5);
}

// The number goes into both names, so 2 gives "Image_money2" and "Text_money2". At y 74.97 the 30
// high coin starts just above the 57 high button that holds it. The three prices take tags 854 to
// 859, right below the 860 of the time caption.
constexpr auto price(int number, double x) {
  return moneyIcon(numbered("Image_money", number)).at(x, 74.97).holds(amount(numbered("Text_money", number), 35.1548));
}

// A shared y keeps the three buttons in one row, and x is the centre of each.
constexpr auto drawButton(Name name, double x) {
  return button(name, picture::pinkButton).size(137, 57).at(x, 82.79).nineSlice(15, 11, 107, 35);
}

// Two labels caption the first button: "draw voucher" over "buy once".
constexpr auto drawButtons = siblings(
  drawButton("Button_buy_1", 300.386).tag(814).titleStyle(14).defaultFont().holds(
    label("Text_rule_des_0_0", "代抽券", 16, colour::offWhiteText).tag(815).size(51, 18).at(63.2779, 40.7375),
    label("Text_rule_des_0_0_0", "购买一次", 20, colour::offWhiteText).tag(816).size(83, 23).at(64.7692, 21.5197),
    price(1, 48.746)),
  drawButton("Button_buy_2", 521.8032).tag(817).title("购买10次", 20).holds(price(2, 48.9929)),
  drawButton("Button_buy_3", 728.8469).tag(820).title("购买50次", 20).holds(price(3, 47.45))).tagsFrom(854);

// The box starts ticked. Its caption is a sibling, not a child, so hiding or moving the box leaves
// the caption where it was.
constexpr auto skipAnimation = siblings(
  label("Text_211", "跳过动画", 20, colour::darkBrownText).tag(821).size(83, 23).at(852.9896, 68.5666),
  checkBox("CheckBox_1", picture::checkBox, picture::tick).tag(852).size(28, 28).at(917.3638, 72.8684).selected());

// Despite its name, "Text_money1_0" is the caption "time left in the event". It ends at 201.4 +
// 130 = 331.4 and the time starts at 335.9, so a longer caption means moving the time as well.
constexpr auto timeLeft = siblings(
  label("Text_money1_0", "活动剩余时间：", 20, colour::darkBrownText).tag(860)
    .size(130, 23).at(201.3939, 565.5056).anchor(0, 0.5),
  label("Text_time", "12时12分12秒", 20, colour::midBrownText).tag(861)
    .size(117, 23).at(335.8828, 566.0862).anchor(0, 0.5));

// The strip comes before the amount, or it would cover it. The strip starts at 34.35 and the
// amount at 44.8, about 10 inside it.
constexpr auto balance = moneyIcon("Image_mymoney").tag(862).at(669.7741, 568.3358).holds(
  image("Image_205", "common_/money_info_bg.png"_frame).tag(864).size(169, 34).at(34.3498, 12.4305).anchor(0, 0.5),
  amount("Text_my_money", 44.8002).tag(863));

constexpr auto rulesButton = button("Button_que", picture::helpButton).tag(865)
  .size(46, 46).at(65.1678, 78.056).nineSlice(15, 11, 16, 24).titleStyle(20, colour::chestnutText);

// ---- The ring of prizes, numbered clockwise from the top left

constexpr auto prize(int number) {
  // Order matters: the title strip covers the foot of the icon, and the name is drawn over the
  // strip. "Image_195" is the same in every prize, while the other names carry the number.
  return image(numbered("Image_fabao", number), "FabaoMagic/item_bg1.png"_frame)
    .size(141, 96).nineSlice(33, 21, 75, 54).holds(
    image(numbered("Image_item", number), "common_/fabao_icon/fabao_4.png"_frame).size(70, 70).at(68.8356, 50.5111),
    image("Image_195", "common_/titile_bg.png"_frame).size(141, 26).at(70.6331, 16.3663),
    label(numbered("Text_item_name", number), "法宝名", 20, colour::offWhiteText).size(63, 23).at(68.192, 14.8738));
}

// Numbers 1 to 6 run along the top, 7 and 8 down the right, 9 to 14 back along the bottom, and 15
// and 16 up the left. The list is not in that order, so find a prize by its name, not by its child
// index. "Image_select" comes last to lie over the prizes, and starts on prize 1.
constexpr auto prizeRing = siblings(
  prize(14).at(138.9193, 190.54).tagsFrom(810),
  prize(13).at(285.603, 190.54),
  prize(10).at(720.2685, 190.54),
  prize(11).at(575.5301, 190.54),
  prize(12).at(430.1517, 190.54),
  prize(9).at(868.217, 190.54),
  prize(1).at(138.88, 505.9986),
  prize(2).at(285.5616, 505.9986),
  prize(5).at(720.2281, 505.9986),
  prize(4).at(575.4884, 505.9986),
  prize(3).at(430.1097, 505.9986),
  prize(6).at(868.1752, 505.9986),
  prize(16).at(138.88, 399.6801),
  prize(15).at(138.88, 297.84),
  prize(7).at(867.6921, 399.6801),
  prize(8).at(867.6917, 297.84),
  image("Image_select", "common_/select_yellow.png"_frame).tag(1241)
    .size(142, 94).at(137.5681, 506.8351).nineSlice(19, 19, 20, 20)).tagsFrom(939);

// ---- The popups

constexpr Picture smallTitleStrip = "common_/bg_title_small.png"_frame;
constexpr Picture redButton = "common_/btn_red(medium).png"_frame;

// Covers the whole canvas from its corner, so the positions of a popup's direct children are
// canvas positions.
constexpr auto popup(Name name) { return panel(name).size(1136, 640).followSize().touch().fillOpacity(61); }

// Fixes size, slice and text style, so the yellow and red faces match; the caller adds the
// position.
constexpr auto popupButton(Name name, Picture face, std::string_view caption) {
  return button(name, face).size(132, 60).nineSlice(15, 11, 102, 38).title(caption, 20, colour::chestnutText);
}

// What a draw gave, in "ListView_reward".
constexpr auto rewardPopup = popup("Panel_2").holds(
  image("Image_bg", picture::dialogBackdrop).size(546, 330).at(567.9999, 311.8341).touch(),
  image("Image_5", picture::headerBar).size(596, 52).at(568, 464.468).followX(),
  image("Image_1", smallTitleStrip).size(292, 48).at(569.9535, 459.1471),
  image("Image_bg2", picture::translucentBackdrop)
    .size(480, 190).at(568, 428.71).anchor(0.5, 1).touch().nineSlice(15, 20, 100, 90).holds(
    verticalList("ListView_reward").tag(1285).size(480, 190).at(240, 95).anchor(0.5, 0.5).followXY().followSize()),
  popupButton("Button_confirm", picture::yellowButton, "确认").at(675.9407, 198.9998),
  popupButton("Button_zaimai", redButton, "再购买1次").tag(1279).at(473.0999, 198.9998),  // "buy once more"
  label("Text_titile", "奖励道具", 20, colour::charcoalText).tag(1281).size(83, 23).at(568, 460.74).followX(),
  closeButton("Button_closewin").tag(1284).size(80, 50).at(794.1542, 459.3306)).tagsFrom(1272);

// What a chest holds, drawn on "Image_the_reward_bg2". Despite their names, the two buttons under it read
// "go and complete" and "buy once more".
constexpr auto chestPopup = popup("Panel_3").holds(
  image("Image_bg", picture::dialogBackdrop).size(452, 316).at(568, 321.8421).touch(),
  image("Image_5", picture::headerBar).size(490, 52).at(568, 464.468).followX(),
  image("Image_1", smallTitleStrip).size(292, 48).at(567.9684, 456.2609),
  image("Image_the_reward_bg2", picture::translucentBackdrop)
    .size(410, 160).at(568, 334.7117).touch().nineSlice(15, 20, 100, 90),
  popupButton("Button_reward_confirm", picture::yellowButton, "去完成").at(675.9406, 213),
  popupButton("Button_reward_close", redButton, "再购买一次").tag(464).at(473.1, 213),
  label("Text_titile", "累计奖励礼包", 20, colour::charcoalText).tag(466).size(123, 23).at(568, 459.1902).followX(),
  closeButton("Button_closewin").tag(468).size(80, 50).at(751.2118, 458.1705).hidden(),
  closeButton("Button_reward_close1").tag(470)
    .size(80, 50).at(755.8108, 459.968).titleStyle(20, colour::chestnutText)).tagsFrom(457);

// Later siblings are drawn on top, so the popups cover the main panel, and the chest popup covers
// the reward popup while both are shown. Names such as "Image_bg", "Text_titile" and
// "Button_closewin" occur in more than one panel, so start a search from the right panel, not from
// the root.
constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("Panel_1").tag(273).size(1136, 640).followXY().followSize().touch().holds(
    frame, luckArea, drawButtons, skipAnimation, timeLeft, balance, rulesButton, prizeRing),
  rewardPopup,
  chestPopup);

// A constexpr variable at namespace scope has internal linkage; extern is what lets other source
// files link to it.
extern constexpr Layout Result{tree};

}  // namespace lyo::fabaoMagic::FabaoMagic
