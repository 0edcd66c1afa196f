// The icon of one piece of equipment. The logic sets "Image_equip_level", "Image_equip_icon" and "Text_level", adds
// stars to "Panel_star", and hides the upgrade arrow where it does not apply.
#include "layout_model/describe.h"

namespace lyo::equip::equip_item {

constexpr auto tree = sizedRoot(72, 72).holds(
  panel("Panel_equip").tag(141).size(72, 72).touch().clearFill().holds(
    image("Image_equip_bg", "role_win/equip_icon1.png"_frame).tag(142).size(72, 72).at(36, 36).followXY(),
    image("Image_equip_level", picture::placeholder).tag(189).size(46, 46).at(36, 36).followXY(),
    image("Image_equip_icon", picture::placeholder).tag(143).size(46, 46).at(36, 36).followXY(),
    label("Text_level", "+2", 16, {241, 232, 204}).tag(144).size(22, 20).at(2, 70).anchor(0, 1).outline({115, 83, 25}),
    image("Image_up_arrow", "common_2/common2_Arrow1.png"_frame).tag(145).size(26, 28).at(58, 62.9),
    panel("Panel_star").tag(171).size(71, 21).at(70, 1).anchor(1, 0).touch().clearFill()));

extern constexpr Layout Result{tree};

}  // namespace lyo::equip::equip_item
