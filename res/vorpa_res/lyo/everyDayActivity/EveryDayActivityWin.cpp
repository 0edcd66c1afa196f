// The Daily events window. The logic lists the events in "btnMenu" and shows the chosen one's page in "Panel_right".
#include "layout_model/describe.h"

namespace lyo::everyDayActivity::EveryDayActivityWin {

// Showing it is not enough: the logic must also turn its touch on.
constexpr auto helpButton = button("Button_quiestion", picture::helpButton)
  .size(46, 46).at(15.7624, 60.5).hidden().noTouch().nineSlice(15, 11, 15, 23);

constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("Panel_1").size(1136, 640).followXY().touch().nineSlice(-218, -208, 495, 416).holds(
    image("image_bg", "async_ui/wonderfulActivity/bg_7.png"_file).size(1136, 640).at(567.6606, 318.7162),
    image("Image_61", "wonderfulActivity/title1.png"_frame).size(151, 49).at(150.1, 581.7),
    verticalList("btnMenu")
      .size(156.4292, 488.6553).at(78.7993, 57.1189).background(picture::innerBackdrop).nineSlice(16, 14, 18, 16),
    helpButton,
    panel("Panel_right").size(828.1953, 510).at(240.6706, 48.852).touch(),
    button("Button_break", "common_2/vipClose.png"_frame)
      .size(45, 131).at(1081.472, 514.944).followXY().nineSlice(15, 11, 15, 109)).tagsFrom(21));

extern constexpr Layout Result{tree};

}  // namespace lyo::everyDayActivity::EveryDayActivityWin
