// The full-screen showcase of one magic treasure. The logic writes "fabaoName" and shows the grade letter "quality".
#include "layout_model/describe.h"

namespace lyo::fabao::FabaoDisplayWin {

constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("Panel_1").size(1136, 640).followXY().followSize().touch()
    .background("vorpa_res/ui/jpg/mount/displayBg.jpg"_file).nineSlice(374, 211, 388, 218).holds(
    image("Image_7", picture::namePlate).size(184, 36).at(568, 585.8).followX(),
    label("fabaoName", "法宝名", 24, colour::charcoalText).at(568, 584).followX(),
    image("quality", "common_/fabao_icon/c.png"_frame).size(18, 20).at(763.7, 557.8).hidden(),
    button("okBtn", picture::pinkButton)
      .size(137, 57).at(568, 71.9).followX().nineSlice(15, 11, 107, 35).title("确定", 22)));

extern constexpr Layout Result{tree};

}  // namespace lyo::fabao::FabaoDisplayWin
