// The result of recruiting ten magic treasures: ten cards in two rows. The logic fills and turns the cards, writes the
// price "buyCosume" and shows the buttons. "Panel_3" lies over them all, and takes every touch while it is shown.
#include "layout_model/describe.h"

namespace lyo::fabao::CardSelectWin {

constexpr auto actionButton(Name name, QvtString1 caption) {
  return button(name, picture::yellowButton)
    .size(132, 60).hidden().nineSlice(15, 11, 102, 38).title(caption, 22, colour::chestnutText);
}

constexpr auto buttons = siblings(
  actionButton("okBtn", QvtString1{26}).tag(277).at(372.3559, 39.4996),
  actionButton("rebuyBtn", QvtString1{54}).tag(278).at(767.33, 39.8768).holds(
    image("Image_44", picture::ingot).tag(280).size(39, 32).at(22.7549, 75.4458),
    label("buyCosume", "2400", 22, colour::creamText).tag(279).size(51, 25).at(65.7322, 74.0288)));

constexpr auto card(Name name) {
  return panel(name).size(183, 252).anchor(0.5, 0.5).touch().holds(
    image("card_back", "fabao/card_back.png"_frame).size(188, 256).at(91.5, 126).followXY(),
    image("card_front", "fabao/card_front_1.png"_frame).size(188, 256).at(91.5, 126).followXY().holds(
      image("fabaoIcon", "fabao/card_fabao_1.png"_frame).size(140, 166).at(93.1328, 137.0805),
      label("fabaoName", QvtString2{287}, 20).size(62, 23).at(93.28, 24),
      image("quality", "fabao/flag_1.png"_frame).size(36, 64).at(158.8659, 188.7284).anchor(0.5, 0)));
}

constexpr auto cards = siblings(
  card("card_1").at(166.3557, 493.004).tags(217, 218, 219, 220, 222, 419),
  card("card_2").at(369.5635, 493),
  card("card_3").at(576.9786, 493),
  card("card_4").at(781.5724, 493),
  card("card_5").at(988.9932, 493),
  card("card_6").at(167.038, 227),
  card("card_7").at(370.2246, 227),
  card("card_8").at(571.9987, 227),
  card("card_9").at(782.6443, 227),
  card("card_10").at(991.4703, 227)).tagsFrom(2141);

constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("Panel_1").tag(212).size(1136, 640).followXY().followSize().touch().fill(colour::black, 204),
  panel("Panel_2").tag(213).size(1136, 640).at(566.5232, 320).anchor(0.5, 0.5).followXY().followSize().touch()
    .fillOpacity(179).holds(buttons, cards),
  panel("Panel_3").tag(1785).size(1136, 640).followSize().touch());

extern constexpr Layout Result{tree};

}  // namespace lyo::fabao::CardSelectWin
