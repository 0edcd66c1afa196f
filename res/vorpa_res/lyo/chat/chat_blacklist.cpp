// A blocked player's row in the chat panel's message list. The logic sets the head picture, level, title and name.
#include "layout_model/describe.h"

namespace lyo::chat::chat_blacklist {

constexpr auto portrait = image("Image_icon", "social/head_slot.png"_frame).size(78, 78).at(48, 44.5).followY().holds(
  image("Image_player", "vorpa_res/icon/head/icon_head_1.png"_file).size(72, 72).at(42, 39),
  image("Image_level", "social/level_bg.png"_frame).size(28, 27).at(66, 13),
  label("Text_level", "99", 16, colour::slateText).size(20, 18).at(66, 13));

// The name hangs from the title picture, so hiding the title hides the name too.
constexpr auto titleAndName = image("Image_chenghao", "common_/1.png"_frame).size(54, 29).at(127, 58).holds(
  label("Text_name", "玩家名字六字", 16, colour::slateText).size(99, 18).at(-3.5, -15.4).anchor(0, 0.5));

constexpr auto tree = bareRoot().holds(
  panel("Panel_1").size(408, 89).touch().holds(
    image("Image_bg", "chat/chat_mail_bg.png"_frame).size(408, 89).anchor(0, 0),
    portrait,
    titleAndName,
    button("Button_delete", picture::confirmButton)
      .size(97, 47).at(345, 44.5).followY().nineSlice(15, 11, 67, 25).title("删  除", 16, colour::plumCaption)));

extern constexpr Layout Result{tree};

}  // namespace lyo::chat::chat_blacklist
