// The six rules of a formation's attributes, over a full-screen touch blocker. It has no close button.
#include "layout_model/describe.h"

namespace lyo::fabao::FazhenPropDesc {

// Stacks six texts in a fixed box on a full-canvas panel. The shared helper pins a text by its
// left edge and vertical middle, so rules of different lengths still line up on the left.
constexpr auto rule(Name name, QvtString2 text) { return label(name, text, 18).anchor(0, 0.5); }

// Heights 21 and 42 are one and two lines of size 18 text, and y counts upwards: the first rule
// spans about 322 to 343.
constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("Panel_1").size(1136, 640).touch().holds(
    panel("Panel_2").size(650, 370).at(380.9402, 78.0494).touch()
      .background("common_/bg_tips_.png"_frame).nineSlice(10, 10, 92, 99).holds(
      rule("Text_1", QvtString2{334}).size(555, 21).at(11.4879, 332.6755),
      rule("Text_1_0", QvtString2{335}).size(587, 42).at(10.8779, 276.4061),
      rule("Text_1_0_0", QvtString2{336}).size(584, 42).at(14.6802, 222.7111),
      rule("Text_1_0_0_0", QvtString2{337}).size(584, 42).at(14.6802, 163.2251),
      rule("Text_1_0_0_0_0", QvtString2{338}).size(584, 42).at(14.6802, 103.4868),
      rule("Text_1_0_0_0_0_0", QvtString2{339}).size(560, 42).at(14.6802, 45.1062))));

extern constexpr Layout Result{tree};

}  // namespace lyo::fabao::FazhenPropDesc
