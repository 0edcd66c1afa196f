// One magic treasure on offer for the formation. The logic sets its icon, quality flag, name and fighting power, and
// hides the rare mark "zhenpinFlag" unless it is rare.
#include "layout_model/describe.h"

namespace lyo::fabao::FazhenSelectModel {

constexpr auto tree = sizedRoot(317, 94).holds(
  panel("usingFabaoDisplay").size(317, 94).at(1.2224, 0.5587).touch()
    .background("fabao/skillbook_bg.png"_frame).nineSlice(33, 21, 36, 54).holds(
    label("fightValue", "888888", 18, colour::deepValueBlue).at(168.5657, 33.7869).anchor(0, 0.5),
    label("fightTxt", QvtString2{81}, 18, colour::deepValueBlue).at(96.971, 33.4851).anchor(0, 0.5),
    label("fabaoName", QvtString2{287}, 20).size(62, 23).at(96.7845, 67.0936).anchor(0, 0.5),
    image("zhenpinFlag", "fabao/zhenpin.png"_frame).size(62, 64).at(273.0474, 49.5181),
    image("itemBg", "fabao/equip_bg.png"_frame).size(74, 74).at(47.674, 48.9819).holds(
      image("itemIcon", picture::sampleSkillIcon).size(70, 70).at(37, 37),
      image("Image_11", "mainpanel/level_bg.png"_frame).size(40, 38).at(11, 58.2161).hidden(),
      image("qualityIcon", "fabao/flag_1.png"_frame).size(36, 64).at(14.5085, 43.2241))));

extern constexpr Layout Result{tree};

}  // namespace lyo::fabao::FazhenSelectModel
