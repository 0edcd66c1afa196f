// One line of damage progress towards a chest. The logic fills "lvLoadingBar" and writes "expPerCurNum".
#include "layout_model/describe.h"

namespace lyo::activityex::hurt_item {

constexpr auto tree = sizedRoot(300, 100).holds(
  panel("Panel_item").tag(159).size(225, 40).at(20.1433, 20.1371).touch().holds(
    image("Image_bg", "common_/slider_bg.png"_frame).tag(150)
      .size(170, 22).at(7.9099, 7.1902).anchor(0, 0).nineSlice(3, 7, 18, 12).holds(
      progressBar("lvLoadingBar", picture::sliderBar).tag(151).size(168, 20).at(1, 1).anchor(0, 0).percent(0),
      label("expPerCurNum", "", 20, colour::creamText).tag(152).at(84.2465, 8.1713)),
    button("Button_box", "common_/red_box.png"_frame).tag(153)
      .size(40, 40).at(201.6689, 16.2319).nineSlice(15, 11, 10, 18)));

extern constexpr Layout Result{tree};

}  // namespace lyo::activityex::hurt_item
