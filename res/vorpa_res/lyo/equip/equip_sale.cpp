// Selling one item in a chosen quantity. The logic writes "text_name" and the three figures, which are plain labels
// for all their "input_" names.
#include "layout_model/describe.h"

namespace lyo::equip::equip_sale {

// The gain and owned rows share this picture, so the layout starts both with the same currency.
constexpr Picture moneyIcon = "vorpa_res/icon/money/s4.png"_file;

constexpr auto head = panel("top_panel").tag(673).size(350, 110).at(52.922, 189.9727).touch().holds(
  label("text_name", "装备名称", 22, colour::charcoalText).tag(675).size(91, 25).at(93.4097, 90.2028).anchor(0, 0.5));

// Its centre is near the panel's corner, so it sticks out of the 470 by 330 panel by about 9 to
// the right and 12 at the top. The panel must therefore not clip.
constexpr auto closeButton = button("btn_close", picture::closeButton).tag(179)
  .size(72, 69).at(442.9841, 307.4418).nineSlice(15, 11, 42, 47);

constexpr auto caption(Name name, std::string_view text) {
  return label(name, text, 20, colour::charcoalText).size(47, 23).anchor(0, 0.5);
}

// The nine-slice borders of 15 and 11 leave a centre of 9 by 17 in a button of 39, so a much
// smaller size would leave no centre to stretch.
constexpr auto stepButton(Name name, Picture sign) { return button(name, sign).size(39, 39).nineSlice(15, 11, 9, 17); }

constexpr auto underlay(Name name) { return image(name, picture::checkBox).nineSlice(6, 6, 20, 17); }

// Centred by default, which suits the quantity between its two buttons. The gain and owned figures
// override the anchor with the right edge, so they line up on the right and grow to the left.
constexpr auto figure(Name name) { return label(name, "123", 20, colour::offWhiteText).size(31, 23); }

// From top to bottom the rows are quantity, gain and owned, unlike the order of declaration. The
// underlays come before the figures and coins, which would otherwise be covered. "count_bg" spans
// 117.2 to 311.2 and just fits between the step buttons, whose inner edges are at 116.8 and 312.
constexpr auto terms = panel("Panel_3").tag(184).size(370, 130).at(50.2003, 77.4192).touch()
  .background(picture::innerBackdrop).nineSlice(5, 5, 40, 34).holds(
  caption("Text_8", "获得:").tag(185).at(17.951, 64.1146),  // "gain"
  caption("Text_8_0", "拥有:").tag(187).at(17.951, 24.4546),  // "owned"
  caption("Text_8_1", "数量:").tag(193).at(17.951, 104.3922),  // "quantity"
  stepButton("btn_down", picture::minusButton).tag(194).at(97.31, 105.3399),
  stepButton("btn_add", picture::plusButton).tag(195).at(331.5113, 105.8182),
  underlay("count_bg").tag(196).size(194, 38).at(214.2275, 105.5571),
  underlay("Image_2_0").tag(197).size(274, 38).at(216.5, 64.4467),
  underlay("Image_2_1").tag(198).size(274, 38).at(216.05, 23.4858),
  figure("input_count").tag(129).at(204.8524, 104.4513),
  image("Image_money1", moneyIcon).tag(677).size(30, 30).at(113.0605, 63.792),
  image("Image_money2", moneyIcon).tag(678).size(30, 30).at(113.6215, 23.7843),
  figure("input_get").tag(679).at(338.0588, 64.4462).anchor(1, 0.5),
  figure("input_has").tag(680).at(339.3004, 23.0225).anchor(1, 0.5));

constexpr auto sellButton = button("btn_sale", picture::cancelButton).tag(189)
  .size(97, 47).at(241.5417, 40.8741).nineSlice(15, 11, 67, 25).title("出售", 24, colour::navyCaption);

// The panel is larger than the root: 470 by 330 centred in 410 by 316, so it extends 30 beyond
// each side and 7 beyond top and bottom.
constexpr auto tree = sizedRoot(410, 316).holds(
  panel("Panel_1").tag(178).size(470, 330).at(205, 158).anchor(0.5, 0.5).touch()
    .background(picture::dialogBackdrop).nineSlice(51, 37, 294, 210).holds(
    head,
    closeButton,
    terms,
    sellButton));

extern constexpr Layout Result{tree};

}  // namespace lyo::equip::equip_sale
