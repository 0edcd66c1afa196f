// The rewards in one floor's chest of the Ascension Pavilion. The logic draws them in "Panel_awards" and writes the
// floor in place of the N of "Text_reward_number". It has no close button.
#include "layout_model/describe.h"

namespace lyo::DengXianGe::BoxAwardLayer {

constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("Panel_tigs").size(1136, 640).followSize().touch().holds(
    image("Image_bg", picture::dialogBackdrop)
      .size(520, 316).at(567, 320).followXY().touch().nineSlice(40, 30, 316, 224).holds(
      image("Image_7", picture::smallFlower).size(57, 66).at(20.0034, 28.0009),
      image("Image_6", picture::bigFlower).size(191, 112).at(72.0074, 302.0007)),
    image("Image_reward_bg", picture::innerBackdrop)
      .size(410, 112).at(568, 320).followXY().touch().nineSlice(15, 10, 20, 24).holds(
      panel("Panel_awards").size(410, 112)),
    label("Text_reward_number", "第N层可领取", 20, colour::slateText).at(368, 390).anchor(0, 0.5).followXY(),
    button("Button_confirm", picture::blueButton)
      .size(137, 57).at(568, 203.5).followX().nineSlice(15, 11, 107, 35).holds(
      label("Text_confirm", "领取", 20, colour::offWhiteText).at(68.5, 28.5).followXY()),  // "claim"
    image("Image_title", picture::titleStrip).size(165, 40).at(568, 458).followX().holds(
      label("Text_titile", "宝箱奖励", 20).at(82.5, 20).followXY())));

extern constexpr Layout Result{tree};

}  // namespace lyo::DengXianGe::BoxAwardLayer
