// The Combined events window. The logic puts a copy of "menuItem" into "btnMenu" for each event, and shows the chosen
// one's page in "Panel_right".
#include "layout_model/describe.h"

namespace lyo::comboActivity::ComboActivityWin {

constexpr auto window = panel("Panel_1").tag(39)
  .size(1136, 640).followXY().touch().nineSlice(-218, -208, 495, 416).holds(
  image("image_bg", "async_ui/wonderfulActivity/bg_8.png"_file).tag(40).size(1136, 640).at(568, 320).followXY(),
  verticalList("btnMenu").tag(42).size(170, 335).at(0, 495).anchor(0, 1),
  panel("Panel_right").tag(44).size(962, 510).at(174, 26).touch(),
  button("Button_break", "common_2/close_btn.png"_frame).tag(45)
    .size(58, 58).at(1104.192, 547.904).followXY().nineSlice(15, 11, 28, 36));

// It covers the place of the menu's first entry until the logic puts it away.
constexpr auto entryTemplate = panel("menuItem").tag(36).size(175, 60).at(0, 435).touch().holds(
  button("menuBtn", "common_2/scroll_menu/com2_menu_normal4.png"_frame).tag(12).size(175, 60).anchor(0, 0)
    .pressed("common_2/scroll_menu/com2_menu_first_select4.png"_frame).nineSlice(15, 11, 145, 38).holds(
    image("activityIcon", "wonderfulActivity/activityMenuIcon/normal_1.png"_frame).tag(39).size(32, 32).at(23, 31),
    label("nameText", "活动名字", 20, {236, 246, 255}).tag(38)
      .size(84, 25).at(40.6355, 16.5225).anchor(0, 0).outline({30, 72, 129})));

constexpr auto tree = sizedRoot(1136, 640).holds(window, entryTemplate);

extern constexpr Layout Result{tree};

}  // namespace lyo::comboActivity::ComboActivityWin
