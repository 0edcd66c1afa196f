// The hub of the festival events. The logic adds the menu entries to "Panel_menu" and shows one festival page at a
// time in "Panel_right", whose top left corner the title art covers.
#include "layout_model/describe.h"

namespace lyo::festivalActivity::FestivalActivityWin {

constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("Panel_1").tag(48).size(1136, 640).at(2.3856, 1.216).followXY().touch().nineSlice(-218, -208, 495, 416).holds(
    image("image_bg", "async_ui/festivalActivity/img_bg.png"_file).tag(49)
      .size(1136, 640).at(568.0002, 318.8209).followXY(),
    panel("Panel_menu").tag(50).size(167, 414).at(2.6547, 53.4931).touch(),
    panel("Panel_right").tag(131).size(940, 510).at(175.5171, 34.4618),
    button("Button_break", "common_/closeBtn.png"_frame).tag(52)
      .size(33, 35).at(1111.008, 594.048).followXY().nineSlice(15, 11, 3, 13),
    image("img_line", picture::splitLine).tag(337)
      .size(425, 2).at(173.421, 482.9678).anchor(0, 1).rotate(90).nineSlice(6, 0, 8, 2),
    image("Image_1", "festivalActivity/title_bg.png"_frame).tag(177).size(312, 137).at(158, 558)));

extern constexpr Layout Result{tree};

}  // namespace lyo::festivalActivity::FestivalActivityWin
