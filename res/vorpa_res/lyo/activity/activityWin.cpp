// The activity window. The logic lays the daily, target or retrieval page into "Panel_right", one at a time, and adds
// the tabs to "Panel_menu".
#include "layout_model/describe.h"

namespace lyo::activity::activityWin {

constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("Panel_1").tag(384).size(1136, 640).holds(
    image("Image_BG", picture::windowFrame).tag(391)
      .size(1136, 640).at(568, 319.2828).followX().nineSlice(277, 63, 641, 514),
    image("Image_1", "winName/win_activityHall.png"_frame).tag(211).size(136, 40).at(201.6557, 578.3558),
    panel("Panel_right").tag(307).size(900, 510).at(70.5921, 49.2917).touch(),
    image("Image_25", picture::tabColumn).tag(122).size(188, 517).at(974.5756, 308.9117),
    panel("Panel_menu").tag(308).size(85, 420).at(972.0188, 110.2046).touch().nineSlice(-25, -25, 50, 50),
    button("button_Close", picture::closeButton).tag(389)
      .size(72, 69).at(1051.862, 567.8335).pinLeft().nineSlice(15, 11, 42, 47).gameFont()));

extern constexpr Layout Result{tree};

}  // namespace lyo::activity::activityWin
