// The equipment forge window. It has no content panel: its pages are full-canvas layouts that the logic lays over it.
// The logic adds one tab per page to "ListView_menu", and shows outcomes in "Image_strong_result".
#include "layout_model/describe.h"

namespace lyo::equip::equip_win {

// The tab strip and the tab list hang from the bar, down the right side of the window.
constexpr auto topBar = panel("Panel_top").tag(978).size(1100, 80).at(8.7, 553.604).touch().holds(
  image("Image_title", "equip/strong_title.png"_frame).tag(979).size(136, 40).at(195.1, 26.6).followY(),
  image("Image_20", "common_2/bg_tab1.png"_frame).tag(981).size(109, 513).at(1004.4684, -247.0744),
  button("Button_break", picture::closeButton).tag(983)
    .size(72, 69).at(1041.26, 11.5).followXY().nineSlice(15, 11, 42, 47),
  panel("Panel_17").tag(1052).size(110, 450).at(964.5013, -25).anchor(0, 1).touch().holds(
    verticalList("ListView_menu").tag(115).size(150, 430).at(0, 450).anchor(0, 1).itemMargin(5)));

constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("Panel_1").tag(977).size(1136, 640).at(0, 1.08).followWidth()
    .background(picture::windowFrame).nineSlice(277, 211, 641, 218).holds(
    topBar,
    image("Image_strong_result", picture::placeholder).tag(1049).at(654.2957, 349.3273)));

extern constexpr Layout Result{tree};

}  // namespace lyo::equip::equip_win
