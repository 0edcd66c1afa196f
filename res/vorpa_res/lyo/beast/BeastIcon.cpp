// One cell of the divine beast window's "tabList". The logic fills "icon", "name" and "open_level", and shows
// "select_bg" on the beast that is on display.
#include "layout_model/describe.h"

namespace lyo::beast::BeastIcon {

constexpr auto backdrop(Name name, Picture look) {
  return image(name, look).size(93, 133).at(50, 67.5).followXY().nineSlice(44, 47, 5, 39);
}

constexpr auto tree = sizedRoot(100, 135).holds(
  panel("model").tag(2863).size(100, 135).touch().holds(
    backdrop("bg", "beast/icon_bg.png"_frame).tag(2865),
    backdrop("select_bg", "beast/icon_select.png"_frame).tag(1295).hidden(),
    image("icon", "beast/icon_1.png"_frame).tag(2866).size(68, 68).at(50, 89.1).followXY().nineSlice(28, 23, 14, 24),
    image("mask", "beast/mask_bg.png"_frame).tag(164).size(68, 68).at(50, 89.1).followXY(),
    label("name", "青龙", 18, {61, 82, 114}).tag(2867).size(39, 21).at(50, 40).followX().alignCentre(),
    label("open_level", "250级开启", 16, colour::slateText).tag(2221).size(77, 18).at(50, 19).followX().alignCentre()));

extern constexpr Layout Result{tree};

}  // namespace lyo::beast::BeastIcon
