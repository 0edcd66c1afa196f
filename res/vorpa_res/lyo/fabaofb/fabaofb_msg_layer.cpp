// The time left and the current floor during a magic-treasure dungeon run. The logic writes both labels.
#include "layout_model/describe.h"

namespace lyo::fabaofb::fabaofb_msg_layer {

constexpr auto tree = sizedRoot(300, 200).holds(
  panel("climbPanel").tag(415).size(200, 200).at(150, 200).anchor(0.5, 1).followXY().holds(
    image("Image_34_0_0", "task/collect_name_bg.png"_frame).tag(416)
      .size(120, 25).at(103.5396, 76.9555).nineSlice(15, 8, 58, 9),
    label("downCount", "00:00:00", 26, {19, 243, 243}).tag(417).size(101, 30).at(50.0251, 175.0739).anchor(0, 0.5),
    label("floorNum", QvtString2{352}, 20, colour::brightYellow).tag(418).size(63, 23).at(100.4548, 75.6319)));

extern constexpr Layout Result{tree};

}  // namespace lyo::fabaofb::fabaofb_msg_layer
