// The side popup in which a magic treasure is picked for the formation. The logic fills "listView" with
// FazhenSelectModel rows. "fabaoName" is the popup's title, and the panel is wider than the root.
#include "layout_model/describe.h"

namespace lyo::fabao::FazhenSelectWin {

constexpr auto tree = sizedRoot(293, 506).holds(
  panel("Panel_1").tag(292).size(342, 500).touch()
    .background("common_/bg_tips_.png"_frame).nineSlice(10, 10, 92, 99).holds(
    label("fabaoName", QvtString2{343}, 22, colour::creamText).tag(297).at(91.0605, 471.2232).anchor(0, 0.5),
    image("Image_8_0", "common_/bg_tips_h_split.png"_frame).tag(324).size(335, 2).at(170.6259, 450.5451),
    verticalList("listView").tag(327).size(330, 426).at(5.5139, 18.3537)));

extern constexpr Layout Result{tree};

}  // namespace lyo::fabao::FazhenSelectWin
