// What one chest of the sign-in page holds. The logic fills "Panel_award" and writes the days that the chest needs
// into "Text_number".
#include "layout_model/describe.h"

namespace lyo::fuli::box_win {

// Wider than the panel that holds it: centred at 226 with width 510, it runs from -29 to 481 and
// overhangs by 29 on both sides. The close button is placed from the backdrop's corner, not the
// panel's.
constexpr auto backdrop = image("Image_bg", picture::dialogBackdrop).tag(319)
  .size(510, 316).at(226, 158).followXY().touch().nineSlice(53, 41, 290, 202).holds(
  button("close_btn", picture::closeButton).tag(320)
    .size(72, 69).at(503.37, 307.152).followXY().nineSlice(15, 11, 42, 47));

// Both cover the same area, but the picture is placed by its centre and the panel by its lower
// left corner: 226 - 210 is 16, against 15.3339. Resizing one means working out the other's place
// anew.
constexpr auto rewards = siblings(
  image("Image_reward_bg", picture::innerBackdrop).tag(321)
    .size(420, 112).at(226, 158).followXY().touch().nineSlice(15, 10, 20, 24),
  panel("Panel_award").tag(327).size(420, 112).at(15.3339, 102.67).touch());

constexpr auto title = image("Image_title", picture::titleStrip).tag(325)
  .size(165, 40).at(218.8132, 293.7852).followXY().nineSlice(80, 18, 5, 4).holds(
  label("Text_titile", "签到累计奖励", 20).tag(326).size(122, 23).at(82.5, 22).followX());

// "Text_number" is anchored at its left end, so a number of days with more digits only lengthens
// it to the right.
constexpr auto tree = sizedRoot(452, 316).holds(
  panel("Panel_tigs").tag(318).size(452, 316).touch().holds(
    backdrop,
    rewards,
    label("Text_number", "签到5天可领取", 20, colour::slateText).tag(322)
      .size(134, 23).at(24.0012, 238.9592).anchor(0, 0.5).followXY(),
    button("Button_confirm", picture::confirmButton).tag(323)
      .size(97, 47).at(221.48, 56.5956).followXY().nineSlice(15, 11, 67, 25).title("领   取", 20, colour::plumCaption),
    title));

extern constexpr Layout Result{tree};

}  // namespace lyo::fuli::box_win
