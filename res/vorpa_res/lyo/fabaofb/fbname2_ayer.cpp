// The magic-treasure dungeon's name on a plate. The logic writes "Text_fb_name".
#include "layout_model/describe.h"

namespace lyo::fabaofb::fbname2_ayer {

// The name's margins and height fraction are those of a box 2 shorter than its size.
constexpr Stored shorterBox{.box = Size{76, 41}};

constexpr auto tree = sizedRoot(390, 125).holds(
  panel("Panel_1").tag(255).size(390, 125).touch().background("vorpa_res/ui/fabaofb/bg2.png"_file).holds(
    label("Text_fb_name", QvtString2{356}, 36).tag(260)
      .size(76, 43).at(202.0369, 61.7875).stored(shorterBox).outline({56, 85, 132})));

extern constexpr Layout Result{tree};

}  // namespace lyo::fabaofb::fbname2_ayer
