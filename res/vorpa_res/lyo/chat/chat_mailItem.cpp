// A mail's row in the chat panel's message list. The logic writes the subject in "Text_name", the state of the
// attachment in "Text_mail" and the time left in "Text_time".
#include "layout_model/describe.h"

namespace lyo::chat::chat_mailItem {

constexpr auto tree = bareRoot().holds(
  panel("Panel_1").size(408, 89).touch().holds(
    image("Image_bg", "chat/chat_mail_bg.png"_frame).size(408, 89).anchor(0, 0).followSize().nineSlice(33, 31, 342, 27),
    image("Image_icon", "chat/mail_icon_big.png"_frame).size(42, 28).at(55, 26).anchor(0.5, 0),
    label("Text_name", "充值赠送绑元", 16, colour::slateText).size(99, 18).at(95, 58).anchor(0, 0.5),
    label("Text_mail", "已领取附件", 16, colour::slateText).size(83, 18).at(95, 28).anchor(0, 0.5),
    button("Button_gift", "chat/btn_mail.png"_frame).size(64, 64).at(360, 58).scale(0.6).nineSlice(15, 11, 34, 42),
    label("Text_time", "剩余2天", 16, colour::valueBlue).size(60, 18).at(360, 24)));

extern constexpr Layout Result{tree};

}  // namespace lyo::chat::chat_mailItem
