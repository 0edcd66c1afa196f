// One pet on the play field. The logic shows its model in "panel_show_model", writes "pet_name", and opens one of the
// two menus, which share an arc over the pet.
#include "layout_model/describe.h"

namespace lyo::CutePet::PlayPetItem {

constexpr Colour darkOutline{15, 15, 15};

constexpr auto figure = panel("panel_show_model").size(200, 200).at(150, 4).anchor(0.5, 0).followXY().holds(
  label("pet_name", "我的小奶狗", 20).tag(239).size(103, 25).at(144, 164).followX().outline(darkOutline),
  label("label_flag", "互动中...", 20, {65, 166, 213}).tag(251)  // "interacting"
    .size(78, 25).at(144, 190).outline(darkOutline));

constexpr auto action(Name name, Name iconName, Picture icon, Size iconSize) {
  return button(name, "CutePet/btn_big_normal.png"_frame)
    .size(72, 72).pressed("CutePet/btn_big_select.png"_frame).nineSlice(15, 11, 42, 50).holds(
    image(iconName, icon).size(iconSize.width, iconSize.height).at(36, 36).followXY());
}

// The buttons are numbered from left to right; their icons are numbered in creation order.
constexpr auto actionMenu = panel("panel_btn").size(320, 145).at(155.3, 130).anchor(0.5, 0).hidden().holds(
  action("btn_select_1", "Image_36", "CutePet/select1.png"_frame, {41, 49}).at(27, 27.7),
  action("btn_select_4", "Image_37", "CutePet/select2.png"_frame, {37, 50}).at(282.5, 28.1),
  action("btn_select_2", "Image_38", "CutePet/select3.png"_frame, {42, 52}).at(71.7, 130.1),
  action("btn_select_3", "Image_39", "CutePet/select4.png"_frame, {40, 52}).at(240.8, 125.8));

constexpr auto subAction(Name name, Picture icon) {
  return button(name, "CutePet/btn_small_nomal.png"_frame)
    .size(58, 58).pressed("CutePet/btn_small_select.png"_frame).nineSlice(15, 4, 28, 50).holds(
    image("image_text", icon).size(31, 31).at(29, 29).followXY());
}

// The ring starts with its buttons turned out of the clipping panel. The logic turns "panel_rotate" to bring them in.
constexpr auto subActionRing = panel("panel_sub_btn").size(330, 200).at(-13.7, 166.4).hidden().clip().holds(
  panel("panel_rotate").size(310, 160).at(165, -5).anchor(0.5, 0).rotate(-179).holds(
    image("Image_40", "CutePet/sub_btn_bg.png"_frame).size(310, 310).at(155, -2.3).rotate(1.2),
    subAction("btn_sub_select_1", "CutePet/select_1_1.png"_frame).at(65.8, 88.8),
    subAction("btn_sub_select_2", "CutePet/select_1_2.png"_frame).at(160.8, 123.4),
    subAction("btn_sub_select_3", "CutePet/select_1_3.png"_frame).at(261.7, 66.3)));

constexpr auto tree = sizedRoot(300, 300).holds(
  panel("panel_pet").size(300, 300).at(150, 0).anchor(0.5, 0).followX().holds(
    figure,
    actionMenu,
    subActionRing).tagsFrom(150));

extern constexpr Layout Result{tree};

}  // namespace lyo::CutePet::PlayPetItem
