// The feeding dialog. The logic puts one FoodItem for each food into "list_food".
#include "layout_model/describe.h"

namespace lyo::CutePet::FeedWin {

// The list is anchored at its top left corner, so it reaches down from 398.4 to 28.4, inside the
// inner backdrop's 403.4 to 21.4. A change to either size or place has to keep that fit. The close
// button overhangs the panel: its right edge is at 479.8 + 36 = 515.8, past the width of 496, so a
// panel that clipped would refuse touches on that part.
constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("mainpanel").tag(287).size(496, 454).at(568, 320).anchor(0.5, 0.5).followXY().touch()
    .background(picture::dialogBackdrop).nineSlice(130, 93, 136, 98).holds(
    image("Image_1", picture::titleStrip).tag(1949).size(165, 40).at(245.7, 431.4).followX().holds(
      label("text__0_0_0", "投 喂", 20).tag(1950).size(48, 23).at(82.5, 20).followXY().alignCentre().alignMiddle()),
    image("Image_2", picture::bigFlower).tag(1951).size(191, 112).at(74.4, 440),
    image("Image_2_0", picture::smallFlower).tag(1952).size(57, 66).at(18.8, 33.2),
    image("Image_71", picture::innerBackdrop).tag(2505).size(462, 382).at(247.2, 212.4).nineSlice(16, 14, 18, 16),
    verticalList("list_food").tag(1955).size(462, 370).at(16.4, 398.4).anchor(0, 1)
      .nineSlice(-16, -14, 32, 28).fillOpacity(77).gravity(Gravity::centreX).itemMargin(2),
    button("btn_close", picture::closeButton).tag(1957)
      .size(72, 69).at(479.8, 438.2).followX().nineSlice(15, 11, 42, 47)));

extern constexpr Layout Result{tree};

}  // namespace lyo::CutePet::FeedWin
