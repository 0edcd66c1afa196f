// The grand prize of the previous cloud purchase. The logic draws it in "panel_award" and names its winner in
// "text_player_name". There is no close button.
#include "layout_model/describe.h"

namespace lyo::cloud_buy::last_award_win {

constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("Panel_2").tag(139).size(500, 250).at(568, 320).anchor(0.5, 0.5).followXY().touch()
    .background(picture::dialogBackdrop).nineSlice(45, 37, 312, 210).holds(
    image("Image_2", picture::titleStrip).tag(1640).size(165, 40).at(249, 229.5),
    label("Text_1", "上期幸运大奖", 19).tag(1641).size(117, 22).at(249.2, 227.9),
    panel("panel_award").tag(683).size(400, 100).at(53.1, 87.4).touch(),
    label("text_player_name", "幸运玩家名字：", 19, colour::slateText).tag(336).size(124, 22).at(250, 51).followXY()));

extern constexpr Layout Result{tree};

}  // namespace lyo::cloud_buy::last_award_win
