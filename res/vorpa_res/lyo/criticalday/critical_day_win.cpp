// The critical day, an event of divine-weapon advancement, with the offer of a direct rise by one stage beside it.
// The logic writes the figure "upNum" and shows a model in "Panel_model".
#include "layout_model/describe.h"

namespace lyo::criticalday::critical_day_win {

// Describes a window as a compile-time tree of controls. Two named groups are built first and then
// placed in one full-size panel: advanceButton brings loose controls that take that panel's
// coordinates, directRise a panel with coordinates of its own. Result carries the finished tree
// out of the namespace.
constexpr Colour copperCaption{156, 84, 44};

constexpr auto line(Name name) {
  return image(name, "criticalday/critical_line.png"_frame).size(124, 10).nineSlice(46, 3, 32, 4);
}

// One picture serves both sides of the button, because the left ornament is turned by 180 degrees.
// They stand 125.3 to the right of the button and 125.6 to its left, so all three must be moved
// together.
constexpr auto advanceButton = siblings(
  button("btn_jin_jie", "common_2/common2_btn3.png"_frame).tag(807)
    .size(112, 45).at(377.2, 178.8).nineSlice(15, 11, 82, 23).title("进阶神兵", 20, copperCaption),
  line("image_10").tag(56).at(502.5, 181.3),
  line("image_10_0").tag(60).at(251.6, 180.9).rotate(180));

// Anchored at the middle of its lower edge, the panel spans x 592.4 to 892.4. The caption is a
// child of the button, and at y 68.4 it floats above the button's height of 60 and moves with it.
constexpr auto directRise = panel("Panel_2").tag(16)
  .size(300, 400).at(742.4, 72.4).anchor(0.5, 0).touch().clearFill().holds(
  panel("Panel_model").tag(17).size(200, 260).at(150, 108.1).anchor(0.5, 0).followX().touch().clearFill(),
  button("Button_zhisheng", "criticalday/critical_btn.png"_frame).tag(18)
    .size(153, 60).at(150, 35.5).followX().nineSlice(15, 11, 123, 38).title("我要直升", 22, copperCaption).holds(
    label("Text_zhisheng", "四阶直升五阶", 18, {221, 251, 255}).tag(19)  // "from stage 4 straight to stage 5"
      .size(111, 21).at(76.6, 68.4).followX()));

constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("Panel_1").tag(689).size(1136, 640).at(0, 0.064).followXY().followSize().touch().holds(
    image("Image_bg", "async_ui/criticalday/bg.png"_file).tag(690).size(834, 490).at(541.7584, 255.1).followX(),
    image("Image_3", "criticalday/critical_title2.png"_frame).tag(692).size(243, 38).at(341.4, 345.2),
    button("btn_close", "common_2/close_btn.png"_frame).tag(696)
      .size(58, 58).at(879.3, 472.2).nineSlice(15, 11, 28, 36),
    image("Image_7", "criticalday/critical_content.png"_frame).tag(51).size(382, 74).at(376.2, 269.2).scale(1, 1.11),
    advanceButton,
    image("image_type_name1", "criticalday/t6.png"_frame).tag(52).size(66, 37).at(369.9, 343.1).anchor(0.4933, 0.4615),
    digitLabel("upNum", "20", "vorpa_res/ui/fonteffect/critical_number.png"_file, 46, 64).tag(59)
      .at(408.2, 267.9).anchor(0, 0.5),
    directRise));

extern constexpr Layout Result{tree};

}  // namespace lyo::criticalday::critical_day_win
