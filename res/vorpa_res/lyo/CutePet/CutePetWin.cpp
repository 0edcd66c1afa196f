// The pet window: an empty frame. The logic puts the adoption page or the pet data page into "panel_main".
#include "layout_model/describe.h"

namespace lyo::CutePet::CutePetWin {

// The close button is a sibling of "panel", so it stays when the panel is moved or hidden.
constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("panel").tag(144).size(1136, 640).followXY().followSize().holds(
    image("Image_bg", picture::windowFrame).tag(321)
      .size(1120, 632).at(569.0224, 319).followX().nineSlice(277, 208, 641, 224),
    image("image_title", "winName/win_cute_pet.png"_frame).tag(320).size(136, 40).at(212.6592, 575.36).followXY(),
    panel("panel_main").tag(347).size(900, 530).at(522.56, 320).anchor(0.5, 0.5).followXY().touch(),
    button("btn_rule", picture::helpButton).tag(145).size(46, 46).at(68, 60).nineSlice(15, 11, 15, 23)),
  button("btn_close", picture::closeButton).tag(322).size(72, 69).at(1056.48, 570).followX().nineSlice(15, 11, 42, 47));

extern constexpr Layout Result{tree};

}  // namespace lyo::CutePet::CutePetWin
