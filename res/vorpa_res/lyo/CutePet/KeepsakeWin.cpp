// The keepsake dialog. The logic puts one KeepsakeItem for each keepsake into "list_keepsake", and hides "txt_empty"
// when there are any.
#include "layout_model/describe.h"

namespace lyo::CutePet::KeepsakeWin {

// The list lies on "Image_71" and is 455 high, enough for a card of 444. Four cards of 172 with
// three gaps of 25 take 763 of its 766, so a fifth has to be scrolled to. "txt_empty" is centred
// on the same area and starts visible, which is why the logic must hide it once there are cards.
constexpr auto tree = sizedRoot(1136, 640).slotted().holds(
  panel("mainpanel").tag(287).size(797, 523).at(166.5, 61.4).touch()
    .background(picture::dialogBackdrop).nineSlice(130, 93, 136, 98).holds(
    image("Image_1", picture::titleStrip).tag(1949).size(165, 40).at(398.5, 501.8).followX().holds(
      label("text__0_0_0", "信 物", 20).tag(1950).size(48, 23).at(82.5, 20).followXY().alignCentre().alignMiddle()),
    image("Image_2", picture::bigFlower).tag(1951).size(191, 112).at(75.1, 508.4),
    image("Image_2_0", picture::smallFlower).tag(1952).size(57, 66).at(18.8, 33.2),
    image("Image_71", picture::innerBackdrop).tag(2505).size(770, 455).at(397.9, 247.3).nineSlice(16, 14, 18, 16),
    horizontalList("list_keepsake").tag(1955).size(766, 455).at(16.8, 19)
      .nineSlice(-16, -14, 32, 28).fillOpacity(77).gravity(Gravity::centreY).itemMargin(25),
    label("txt_empty", "当前未获得信物", 22, colour::slateText).tag(547)
      .size(156, 25).at(398.5, 261.5).followXY().alignCentre().alignMiddle(),
    button("btn_close", picture::closeButton).tag(1957)
      .size(72, 69).at(787, 505.2).followX().nineSlice(15, 11, 42, 47)));

// Needs extern for external linkage, since constexpr alone would keep the layout private to this
// source file.
extern constexpr Layout Result{tree};

}  // namespace lyo::CutePet::KeepsakeWin
