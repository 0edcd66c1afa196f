// One dungeon of the dungeon feast. The logic sets its icon, its name, what it gives, and the entries that the event
// adds ("Text_fb_name_0").
#include "layout_model/describe.h"

namespace lyo::festivalActivity::festivalFbFeastNode {

constexpr auto tree = bareRoot().holds(
  panel("Panel_1").tag(926).size(834, 116).touch().holds(
    image("Image_37", "fuli/level_item_bg.png"_frame).tag(990)
      .size(831, 116).anchor(0, 0).nineSlice(274, 38, 283, 40).holds(
      image("Image_38", "common_/power_icon/icon_bg.png"_frame).tag(991).size(86, 86).at(87.2, 59.2).holds(
        image("Image_fuben_icon", picture::placeholder).tag(992).size(86, 86).at(43, 43).followXY()),
      label("Text_fb_name", "进阶副本", 20, colour::darkBrownText).tag(1095).at(148.4, 82.2).anchor(0, 0.5),
      label("Text_fb_des", "挑战进阶副本可获得进阶丹和大量经验", 20, colour::darkBrownText).tag(1096)
        .at(148.4, 40.1).anchor(0, 0.5),
      label("Text_fb_name_0", "次数+2", 25, colour::darkBrownText).tag(303).at(735.6, 51.3))));

extern constexpr Layout Result{tree};

}  // namespace lyo::festivalActivity::festivalFbFeastNode
