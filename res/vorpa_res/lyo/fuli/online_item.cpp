// One card of the online-time page. The logic puts the minutes in "Panel_time", which lies in the caption's gap, fills
// "Panel_icons", and hides the stamp until the reward is claimed.
#include "layout_model/describe.h"

namespace lyo::fuli::online_item {

constexpr auto tree = sizedRoot(248, 240).holds(
  panel("Panel_item").tag(1284).size(248, 240).touch().holds(
    image("Image_1", "welfare/online_bg.png"_frame).tag(410).size(248, 224).at(124, 113.376).followXY(),
    image("Image_57", "welfare/online_titleBg.png"_frame).tag(1287).size(196, 38).at(124, 218.5605).followX(),
    label("Text_80", "在线         分钟", 20, colour::slateText).tag(1285).size(128, 23).at(124, 216.6707).followX(),
    panel("Panel_time").tag(45).size(45, 20).at(102.4163, 207.8628).touch(),
    panel("Panel_icons").tag(1288).size(180, 180).at(124, 104.688).anchor(0.5, 0.5).followXY().touch(),
    image("Image_got", "welfare/welfare_got.png"_frame).tag(1294).size(52, 52).at(130.9936, 103.008).followXY()));

extern constexpr Layout Result{tree};

}  // namespace lyo::fuli::online_item
