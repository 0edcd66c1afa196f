// One floor of the tower in ClimbTowerLayer; the cell is "panel_main", in a corner of a far larger root. The logic
// writes the floor's number and recommended fighting power, and shows "panel_select" on the chosen floor.
#include "layout_model/describe.h"

namespace lyo::climbtower::TowerItem {

constexpr auto storey = panel("panel_tower").size(229, 104).at(135, 50.0032).anchor(0.5, 0.5).followXY().holds(
  image("image_tower_bg", "climbtower/tower.png"_frame).size(229, 104).at(114.5, 52).followXY(),
  image("image_tower", "climbtower/normal_tower.png"_frame).size(168, 92).at(114.5, 59.9976).followXY(),
  label("text_tower_index", "第0层", 18, colour::slateText).size(49, 21).at(114.5, 62.4).followXY(),
  image("image_fight", "climbtower/bottom.png"_frame).size(184, 40).at(114.5, 31.2).followXY().holds(
    label("text_fight_tip", "推荐战力：9999", 18, colour::gainGreen).size(132, 21).at(92, 12).followXY()));

constexpr auto arrow(Name name) { return image(name, "climbtower/tower_arrow_2.png"_frame).size(34, 58); }

constexpr auto selection = panel("panel_select").size(180, 104).at(135, 52).anchor(0.5, 0.5).followXY().hidden().holds(
  arrow("Image_30").at(-34.9297, 59.1601).flipX(),
  arrow("Image_30_0").at(217.2731, 61.1601));

constexpr auto tree = sizedRoot(1014, 368).holds(
  panel("panel_main").tag(354).size(270, 104).touch().holds(storey, selection).tagsFrom(345));

extern constexpr Layout Result{tree};

}  // namespace lyo::climbtower::TowerItem
