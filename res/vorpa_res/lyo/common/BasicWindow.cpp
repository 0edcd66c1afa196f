// An empty full-screen window with a rule button. The logic puts its pages into "panel_main", and one BasicMenuBtn
// for each into "list_menu".
#include "layout_model/describe.h"

namespace lyo::common::BasicWindow {

constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("Panel_1").tag(287).size(1136, 640).followXY().followSize().touch().holds(
    image("Image_bg", picture::windowFrame).tag(422)
      .size(1120, 632).at(568.1136, 318.0688).followX().nineSlice(277, 208, 641, 224),
    image("image_title", "winName/welfare_title.png"_frame).tag(553).size(114, 32).at(212.6592, 575.36).followXY(),
    panel("panel_main").tag(356).size(880, 500).at(80.67, 49.6704).touch(),
    image("Image_16", picture::tabColumn).tag(357).size(188, 517).at(968.7031, 301.5397),
    button("btn_close", picture::closeButton).tag(555)
      .size(72, 69).at(1047.733, 566.3889).followX().nineSlice(15, 11, 42, 47),
    verticalList("list_menu").tag(361).size(109, 370).at(964.6492, 152.5804).gravity(Gravity::centreX),
    button("btn_rule", picture::helpButton).tag(3159).size(46, 46).at(68.515, 63.2758).nineSlice(15, 11, 15, 23)));

extern constexpr Layout Result{tree};

}  // namespace lyo::common::BasicWindow
