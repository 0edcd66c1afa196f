// "Target reward": what the tower climb pays for reaching a set floor. The logic draws the icons into "panel_award".
#include "layout_model/describe.h"

namespace lyo::climbtower::TargetAwardPanel {

constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("Panel_2").tag(139).size(500, 250).at(568, 320).anchor(0.5, 0.5).followXY().touch()
    .background(picture::dialogBackdrop).nineSlice(45, 37, 312, 210).holds(
    image("Image_2", picture::titleStrip).tag(1640).size(165, 40).at(249.004, 233.508),
    label("Text_1", "达标奖励", 22).tag(1641).size(90, 25).at(251.2039, 233.8574),
    button("btn_get", picture::confirmButton).tag(684).size(97, 47).at(249.6276, 33.5935)
      .nineSlice(15, 11, 67, 25).title("领取", 18, colour::plumCaption),
    panel("panel_award").tag(683).size(400, 100).at(46.0111, 147.3548).touch()));

extern constexpr Layout Result{tree};

}  // namespace lyo::climbtower::TargetAwardPanel
