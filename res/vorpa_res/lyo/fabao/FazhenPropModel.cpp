// One bonus of a formation: its condition, whether it is active, and three attribute rows for the logic to write.
// The row's real size is that of "model", which is larger than the root.
#include "layout_model/describe.h"

namespace lyo::fabao::FazhenPropModel {

// The size fractions of a 46 x 46 box, though the bullet is 16 x 16.
constexpr Stored bulletFractions{.widthFraction = 0.142, .heightFraction = 0.3866};

constexpr auto attributeRow(Name name, Vec2 extraPosition) {
  return panel(name).size(324, 25).touch().holds(
    label("fazhenpropTxt", QvtString2{58}, 18).at(23.9282, 10.4781).anchor(0, 0.5),
    label("fazhenPropValue", "+10000", 18).at(67.7205, 10.4797).anchor(0, 0.5),
    panel("extraBg").size(120, 20).at(extraPosition).touch().holds(
      label("extra_txt", QvtString2{342}, 18).at(3.2921, 8.78).anchor(0, 0.5),
      label("extraAddValue", "100", 18).at(83.2689, 7.44).anchor(0, 0.5)));
}

constexpr auto tree = sizedRoot(240, 100).holds(
  panel("model").size(324, 119).touch().holds(
    sprite("Sprite_1", picture::bullet).size(16, 16).at(11.4068, 87.9949).stored(bulletFractions),
    label("condTxt", QvtString2{340}, 22, colour::charcoalText).at(23.7244, 86.421).anchor(0, 0.5),
    label("activeTxt", QvtString2{341}, 22, {196, 28, 28}).at(240.7048, 85.6057),
    attributeRow("extra_1", {178.2248, -1.0218}).at(0, 47.3351),
    attributeRow("extra_2", {178.0816, 2.2337}).at(-0.3582, 22.0049),
    attributeRow("extra_3", {177.7061, 3.1289}).at(-0.3021, -1.668)));

extern constexpr Layout Result{tree};

}  // namespace lyo::fabao::FazhenPropModel
