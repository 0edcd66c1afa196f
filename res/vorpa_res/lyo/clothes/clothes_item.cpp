// One costume in the costume window's list. The logic sets "text_icon" (an image, despite its name) and "text_name".
// A fresh cell looks chosen, timed ("Image_xianshi") and worn until the logic hides what does not apply.
#include "layout_model/describe.h"

namespace lyo::clothes::clothes_item {

constexpr auto tree = sizedRoot(220, 85).holds(
  panel("panel_item").tag(112).size(220, 85).at(110, 42.5).anchor(0.5, 0.5).followXY().touch().holds(
    image("Image_select", "equip/rect_select.png"_frame).tag(1352).size(210, 85).at(110, 42.5).followXY(),
    image("Image_11", picture::itemRowBackdrop).tag(1353)
      .size(203, 76).at(110, 42.5).followXY().nineSlice(33, 31, 352, 27),
    image("text_icon", "vorpa_res/icon/clothes/1000.png"_file).tag(113).size(70, 70).at(44.264, 42.5).followXY(),
    label("text_name", "时装名称", 16, colour::darkBrownText).tag(114)
      .size(67, 18).at(82.9417, 42.5).anchor(0, 0.5).followY(),
    image("Image_xianshi", "roleHall/icon_limit.png"_frame).tag(1493).size(46, 46).at(188.8531, 24.862),
    image("Image_weared", "roleHall/icon_wear.png"_frame).tag(1494).size(49, 28).at(186.4318, 66.5959).holds(
      label("Text_1", "已穿", 16, {250, 244, 167}).tag(494).size(36, 18).at(28.7172, 16.6986)),
    image("Image_redpoint", picture::redDot).tag(293).size(24, 24).at(200.2372, 68.428).hidden()));

extern constexpr Layout Result{tree};

}  // namespace lyo::clothes::clothes_item
