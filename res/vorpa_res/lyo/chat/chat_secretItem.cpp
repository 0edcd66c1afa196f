// A private-chat contact's row in the chat panel's message list. The logic sets the head picture, level, title and
// name, and hides "Image_notice" when nothing is unread.
#include "layout_model/describe.h"

namespace lyo::chat::chat_secretItem {

constexpr auto portrait = image("Image_icon", "social/head_slot.png"_frame)
  .size(78, 78).at(48, 43.0582).followY().holds(
  image("Image_player", "vorpa_res/icon/head/icon_head_1.png"_file).size(72, 72).at(42, 39),
  image("Image_level", "social/level_bg.png"_frame).size(28, 27).at(66, 13),
  label("Text_level", "99", 16, colour::slateText).size(20, 18).at(66, 13));

constexpr auto tree = bareRoot().holds(
  panel("Panel_1").size(408, 89).at(5, 0).touch().holds(
    image("Image_bg", "chat/chat_mail_bg.png"_frame).size(408, 89).anchor(0, 0).nineSlice(33, 31, 342, 27),
    portrait,
    image("Image_chenghao", "common_/1.png"_frame).size(54, 29).at(127, 58),
    label("Text_name", "玩家名字六字", 16, colour::slateText).size(99, 18).at(98, 28).anchor(0, 0.5),
    image("Image_notice", "common_/notice.png"_frame).size(14, 14).at(17, 74),
    button("Button_up", "common_/enter.png"_frame).size(50, 42).at(362, 44.5).nineSlice(15, 11, 20, 20)));

extern constexpr Layout Result{tree};

}  // namespace lyo::chat::chat_secretItem
