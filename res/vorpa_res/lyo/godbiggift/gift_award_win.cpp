// The items of a big gift, which the logic draws in "panel_item". Only that panel and the button take touches.
#include "layout_model/describe.h"

namespace lyo::godbiggift::gift_award_win {

constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("panel_item_award").tag(689).size(1136, 640).at(0, -0.96).followXY().followSize().holds(
    image("Image_bg", "god_biggift/award_bg.png"_frame).tag(690).size(604, 355).at(591.4016, 316.7).followX(),
    image("Image_2", "sysopen/t2.png"_frame).tag(691).size(341, 101).at(578.7, 487.5),
    button("btn_sure", picture::confirmButton).tag(807)
      .size(97, 47).at(583.1, 177.9).nineSlice(15, 11, 67, 25).title("确定", 22, colour::plumCaption),
    panel("panel_item").tag(180).size(480, 230).at(343.8, 221.8).touch().fillOpacity(127)));

extern constexpr Layout Result{tree};

}  // namespace lyo::godbiggift::gift_award_win
