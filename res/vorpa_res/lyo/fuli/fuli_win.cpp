// The welfare window. The logic adds one entry per page to "Panel_menu". There is no content panel: the page on show
// stands right of the menu.
#include "layout_model/describe.h"

namespace lyo::fuli::fuli_win {

constexpr auto pageMenu = panel("Panel_menu").tag(758).size(155, 480).at(67.573, 51.62).touch().holds(
  button("Button_quiestion", picture::helpButton).tag(759)
    .size(46, 46).at(-10.7271, 12.6119).nineSlice(15, 11, 16, 24));

constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("Panel_1").tag(749).size(1136, 640).at(1.136, 0).followXY().touch()
    .background("common_2/welfare_bg.png"_frame).nineSlice(277, 208, 641, 224).holds(
    image("Image_title", "winName/welfare_title.png"_frame).tag(750).size(114, 32).at(568, 555.968).followXY(),
    pageMenu,
    button("Button_break", picture::closeButton).tag(828)
      .size(72, 69).at(1040.917, 567.424).followXY().nineSlice(15, 11, 42, 47)));

extern constexpr Layout Result{tree};

}  // namespace lyo::fuli::fuli_win
