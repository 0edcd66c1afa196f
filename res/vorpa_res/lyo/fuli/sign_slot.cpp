// One day of the sign-in grid. The logic draws the reward in "Panel_icon", writes the day and the VIP level that
// doubles the reward, and shows the veil once the day is signed.
#include "layout_model/describe.h"

namespace lyo::fuli::sign_slot {

constexpr auto signedVeil = panel("Panel_got").tag(964)
  .size(60, 60).at(19.7013, 24.2484).hidden().touch().fill(colour::black, 127).holds(
  image("Image_got", picture::tick).tag(959).size(45, 35).at(30, 30).followXY());

constexpr auto tree = sizedRoot(100, 118).holds(
  panel("Panel_item").tag(957).size(100, 118).touch().holds(
    image("Image_bg", "welfare/welfera_itemBg.png"_frame).tag(371).size(100, 118).at(50, 59).followXY(),
    panel("Panel_icon").tag(958).size(60, 60).at(50, 54.4334).anchor(0.5, 0.5).followXY().touch(),
    label("Text_vip", "至尊12双倍", 14, {187, 138, 48}).tag(963)
      .size(72, 16).at(50.48, 95.5395).skew(0, 0.0001).followX(),
    label("Text_day", "第 1 天", 18, colour::slateText).tag(372).size(55, 21).at(50.2151, 13.2898),
    signedVeil));

extern constexpr Layout Result{tree};

}  // namespace lyo::fuli::sign_slot
