// The window of the flower-gifting event. The logic adds menu entries to "Panel_menu" and the page `flowerLayer` to
// "Panel_right". The root is 110 px taller than the canvas.
#include "layout_model/describe.h"

namespace lyo::FlowerActivity::FlowerActivityWin {

constexpr auto tree = sizedRoot(1136, 750).holds(
  panel("Panel_1").tag(48).size(1136, 640).at(-0.568, 49.725).followXY().touch().nineSlice(-218, -208, 495, 416).holds(
    image("image_bg", "async_ui/wonderfulActivity/bg_17.png"_file).tag(105).size(1136, 640).at(568, 319),
    image("img_line", picture::splitLine).tag(45)
      .size(405, 3).at(172.4221, 488.9693).anchor(0, 1).rotate(90).nineSlice(6, 0, 8, 2),
    image("Image_title", "async_ui/wonderfulActivity/new_title.png"_file).tag(49)
      .size(466, 247).at(237.4723, 546.3243).anchor(0.5236, 0.4902).hidden(),
    panel("Panel_menu").tag(50).size(170, 378).at(3, 491.0682).anchor(0, 1).scale(1, 0.9661).touch().holds(
      button("Button_quiestion", picture::helpButton).tag(51)
        .size(46, 46).at(16.2707, 22.3165).hidden().nineSlice(15, 11, 15, 23)),
    panel("Panel_right").tag(131).size(960, 510).at(176, 24.1528),
    button("Button_break", "common_2/close_btn3.png"_frame).tag(52)
      .size(58, 58).at(1102.034, 540.864).followXY().nineSlice(15, 11, 28, 36)));

extern constexpr Layout Result{tree};

}  // namespace lyo::FlowerActivity::FlowerActivityWin
