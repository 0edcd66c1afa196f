// The result of recruiting one magic treasure: one card over two black layers. The logic fills and turns the card,
// writes the price "buyCosume" and shows the buttons.
#include "layout_model/describe.h"

namespace lyo::fabao::SelectCardResultWin {

// Lays out one card and two buttons of a common look in the second of two full-canvas panels. The
// buttons start hidden and the card shown. The ingot and the price are children of "rebuyBtn", so
// they appear and move with it.
constexpr auto actionButton(Name name, QvtString1 caption) {
  return button(name, picture::yellowButton)
    .size(132, 60).hidden().nineSlice(15, 11, 102, 38).title(caption, 22, colour::chestnutText);
}

// The four nodes numbered on from 344 end at 347, just below the 348 of "Panel_1".
constexpr auto buttons = siblings(
  actionButton("okBtn", QvtString1{26}).at(407.8317, 82.2116),
  actionButton("rebuyBtn", QvtString1{54}).at(733.5437, 82.5892).holds(
    image("Image_44", picture::ingot).size(39, 32).at(27.1206, 74.1629),
    label("buyCosume", "2400", 22, colour::creamText).size(51, 25).at(48.0772, 72.7311).anchor(0, 0.5))).tagsFrom(344);

// Both faces are centred on the card (91.5 is half of 183) and overhang it by 2.5 on each side.
// The front comes second, so it covers the back, and its icon, name and quality flag vanish with
// it.
constexpr auto card = panel("card").tag(1203).size(183, 252).at(568, 320).anchor(0.5, 0.5).followXY().touch().holds(
  image("card_back", "fabao/card_back.png"_frame).tag(2740).size(188, 256).at(91.5, 126).followXY(),
  image("card_front", "fabao/card_front_1.png"_frame).size(188, 256).at(91.5, 126).followXY().holds(
    image("fabaoIcon", "fabao/card_fabao_1.png"_frame).size(140, 166).at(93.1328, 137.0805),
    label("fabaoName", QvtString2{287}, 20).size(62, 23).at(93.28, 24),
    image("quality", "fabao/flag_1.png"_frame).size(36, 64).at(158.8659, 188.7284).anchor(0.5, 0))).tagsFrom(2736);

constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("Panel_1").tag(348).size(1136, 640).followXY().followSize().touch().fill(colour::black, 204),
  panel("Panel_2").tag(283).size(1136, 640).at(568, 320).anchor(0.5, 0.5).followXY().followSize().touch()
    .opacity(207).fill(colour::black, 141).holds(buttons, card));

extern constexpr Layout Result{tree};

}  // namespace lyo::fabao::SelectCardResultWin
