// One row of the list of owned magic treasures. The logic sets "itemIcon", the name and the stage "fabaoJieShu", and
// switches the tick, the selection frame and "embedImage", the mark of a magic treasure inlaid in the formation.
#include "layout_model/describe.h"

namespace lyo::fabao::FabaoModel {

constexpr auto itemSlot = image("itemBg", "fabaonew/equip_bg.png"_frame).size(74, 74).at(87.8225, 49.072).holds(
  image("itemIcon", picture::sampleSkillIcon).size(70, 70).at(36.598, 37.5989),
  image("Image_1", "mainpanel/level_bg.png"_frame).size(40, 38).at(10, 60.8183).hidden());

constexpr auto tree = sizedRoot(256, 94).slotted().holds(
  panel("model").size(256, 98).touch().holds(
    image("modelbg", picture::itemRowBackdrop).size(256, 98).at(128.2468, 47.6293).nineSlice(33, 28, 36, 9),
    itemSlot,
    image("unselectImage", picture::checkBox).size(28, 28).at(23.2951, 46.4684).holds(
      image("selectImage", picture::tick).size(30, 30).at(17.2285, 15.0578)),
    label("fabaoName", QvtString2{287}, 22).size(68, 25).at(136.6909, 52.1163).anchor(0, 0.5),
    image("embedImage", "common_/red.png"_frame).size(32, 58).at(238, 68.0914).holds(
      label("Text_1", QvtString2{297}, 14, colour::creamText).size(17, 48).at(15.8589, 30.2293)),
    image("selectStateImage", "common_/rect_select.png"_frame).size(322, 100).at(124.032, 47.6084).followXY().hidden(),
    label("fabaoJieShu", QvtString2{298}, 22, colour::charcoalText).at(137.6964, 25.0285).anchor(0, 0.5)));

extern constexpr Layout Result{tree};

}  // namespace lyo::fabao::FabaoModel
