// The first top-up gift, which doubles as the daily top-up gift. "Panel_firstPay" and "Panel_dailyPay" are both shown,
// one over the other: the logic hides one, shows "Image_bgDaily" for the daily gift, and fills the award list, the two
// model holders and "AtlasLabel_fight".
#include "layout_model/describe.h"

namespace lyo::firsttopup::firstRechargeWin {

constexpr Colour giftYellow{245, 240, 182};

constexpr auto art = panel("Panel_mainBg").tag(424)
  .size(1043, 541).at(568, 320).anchor(0.5, 0.5).followXY().touch().holds(
  image("Image_bg", "fristRecharge/fristRecharge_bgNew.png"_frame).tag(1433)
    .size(1043, 541).at(519.1, 267.9).followXY(),
  image("Image_bgDaily", "fristRecharge/fristRecharge_bgDaily.png"_frame).tag(425)
    .size(962, 541).at(479.3, 269.2).hidden(),
  image("Image_girl", "fristRecharge/fristRecharge_gril.png"_frame).tag(1434)
    .size(395, 445).at(223.1, 238.3).anchor(0.4867, 0.4991).followXY(),
  image("Image_mainBg", "fristRecharge/fristRecharge_bg.png"_frame).tag(1435).size(575, 488).at(574, 242.9).followXY());

constexpr auto pedestal(Name name) { return image(name, "fristRecharge/fristRecharge_3.png"_frame).size(300, 195); }

constexpr auto modelHolder(Name name) { return panel(name).size(200, 200).anchor(0.5, 0.5).followX().touch(); }

constexpr auto showcases = panel("Panel_left").tag(1436).size(900, 400).at(139, 78.4).touch().holds(
  pedestal("Image_bgLeft").tag(1437).at(153.4, 79.8),
  modelHolder("Panel_model").tag(1438).at(150.3, 133.2),
  pedestal("Image_bgRight").tag(63).at(791.2804, 79.8),
  modelHolder("Panel_modelSprite").tag(64).at(799.8, 133.2));

constexpr auto giftPanel(Name name) { return panel(name).size(450, 400).at(403.4, 104.9).followXY().touch(); }

constexpr auto awardList(Name name) {
  return horizontalList(name).size(369, 72).at(38.2, 134.4).followXY().gravity(Gravity::bottom);
}

constexpr auto topUpButton(Name name, Vec2 captionAt) {
  return button(name, "fristRecharge/fristRecharge_2.png"_frame)
    .size(154, 48).followX().nineSlice(15, 11, 124, 26).titleStyle(20).holds(
    label("Text_txtDec", "充点小钱", 20, {254, 234, 219})  // "top up a little"
      .size(84, 25).at(captionAt).followXY().outline({212, 69, 22}));
}

// The arrow lies over the first digit until the logic moves it behind the last.
constexpr auto powerGain = siblings(
  image("Image_fightBg", "fristRecharge/fristRecharge_fight.png"_frame).size(117, 41).at(140.5, 242.3),
  image("Image_add", "fristRecharge/fristRecharge_add.png"_frame).size(30, 30).at(213.2, 238.3),
  digitLabel("AtlasLabel_fight", "20000", "vorpa_res/ui/fonteffect/lucky_number.png"_file, 32, 39)
    .at(220.6, 243.6).anchor(0, 0.5).scale(0.9),
  image("Image_arrow", "fristRecharge/fristRecharge_arrow.png"_frame)
    .size(28, 39).at(224.6, 243.6).anchor(0, 0.5).followY()).tagsFrom(330);

// The captions promise a golden weapon, a costume and a guardian sprite for a first top-up of any amount.
constexpr auto firstGift = giftPanel("Panel_firstPay").tag(1439).holds(
  image("Image_firstPayTitle", "fristRecharge/fristRecharge_6.png"_frame).tag(1440).size(252, 92).at(255.5, 344.4),
  label("Text_titleTxt", "首充即送", 16, giftYellow).tag(1442).size(67, 18).at(125.4, 287),
  label("Text_dec", "金色武器+华美时装", 16, giftYellow).tag(1443).size(141, 18).at(227.1, 286.6),
  label("Text_dec_0", "更有强力守护精灵上buff", 16, giftYellow).tag(66).size(174, 18).at(236.4, 269.2),
  topUpButton("btnTopUp", {79, 26}).tags(1444, 62).at(217.7, 44.6),
  awardList("ListView_firstAward").tag(1445),
  label("Text_noteDec", "充值任意金额，领超值大礼！！", 16, {148, 64, 64}).tag(1446).size(216, 18).at(233.3, 90.2),
  powerGain);

constexpr auto dailyGift = giftPanel("Panel_dailyPay").holds(
  image("Image_dailyTitleBg", "fristRecharge/fristRecharge_5.png"_frame).size(268, 54).at(221, 322.7),
  image("Image_dailyDecBg", "fristRecharge/fristRecharge_1.png"_frame)
    .size(291, 28).at(76.1, 271.7).anchor(0, 0.5).nineSlice(76, 9, 79, 10),
  label("Text_dec", "充值任意金额，领取超值大礼", 18).size(237, 21).at(220.8, 271.2).followX(),
  awardList("ListView_dailyAward"),
  topUpButton("dailyPay_btn", {77, 24}).tags(1452, 63).at(224.4, 47.8)).tagsFrom(1447);

constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("Panel_main").tag(1432).size(1136, 640).at(568, 320).anchor(0.5, 0.5).followXY().touch().holds(
    art,
    showcases,
    firstGift,
    dailyGift,
    button("btnClose", "fristRecharge/fristRecharge_4.png"_frame).tag(1453)
      .size(75, 87).at(801.3, 522).pinLeft().pinTop().nineSlice(15, 11, 45, 65)));

extern constexpr Layout Result{tree};

}  // namespace lyo::firsttopup::firstRechargeWin
