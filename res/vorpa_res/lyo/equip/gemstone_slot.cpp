// One gem socket of the gem page. The logic puts the gem's icon in "Panel_icon", writes the three labels, and plays
// the animation, which slides the upgrade arrow from its corner to the middle.
#include "layout_model/describe.h"

namespace lyo::equip::gemstone_slot {

constexpr Vec2 arrowCorner{60.1968, 58.152};

constexpr auto gem = siblings(
  image("Image_10", "common_2/bd_icon.png"_frame).tag(81)
    .size(79, 79).at(50, 50).followXY().hidden().nineSlice(20, 20, 23, 23),
  panel("Panel_icon").tag(348).size(71, 71).at(50, 50).anchor(0.5, 0.5).followXY(),
  label("Text_level", "Lv.4", 20, colour::offWhiteText).tag(349).size(36, 23).at(28.6, 17.2));

// These hang below the cell's own box.
constexpr auto caption = siblings(
  panel("Panel_2").tag(350).size(118, 58).at(-11.3, -37).touch().nineSlice(-42, -12, 84, 24),
  label("Text_name", "蓝宝石", 17, colour::slateText).tag(351).size(54, 20).at(49.8, 11).anchor(0.5, 1),
  image("Image_yuanbao", "common_2/yuanbao.png"_frame).tag(51).size(32, 32).at(31, -18),
  label("Text_attr", "200", 16, colour::slateText).tag(352).size(30, 18).at(46.7, -9.8).anchor(0, 1));

// Empty, locked, selected and upgradable: the logic leaves visible only those that fit the socket.
constexpr auto stateMarks = siblings(
  image("Image_add", "equip/gem_stone_add.png"_frame).tag(353).size(38, 38).at(50, 50),
  image("Image_lock", "common_2/lock.png"_frame).tag(356).size(29, 17).at(50, 50),
  image("Image_selected", "common_2/selcet_01.png"_frame).tag(12)
    .size(69, 69).at(50, 50).followXY().hidden().nineSlice(13, 13, 14, 14),
  image("Image_uplevel", "common_/scroll_menu/menu_bg_normal2.png"_frame).tag(354).size(71, 70).at(50, 49.1).holds(
    image("Image_up_arrow", "common_2/common2_Arrow1.png"_frame).tag(71).size(26, 28).at(arrowCorner)));

constexpr auto tree = sizedRoot(100, 100).holds(
  panel("item_panel").tag(355).size(100, 100).touch().holds(gem, caption, stateMarks));

constexpr TrackDescription tracks[] = {
  {"Image_up_arrow", TrackProperty::position, {{0, arrowCorner}, {50, {36.1548, 39.6923}}, {100, {35.3854, 32}}}},
  {"Image_up_arrow", TrackProperty::scale, {{0, {1, 1}}, {50, {1, 1}}, {100, {1, 1}}}},
  {"Image_up_arrow", TrackProperty::rotationSkew, {{0, {0, 0}}, {50, {0, 0}}, {100, {0, 0}}}}};

extern constexpr Layout Result{tree, {.duration = 100, .tracks = tracks}};

}  // namespace lyo::equip::gemstone_slot
