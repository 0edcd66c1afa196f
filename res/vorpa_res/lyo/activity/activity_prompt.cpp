// The latest-news dialog. The logic adds a promptItem or a guildWelcomeItem to "ListView_item" for each item of news.
#include "layout_model/describe.h"

namespace lyo::activity::activity_prompt {

// The list and "Image_3" are siblings of the same size and nearly the same centre, so resize them
// together or the rows leave their backdrop. The close button overhangs on purpose of its place:
// its right edge is at 632.9 on a dialog 625 wide.
constexpr auto dialog = image("Image_bg", picture::dialogBackdrop).tag(65)
  .size(625, 500).at(568, 305.8554).followX().nineSlice(42, 34, 314, 220).holds(
  image("Image_2", picture::titleStrip).tag(66)
    .size(165, 40).at(312.5, 479.809).followX().nineSlice(65, 12, 35, 16).holds(
    label("Text_title", "最新消息", 20).tag(67).size(83, 23).at(82.5, 20.6573).followX()),
  image("Image_3", picture::innerBackdrop).tag(68)
    .size(524, 365).at(309.5, 265.1481).followX().nineSlice(16, 14, 18, 16),
  button("button_Close", picture::closeButton).tag(76).size(72, 69).at(596.8939, 479.9445).nineSlice(15, 11, 42, 47),
  button("Button_1", picture::confirmButton).tag(69).size(97, 47).at(312.5, 45.3956).followX()
    .nineSlice(15, 11, 67, 25).title("一键清空", 20, colour::plumCaption),  // "clear all"
  verticalList("ListView_item").tag(77).size(524, 365).at(309.5, 265.7127).anchor(0.5, 0.5).followX().itemMargin(5));

// The flowers come after the dialog so that they lie over its top left and bottom left corners.
// They are placed in the panel, not in the dialog, and do not move with it.
constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("Panel_1").tag(64).size(1136, 640).at(-1, 2.1608).followSize().touch().holds(
    dialog,
    image("Image_10_0", picture::bigFlower).tag(574).size(191, 112).at(327.1597, 542.9039),
    image("Image_10", picture::smallFlower).tag(575).size(57, 66).at(274.3525, 81.8443)));

extern constexpr Layout Result{tree};

}  // namespace lyo::activity::activity_prompt
