// A live voice host's row in the chat panel's message list. The logic shows either the broadcast hours or the host,
// whose picture, name, listening state and follow box it sets.
#include "layout_model/describe.h"

namespace lyo::chat::parlo_anchor {

constexpr auto broadcastHours = label("Text_anchor_tips", "直播时间在早上10:00至24:00", 24, colour::charcoalText)
  .size(306, 28).at(199, 47).alignCentre().alignMiddle();

constexpr auto line(Name name, std::string_view text) {
  return label(name, text, 20, colour::charcoalText).anchor(0, 0.5);
}

constexpr auto host = panel("Panel_2").size(390, 90).at(2, 1).touch().clearFill().holds(
  image("Image_icon", "social/head_slot.png"_frame).size(78, 78).at(46, 45).followY(),
  line("Text_name", "主播名字").size(83, 23).at(95, 64),
  button("Button_play", "common_/talk_play.png"_frame)
    .size(60, 60).at(275, 46).anchor(0.4726, 0.5209).nineSlice(15, 11, 30, 38),
  line("Text_state", "收听中").size(63, 23).at(315, 45),  // "listening"
  checkBox("CheckBox_focus", picture::checkBox, picture::tick).size(28, 28).at(109, 26).selected().holds(
    line("Text_focus", "关注Ta").size(62, 23).at(34, 14)),  // "follow"
  image("Image_anchor", "vorpa_res/icon/head/head_2.png"_file).size(77, 79).at(46, 45));

constexpr auto tree = bareRoot().holds(
  panel("Panel_1").size(398, 94).at(5, 0).touch().holds(
    image("Image_bg", "common_/common_bg1.png"_frame).size(396, 93).at(-0.8, 0).anchor(0, 0).nineSlice(75, 31, 24, 31),
    broadcastHours,
    host));

extern constexpr Layout Result{tree};

}  // namespace lyo::chat::parlo_anchor
