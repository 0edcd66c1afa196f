// The offer to claim stored experience: give it up, or take it 1.5 or 3 times over. The digit in a name counts the
// columns from the left and is not the multiplier. The logic writes "value_1" to "value_3".
#include "layout_model/describe.h"

namespace lyo::fuben::ExpGetWin {

// Lays out a dialog with a question above a dividing line and three columns below it, each with a
// caption, an amount and a button. The helpers fix the size and style that the columns share, so
// the lists give little more than names and positions. A column is held together only by nearly
// equal x values, about 121, 269 and 420, so moving one means editing buttons and amounts alike.
constexpr auto frame = siblings(
  image("Image_3", picture::smallFlower).tag(233).size(57, 66).at(17.9996, 25.9997),
  image("Image_1", picture::bigFlower).tag(232).size(191, 112).at(70, 278),
  image("Image_2", picture::titleStrip).tag(2616).size(165, 40).at(267.645, 270).holds(
    label("title", "额外经验", 20).tag(2617).size(83, 23).at(82.2967, 21.8549)));

constexpr auto choice(Name name, Picture picture, std::string_view caption) {
  return button(name, picture).size(137, 57).nineSlice(15, 11, 107, 35).title(caption, 22);
}

constexpr auto buttons = siblings(
  choice("btn_3", picture::pinkButton, "3倍领取").tag(2618).at(419.7201, 44.34),
  button("exitBtn", picture::closeButton).tag(2621).size(72, 69).at(525.4867, 268.9217).nineSlice(15, 11, 42, 47),
  choice("btn_2", picture::pinkButton, "1.5倍领取").tag(2623).at(271.055, 44.34),
  choice("btn_1", picture::blueButton, "放弃领取").tag(2624).at(123.3636, 44.34));

// The box fits the single digit "0" and is placed by its centre, so the position marks the middle
// of the column and not the start of the number.
constexpr auto amount(Name name) { return label(name, "0", 22, colour::gainGreen).size(15, 25); }

constexpr auto amountCaption(Name name) { return label(name, "可领经验", 22, colour::slateText).size(91, 25); }

constexpr auto amounts = siblings(
  amount("value_3").tag(2632).at(420.6318, 103.55),
  amount("value_2").tag(2631).at(267.0406, 103.55),
  amount("value_1").tag(2630).at(119.5579, 103.55),
  amountCaption("Text_2_0_0_0").tag(2629).at(419.8495, 143.3857),
  amountCaption("Text_2_0_0").tag(2628).at(267.3232, 141.4533),
  amountCaption("Text_2_0").tag(2627).at(121.4243, 142.1725));

constexpr std::string_view question =
  "你可额外领取一次多倍经验，开始新的副本将\n"
  "清除经验存储记录，是否现在领取？";

// The panel is wider than the root: 550 units centred on x = 244 reach from -31 to 519, past both
// edges of the 488. The children count from the panel's own lower left corner, not from the
// root's.
constexpr auto tree = sizedRoot(488, 312).holds(
  panel("Panel_1").tag(2614).size(550, 290).at(244, 145.5).anchor(0.5, 0.5).touch()
    .background(picture::dialogBackdrop).nineSlice(194, 144, 24, 18).holds(
    frame,
    buttons,
    amounts,
    image("Image_5", picture::splitLine).tag(2626).size(440, 2).at(268.2742, 177.6602),
    label("Text_2", question, 22, colour::slateText).tag(2625).size(443, 50).at(267.872, 210.5092)));

extern constexpr Layout Result{tree};

}  // namespace lyo::fuben::ExpGetWin
