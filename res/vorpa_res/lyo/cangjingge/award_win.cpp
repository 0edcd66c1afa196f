// "Damage-ranking reward". The logic names the place in "Text_number" and draws its extra rewards in "Panel_award".
#include "layout_model/describe.h"

namespace lyo::cangjingge::award_win {

// The backdrop is wider than the root, 480 against 452, so it overhangs by 14 on each side, and
// its children count from its own corner at (-14, 18): the close button's x of 464.7 is about
// 450.7 in the panel. "Panel_award" is placed by its lower left corner and covers
// "Image_reward_bg", which is placed by its centre, to within 3 px. Move or resize the two
// together, or the rewards leave their frame.
constexpr auto tree = sizedRoot(452, 316).holds(
  panel("Panel_tigs").tag(318).size(452, 316).touch().holds(
    image("Image_bg", picture::dialogBackdrop).tag(319)
      .size(480, 280).at(226, 158).followXY().touch().nineSlice(53, 41, 290, 202).holds(
      button("close_btn", picture::closeButton).tag(320)
        .size(72, 69).at(464.717, 259.2572).followXY().nineSlice(15, 11, 42, 47).gameFont()),
    image("Image_reward_bg", picture::innerBackdrop).tag(321)
      .size(420, 112).at(227.1752, 145.1718).followXY().touch().nineSlice(15, 10, 20, 24),
    panel("Panel_award").tag(327).size(420, 112).at(16.5233, 86.8364).touch(),
    label("Text_number", "第1名可额外获得", 20, colour::slateText).tag(322)
      .size(154, 23).at(21.1762, 228.1318).anchor(0, 0.5).followXY(),
    button("btn_get_award", picture::confirmButton).tag(299)
      .size(97, 47).at(220.8997, 51.5912).nineSlice(15, 11, 67, 25).title("领取", 20, colour::plumCaption),
    image("Image_title", picture::titleStrip).tag(325)
      .size(175, 40).at(226, 277.9454).followXY().nineSlice(80, 18, 5, 4).holds(
      label("Text_titile", "伤害排名奖励", 20).tag(326).size(122, 23).at(87.5, 20.0001).followX())));

extern constexpr Layout Result{tree};

}  // namespace lyo::cangjingge::award_win
