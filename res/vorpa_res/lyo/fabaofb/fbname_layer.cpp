// The magic-treasure dungeon's name on a scroll. The logic writes "Text_fb_name". "Panel_content" clips the scroll's
// face but not its two ends.
#include "layout_model/describe.h"

namespace lyo::fabaofb::fbname_layer {

constexpr auto face = image("Image_1", "vorpa_res/ui/fabaofb/scoller_bg.png"_file).tag(21)
  .size(454, 152).at(227, 76).holds(
  image("Image_4", "vorpa_res/ui/fabaofb/bg_flower.png"_file).tag(24).size(122, 12).at(231.6896, 103.3449),
  label("Text_1", QvtString2{356}, 20, colour::charcoalText).tag(25).size(44, 23).at(232.5582, 117.7704),
  label("Text_fb_name", QvtString2{356}, 35, colour::charcoalText).tag(26).size(74, 40).at(232.5846, 56.6963));

constexpr auto scrollEnd(Name name) { return image(name, "vorpa_res/ui/fabaofb/scoller.png"_file).size(28, 198); }

constexpr auto tree = sizedRoot(454, 152).holds(
  panel("Panel_1").tag(56).size(454, 152).touch().holds(
    panel("Panel_content").tag(20).size(454, 152).at(227, 76).anchor(0.5, 0.5).touch().clip().holds(face),
    scrollEnd("Image_left").tag(22).at(-2.0754, 74.849),
    scrollEnd("Image_right").tag(23).at(453.7498, 77.6982)));

extern constexpr Layout Result{tree};

}  // namespace lyo::fabaofb::fbname_layer
