// The preview of the magic treasures that recruiting can give. The logic fills "listView" with copies of "card".
#include "layout_model/describe.h"

namespace lyo::fabao::PreviewFabaoWin {

constexpr auto backdrop = panel("Panel_1").tag(431).size(1136, 640).touch().opacity(204).fill(colour::black, 179).holds(
  verticalList("listView").tag(433).size(970, 620).at(83.081, 6.3637),
  button("closeBtn", "main/closeBtn.png"_frame).tag(441)
    .size(78, 70).at(1097.9447, 608.0513).nineSlice(15, 11, 48, 48).titleStyle(22, {229, 229, 229}));

// Parked right of the canvas.
constexpr auto cardTemplate = panel("card")
  .size(183, 252).at(1306.047, 154.7943).anchor(0.5, 0.5).followXY().hidden().touch().holds(
  image("card_back", "fabao/card_back.png"_frame).size(188, 256).at(91.5, 126).followXY(),
  image("card_front", "fabao/card_front_1.png"_frame).size(188, 256).at(91.5, 126).followXY().holds(
    image("fabaoIcon", "fabao/card_fabao_1.png"_frame).size(140, 166).at(93.1328, 137.0805),
    label("fabaoName", QvtString2{287}, 20).size(62, 23).at(93.28, 24),
    image("quality", "fabao/flag_1.png"_frame).size(36, 64).at(158.8659, 188.7284).anchor(0.5, 0))).tagsFrom(2838);

constexpr auto tree = sizedRoot(1136, 640).holds(backdrop, cardTemplate);

extern constexpr Layout Result{tree};

}  // namespace lyo::fabao::PreviewFabaoWin
