// The banner that announces an achievement just reached. The logic draws its icon in "slot_panel" and writes "name".
#include "layout_model/describe.h"

namespace lyo::achievement_way::achievement_tips_win {

// The clip starts as a sliver; the logic unrolls the banner by widening it, and "layout_panel" rides on its right edge.
constexpr auto banner = panel("panel_data")
  .tag(297).size(8, 168).at(355, 320).anchor(0, 0.5).followXY().touch().clip().holds(
  panel("layout_panel").tag(298).size(446, 132).at(8.16, 84).anchor(1, 0.5).followXY().touch().fillOpacity(255),
  image("Image_17", "achievement/bg.png"_frame).tag(299)
    .size(428, 165).at(0, 84).anchor(0, 0.5).followXY().nineSlice(140, 61, 148, 43),
  panel("slot_panel").tag(300).size(92, 92).at(80, 63.84).anchor(0, 0.5).followY().touch(),
  label("name", "达成成就名称", 24, {23, 55, 92}).tag(301).size(147, 28).at(196.5, 65.52).anchor(0, 0.5).followY());

constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("main_panel").tag(275).size(1136, 640).touch().fillOpacity(0).holds(banner));

extern constexpr Layout Result{tree};

}  // namespace lyo::achievement_way::achievement_tips_win
