// The recruit page of the magic-treasure window: a banner over three ways to buy. The logic shows "Panel" when the page
// is chosen, and writes the prices, the balances and "recruitTip".
#include "layout_model/describe.h"

namespace lyo::fabao::FabaoPanel_3 {

// The three labels read as one sentence: every purchase gives washing pills, and may give a treasure of any quality.
constexpr auto banner = panel("card_show_panel").size(1010, 300).at(30.8468, 278.9427).holds(
  image("fabaosbg", "vorpa_res/ui/jpg/fabao/yibaoge_display.jpg"_file)
    .size(1001, 406).at(12.5879, -130.2618).anchor(0, 0),
  label("Text_title", "每一次购买获得洗练丹，购买有机会赠送", 22, colour::paleBlueGreyText)
    .size(399, 25).at(217.2744, 249.3253),
  label("Text_title_0", "仙,极,上,中,下", 22, colour::lightGreen).size(137, 25).at(487.6411, 249.5074),
  label("Text_title_0_0", "品法宝及洗练丹。", 22, colour::paleBlueGreyText).size(167, 25).at(642.5136, 248.9685),
  button("reviewBtn", "fabao/preview.png"_frame)
    .size(70, 62).at(963.1199, 247.2146).nineSlice(15, 11, 40, 40).titleStyle(22, {229, 229, 229}));

constexpr auto amountBox(Name name) { return image(name, "common_/black_alpha.png"_frame).size(100, 25); }

constexpr auto amount(Name name, std::string_view sample) {
  return label(name, sample, 22, colour::creamText).anchor(0, 0.5);
}

constexpr auto ingotIcon(Name name) { return image(name, picture::ingot).size(32, 32); }

constexpr auto voucherIcon(Name name) { return image(name, "fabao/moneyTicket.png"_frame).size(32, 41); }

constexpr auto balances = siblings(
  amountBox("Image_19").at(732.0137, 48.7056).hidden().holds(
    amount("yuanbaoNum", "888888").size(74, 25).at(26.4453, 10.2882),
    ingotIcon("Image_5").at(10.1761, 12.1222)),
  amountBox("Image_21").at(729.93, 90.8944).hidden().holds(
    amount("ticketTotalNum", "1000").size(47, 25).at(22.2284, 11.209),
    voucherIcon("Image_5_0").at(7.7499, 11.9568)));

// Counts down the recruits left until a supreme treasure is certain.
constexpr auto promise = image("Image_3", "fabao/transrent_bg.png"_frame).size(1008, 45).at(542.7036, 182.4428).holds(
  label("recruitTip", "再招募7次必得极品法宝", 18, colour::highlightYellow).size(192, 21).at(504.1631, 20.8792));

constexpr auto buyButton(Name name, std::string_view caption) {
  return button(name, picture::pinkButton).size(137, 57).nineSlice(15, 11, 107, 35).title(caption, 22);
}

constexpr auto price(Name name) { return amount(name, "2400").size(51, 25); }

constexpr auto purchases = siblings(
  buyButton("ticketBtn", "代券购买").at(194.2611, 67.4672).holds(  // "buy with vouchers"
    amountBox("Image_22").at(66.8264, 77.5968).holds(
      price("ticketNum").at(25.5942, 10.4192),
      voucherIcon("Image_8").at(10.495, 9.4655))),
  buyButton("tenBuyBtn", "购买10次").at(546.4486, 65.1817).holds(
    amountBox("Image_23").at(61.1397, 78.0605).holds(
      price("tenNum").at(29.1877, 13.5247),
      ingotIcon("Image_8_0").at(9.6589, 14.6377))),
  buyButton("oneBuyBtn", "购买1次").at(896.7032, 65.9904).holds(
    amountBox("Image_24").at(62.3293, 78.4384).holds(
      price("oneNum").at(26.7692, 11.3439),
      ingotIcon("Image_8_0_0").at(7.7304, 13.8866))));

constexpr auto tree = sizedRoot(1090, 600).holds(
  panel("Panel").size(1090, 600).at(-0.4, 1.7).hidden().holds(banner, balances, promise, purchases).tagsFrom(3000));

extern constexpr Layout Result{tree};

}  // namespace lyo::fabao::FabaoPanel_3
