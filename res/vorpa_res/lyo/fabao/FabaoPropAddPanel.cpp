// The floating report of three attribute gains. Each row reads caption, value before, arrow, value after, increase;
// the logic writes the three figures, whose names end in 5, 7 and 3 from the top row down.
#include "layout_model/describe.h"

namespace lyo::fabao::FabaoPropAddPanel {

// Builds a fixed panel of three rows from small helpers, which settle the look of a column or of
// the line between rows. The parts are grouped by column and not by row: a row exists only through
// nearly equal heights, about 144, 91 and 35, repeated in captions, figures and arrowsAndLines.
// Moving a row means changing its height in all of these groups.
constexpr auto caption(Name name, QvtString2 text) { return label(name, text, 18, colour::paleBlueGreyText); }
constexpr auto before(Name name) { return label(name, "1742", 18, colour::highlightYellow); }
constexpr auto after(Name name) { return label(name, "1742", 18, colour::gainGreen).anchor(1, 0.5); }
constexpr auto increase(Name name) { return label(name, QvtString2{316}, 18, colour::gainGreen).anchor(0, 0.5); }
constexpr auto arrow(Name name) { return image(name, picture::gainArrow).size(68, 34); }
constexpr auto rowLine(Name name) { return image(name, "common_/list_split.png"_frame).size(405, 1); }

constexpr auto captions = siblings(
  caption("Text_1", QvtString2{313}).at(61.7554, 144.3044),
  caption("Text_1_0", QvtString2{314}).at(61.9523, 90.8915),
  caption("Text_1_0_0", QvtString2{315}).at(62.1493, 37.0113));

// The value after ends at its x and the increase starts at its x, so longer figures grow away from
// each other: in the top row the first ends at 330.2 and the second starts at 327.2.
constexpr auto figures = siblings(
  before("value_5").at(161.3228, 143.8153),
  before("value_7").at(161.5269, 91.3684),
  before("value_3").at(161.1869, 35.6568),
  after("result_5").at(330.2215, 144.6985),
  after("result_7").at(329.8807, 91.7063),
  after("result_3").at(329.5387, 32.1849),
  increase("addvalue_5").at(327.18, 144.4929),
  increase("addvalue_7").at(327.18, 90.9576),
  increase("addvalue_3").at(327.18, 33.6132));

// The arrows count downwards from 1, unlike the figures, so arrow_2 belongs to the row whose names
// end in 7.
constexpr auto arrowsAndLines = siblings(
  arrow("arrow_1").at(232.5602, 144.319),
  arrow("arrow_2").at(232.7644, 93.505),
  arrow("arrow_3").at(234.0572, 32.3514),
  rowLine("Image_5").at(213.3153, 119.0793),
  rowLine("Image_5_0").at(214.3579, 60.1751));

constexpr auto tree = sizedRoot(427, 180).holds(
  panel("Panel_1").size(427, 180).touch().background("common_/prop_add_bg.png"_frame).nineSlice(33, 33, 34, 34).holds(
    captions,
    figures,
    arrowsAndLines));

extern constexpr Layout Result{tree};

}  // namespace lyo::fabao::FabaoPropAddPanel
