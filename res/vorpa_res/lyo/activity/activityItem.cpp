// One activity's card in the activity hall. The logic fills in its icon, name, kind and times ("Text_number"), and
// shows "panel_disable" over an activity that has not opened yet.
#include "layout_model/describe.h"

namespace lyo::activity::activityItem {

constexpr auto corner(Name name) { return image(name, picture::cornerOrnament).size(26, 26); }

constexpr auto details = siblings(
  image("Image_tile", "common_/power_icon/icon_bg.png"_frame).size(86, 86).at(83.5, 171.994).followXY().holds(
    image("Image_icon", "activity/icon/activity_icon2.png"_frame).size(81, 81).at(43.86, 43).followXY()),
  label("Text_name", "仙魔战场", 20, colour::midBrownText).size(83, 23).at(83.5, 108.008).followXY(),
  label("Text_86", "次数：", 16, colour::darkBrownText).size(41, 18).at(65.1968, 78.499).followXY(),  // "times"
  label("Text_number", "2/2", 16, colour::gainGreen).size(27, 18).at(90.5808, 78.499).anchor(0, 0.5).followXY())
  .tagsFrom(876);

constexpr auto kindTag = image("Image_tag", "activity/activity_1.png"_frame).tag(882)
  .size(30, 65).at(140.05, 197.86).holds(
  label("Text_tag", "个\n人", 18, colour::offWhiteText).tag(101).size(21, 42).at(14.415, 34.5182));  // "personal"

// The "completed" stamp and the "join" button share one place. Both start shown, and the logic hides one.
constexpr auto stampOrJoin = siblings(
  image("Image_wancheng", "common_/wangcheng.png"_frame).tag(96).size(64, 52).at(83.7548, 39.6682),
  button("Button_enter", picture::smallYellowButton).tag(881).size(96, 54).at(83.5, 12.006).anchor(0.5, 0).followXY()
    .nineSlice(15, 11, 66, 32).title("参加", 20, colour::offWhiteText).holds(
    image("Image_red", "chat/red.png"_frame).tag(883).size(18, 18).at(92.6016, 49.8528).followXY()));

constexpr auto card = image("Image_Item", "activity/activity_unselect.png"_frame).tag(97)
  .size(167, 230).at(-1.9205, -3.841).anchor(0, 0).followXY().holds(
  corner("Image_2").tag(97).at(152.8473, 218.7842),
  details,
  kindTag,
  stampOrJoin,
  corner("Image_2_0").tag(98).at(152.5687, 16.4457).skew(90, 89.9992),
  corner("Image_2_1").tag(99).at(14.6704, 17.4436).rotate(180),
  corner("Image_2_2").tag(100).at(14.8698, 216.8951).rotate(270));

// An activity opens either on a day after the server's opening or at a level; the logic shows the label that applies.
constexpr auto lockOverlay = panel("panel_disable")
  .size(164, 226).at(-1.1523, 0.115).followXY().hidden().fill(colour::black, 94).holds(
  image("Image_1", "teamfb/lock.png"_frame).size(74, 74).at(83.3389, 166.6917),
  label("text_open_day", "开服第三天", 20, colour::offWhiteText).size(103, 23).at(84.5055, 70.778).hidden(),
  label("text_open_level", "88级开启", 20, colour::offWhiteText).size(84, 23).at(83.7141, 45.025)).tagsFrom(1300);

constexpr auto tree = bareRoot().holds(
  panel("Panel_1").tag(89).size(167, 230).followXY().touch().holds(card, lockOverlay));

extern constexpr Layout Result{tree};

}  // namespace lyo::activity::activityItem
