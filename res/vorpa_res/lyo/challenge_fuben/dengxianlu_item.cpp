// One level of an Ascension Road chapter, for a slot of dengxianlu_layer. The logic writes "Text_level", shows the
// stars earned, and shows "Image_choose" on the chosen level.
#include "layout_model/describe.h"

namespace lyo::challenge_fuben::dengxianlu_item {

constexpr auto star(Name name, double x) {
  return image(name, "common_2/stars.png"_frame).size(33, 33).at(x, 26.4863).scale(0.6).nineSlice(10, 10, 13, 13);
}

constexpr auto tree = sizedRoot(118, 159).holds(
  panel("Panel_Model").tag(602).size(118, 159).touch().clearFill().holds(
    image("Image_bg", "challenge_fuben/challenge_levelbg1.png"_frame).tag(603).size(118, 159).at(59, 79.5).followXY(),
    image("Image_choose", "challenge_fuben/challenge_levelbg2.png"_frame)
      .tag(39).size(122, 165).at(59, 79.5).followXY().hidden(),
    label("Text_level", "第\n一\n关", 18, colour::slateText).tag(604).size(22, 63).at(59.522, 85.2441),
    star("Image_star3", 85.1469).tag(605),
    star("Image_star2", 61.8263).tag(606),
    star("Image_star1", 37.8369).tag(607)));

extern constexpr Layout Result{tree};

}  // namespace lyo::challenge_fuben::dengxianlu_item
