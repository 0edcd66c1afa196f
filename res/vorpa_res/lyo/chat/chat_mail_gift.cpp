// One opened mail. The logic fills "ListView_attachment", which lies in the mail's body, writes the sender and the
// time, and draws the attached items over "Image_black_item".
#include "layout_model/describe.h"

namespace lyo::chat::chat_mail_gift {

// Lays out the opened mail as a centred backdrop that holds a title strip and a content panel. The
// content panel stacks an upper dark well, the letter and a lower dark well in that drawing order,
// so the mail's body shows on the upper well and the lower well covers the foot of the letter's
// panel.
constexpr auto title = image("Image_title", picture::titleStrip)
  .size(165, 40).at(325.584, 558).anchor(0.5, 1).followX().holds(
  label("Text_1", "邮件", 20).size(43, 23).at(82.5, 20).followX());

constexpr auto well(Name name) { return image(name, picture::darkInnerBackdrop).followX().nineSlice(16, 14, 32, 36); }

// The heading is at 86.5 + 97 = 183.5 in the content panel, about the middle of the gap between
// the wells, which runs from 161.5 to 206.5. It has to follow when either well moves.
constexpr auto letter = panel("Panel_attachment").size(516, 400).at(300, 86.5).anchor(0.5, 0).followX().touch().holds(
  verticalList("ListView_attachment").size(500, 200).at(8.3, 187.3),
  image("Image_splite", "common_2/common2_title_bg.png"_frame)
    .size(148, 28).at(258, 97).followX().nineSlice(52, 2, 77, 24).holds(
    label("Text_title", "奖励附件", 18, colour::slateText).size(75, 21).at(74, 12.6).followXY()),  // "attached rewards"
  label("Text_sender_name", "发件人名字", 20, colour::slateText).size(103, 23).at(417, 170.2),
  label("Text_send_time", "2016-11-14 20:20", 20, colour::slateText).size(153, 23).at(419.5, 139));

// The upper well is anchored at its bottom edge and the lower one at its top, so their y values
// are the two edges that face each other.
constexpr auto content = panel("Panel_14").size(600, 525).at(326, 10.86).anchor(0.5, 0).touch().clearFill().holds(
  well("Image_black").size(516, 290).at(300, 206.5).anchor(0.5, 0),
  button("Button_close", picture::closeButton).size(72, 69).at(594.4, 542.2).nineSlice(15, 11, 42, 47),
  letter,
  well("Image_black_item").size(516, 90).at(300, 161.5).anchor(0.5, 1),
  button("Button_get", picture::confirmButton)
    .size(97, 47).at(300, 39.5).followX().nineSlice(15, 11, 67, 25).title("领取附件", 18, colour::plumCaption));

constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("Panel_1").size(1136, 640).at(568, 320).anchor(0.5, 0.5).followXY().followSize().touch().holds(
    image("Image_bg", picture::largeDialogBackdrop)
      .size(630, 600).at(568, 331.008).followXY().nineSlice(180, 150, 140, 83).holds(title, content)));

extern constexpr Layout Result{tree};

}  // namespace lyo::chat::chat_mail_gift
