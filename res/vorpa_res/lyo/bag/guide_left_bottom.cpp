// The prompt in which the guide speaks. The logic sets the bubble "Image_1" and the portrait "Image_2", and puts the
// words into "Panel_6".
#include "layout_model/describe.h"

namespace lyo::bag::guide_left_bottom {

constexpr auto tree = sizedRoot(350, 130).holds(
  panel("Panel_item").size(350, 130).touch().holds(
    image("Image_1", picture::placeholder).size(310, 94).at(117, 45).flipY().nineSlice(19, 15, 40, 16),
    image("Image_2", picture::placeholder).size(92, 118).at(223, 73),
    panel("Panel_6").size(190, 55).at(-21, 22).touch()));

extern constexpr Layout Result{tree};

}  // namespace lyo::bag::guide_left_bottom
