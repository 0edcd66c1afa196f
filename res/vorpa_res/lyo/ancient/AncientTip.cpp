// The tips of one artifact soul. The logic writes the header, shows "Image_puton" if the soul is equipped, fills the
// four sections with rich text, and puts action buttons in "btns_panel", which hangs outside the right edge.
#include "layout_model/describe.h"

namespace lyo::ancient::AncientTip {

constexpr auto header = panel("topPanel").tag(247).size(360, 100).at(0.0976, 570.9746).anchor(0, 1).touch().holds(
  label("text_name", QvtString2{51}, 23).tag(248).size(95, 26).at(124.7078, 69.073).anchor(0, 0.5),
  label("level", QvtString2{52}, 22).tag(252).size(49, 25).at(240.2754, 68.2933).anchor(0, 0.5),
  label("expValue", "0/1000", 17).tag(108).size(52, 20).at(206.8084, 30.3691).anchor(0, 0.5),
  label("expTxt", QvtString2{53}, 17).tag(109).size(74, 20).at(126.9346, 31.5572).anchor(0, 0.5),
  image("Image_puton", "common_/tap_green.png"_frame).tag(523).size(54, 56).at(89.0001, 76.4353).hidden().holds(
    label("Text_2", QvtString2{54}, 15, colour::creamText).tag(524)
      .size(49, 19).at(33.0007, 35.9997).rotate(45.6595).outline({18, 88, 32})));

constexpr auto ruledSection(Name name, double top) {
  return panel(name).size(330, 50).at(12.2409, top).anchor(0, 1).touch().holds(
    image("Image_1_2_0", "bag/slip_h.png"_frame).size(384, 14).at(163.8672, 39.5372));
}

constexpr auto sections = siblings(
  panel("RichTextPanel_1").tag(2100).size(330, 125).at(12.24, 485.572).anchor(0, 1).touch(),
  ruledSection("RichTextPanel_2", 368.8967),
  ruledSection("RichTextPanel_3", 313.9856),
  ruledSection("RichTextPanel_4", 259.042)).tagsFrom(2008);

constexpr auto tree = sizedRoot(355, 580).holds(
  panel("Panel_1").tag(246).size(355, 580).touch()
    .background("common_/tips_bg.png"_frame).nineSlice(53, 67, 269, 187).holds(
    header,
    sections,
    panel("btns_panel").tag(136).size(155, 140).at(354.7798, 9.662)));

extern constexpr Layout Result{tree};

}  // namespace lyo::ancient::AncientTip
