// The popup in which a red envelope is opened. The logic writes the sender and the kind of envelope ("bagName").
#include "layout_model/describe.h"

namespace lyo::festivalActivity::RobeRedEnvelopeWin {

// Large enough to dim the whole screen wherever the popup is placed.
constexpr auto catcher = panel("Panel_close").tag(219)
  .size(3000, 3000).at(154, 234).anchor(0.5, 0.5).followXY().touch().fill(colour::black, 177);

constexpr auto senderDetail(Name name, std::string_view sample) {
  return label(name, sample, 20, colour::creamText).area(200, 23).anchor(0, 0).hidden().alignMiddle();
}

constexpr auto envelope = panel("Panel_1").tag(400).size(308, 468).touch().holds(
  sprite("bg", "async_ui/festivalActivity/gift.png"_file).tag(399)
    .size(213, 207).at(154, 154.8).anchor(0.5, 0).followX(),
  label("sender", "玩家名字", 20, colour::creamText).at(154, 434.5).followX().alignMiddle(),
  senderDetail("level", "等级：100").at(61.2, 290),
  senderDetail("fight", "战力：1000000").at(60, 265),
  label("bagName", "发了一个富贵包", 30, colour::highlightYellow).at(154, 391.4).followX().alignCentre().alignMiddle(),
  button("btn_open", "festivalActivity/open.png"_frame)
    .size(92, 92).at(151.998, 81.5).followX().nineSlice(15, 11, 62, 70)).tagsFrom(411);

constexpr auto tree = sizedRoot(308, 468).holds(catcher, envelope);

extern constexpr Layout Result{tree};

}  // namespace lyo::festivalActivity::RobeRedEnvelopeWin
