// A row of the daily page. The logic fills in one activity's icon, name, description, kind and time span, and lays its
// main rewards on "Panel_reward".
#include "layout_model/describe.h"

namespace lyo::activity::activity_smallItem {

constexpr auto icon = image("Image_tile", "common_2/bd_icon.png"_frame).tag(234)
  .size(63, 63).at(104.9412, 60).followXY().nineSlice(15, 15, 33, 33).holds(
  image("Image_icon", "activity/icon/activity_icon2.png"_frame).tag(235)
    .size(81, 81).at(32.13, 31.5).scale(0.8).followXY());

constexpr auto kindTag = image("Image_tag", "activity/activity_3.png"_frame).tag(238)
  .size(40, 100).at(17.7178, 60.8124).holds(
  label("Text_tag", "个\n人", 20, colour::offWhiteText).tag(222)  // "personal"
    .size(23, 46).at(14.8618, 37.0086).hidden());

// The join button covers most of the time span; both start shown.
constexpr auto row = image("Image_bg", picture::itemRowBackdrop).tag(227)
  .size(868, 120).anchor(0, 0).followXY().nineSlice(192, 36, 25, 3).holds(
  image("Image_select", "common_/rect_select.png"_frame).tag(273)
    .size(868, 120).at(434, 60).followXY().followSize().hidden(),
  icon,
  label("Text_name", "仙魔战场", 20, colour::slateText).tag(236).size(83, 23).at(207.7992, 93.864).followXY(),
  label("Text_time", "13:00--15:00", 16, colour::gainGreen).tag(237).size(97, 18).at(779.3772, 60.972).followXY(),
  panel("Panel_reward").tag(393).size(450, 60).at(215.271, 12.31).touch(),
  kindTag,
  button("Button_item", "common_/btn_06.png"_frame).tag(240)
    .size(59, 32).at(777.6946, 37.0747).anchor(0.5, 0).nineSlice(15, 11, 29, 10)
    .title("参加", 20, colour::offWhiteText),  // "join"
  label("Text_name_0", "主要\n奖励", 16, colour::slateText).tag(391)  // "main reward"
    .size(35, 36).at(186.3596, 47.112).followXY(),
  label("Text_dec", "集齐各路仙侠，共创仙界。", 16, colour::valueBlue).tag(392)
    .size(186, 18).at(291.1272, 95.532).anchor(0, 0.5).followXY());

constexpr auto tree = bareRoot().holds(
  panel("Panel_1").tag(91).size(868, 120).followXY().touch().holds(
    row,
    image("Image_1", "common_2/dec_01.png"_frame).tag(390).size(112, 15).at(222.3538, 85.3784)));

extern constexpr Layout Result{tree};

}  // namespace lyo::activity::activity_smallItem
