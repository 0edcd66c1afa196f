// The three experience potions that a tap or a long press feeds to a magic treasure. The body is larger than the root.
// In each row the logic writes "drugName" and "expAddNum", and sets and shows "itemIcon" and "qualityIcon".
#include "layout_model/describe.h"

namespace lyo::fabao::ExpUsedrugWin {

// The row takes the touches; "Button_1" is only its backdrop.
constexpr auto potionRow(Name name) {
  return panel(name).size(314, 94).anchor(0.5, 0.5).touch().holds(
    button("Button_1", picture::itemRowBackdrop)
      .size(320, 98).at(157.1946, 55.7299).noTouch().pressed(picture::itemRowBackdrop).nineSlice(15, 11, 388, 67),
    label("drugName", "法宝经验药水", 20, colour::charcoalText).size(123, 23).at(99.5927, 70.8371).anchor(0, 0.5),
    image("itemBg", "fabao/equip_bg.png"_frame).size(74, 74).at(46.2496, 54.9974).holds(
      image("itemIcon", picture::placeholder).size(53, 68).at(35.9483, 36.9493).hidden(),
      image("qualityIcon", picture::placeholder).size(25, 29).at(5.296, 72.2866).hidden()),
    label("expAddNum", "+50000000经验", 18, colour::deepValueBlue).size(130, 21).at(97.4498, 37.5347).anchor(0, 0.5));
}

constexpr auto tree = sizedRoot(295, 330).holds(
  panel("Panel_1").tag(292).size(356, 390).touch()
    .background(picture::dialogBackdrop).nineSlice(42, 20, 312, 244).holds(
    label("drugTip", "点击/长按可以使用经验药水", 18, colour::deepValueBlue).tag(297)
      .size(226, 21).at(22.9607, 340.4893).anchor(0, 0.5),
    panel("Panel_4").tag(1246)
      .size(332, 312).at(12.0554, 12.5794).touch().background(picture::innerBackdrop).nineSlice(18, 18, 14, 8),
    potionRow("expdrugModel_1").at(178.3701, 261.5267).tags(302, 1372, 303, 294, 295, 296, 404),
    image("Image_55", picture::headerBar).tag(1371).size(434, 52).at(178.7811, 372.6407).scale(0.9, 1),
    button("closeBtn", picture::closeButton).tag(417).size(72, 69).at(319.344, 374.3275).nineSlice(15, 11, 42, 47),
    potionRow("expdrugModel_2").at(177.9251, 160.986).tagsFrom(1373),
    potionRow("expdrugModel_3").at(177.4789, 60.4438).tagsFrom(1380)));

extern constexpr Layout Result{tree};

}  // namespace lyo::fabao::ExpUsedrugWin
