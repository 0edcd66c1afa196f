// The dialog in which a player writes a trumpet, a broadcast to everyone. The logic writes the uses left in
// "Text_number" and reads "TextField_input".
#include "layout_model/describe.h"

namespace lyo::chat::trumpet_win {

// Draws the trumpet dialog from two siblings, a frame with the title and a panel with the
// controls. The controls aren't children of the frame, so moving or resizing the dialog means
// changing both. The frame comes first in the tree, which keeps it behind the text field and the
// buttons.
constexpr auto frame = image("Image_bg", picture::largeDialogBackdrop)
  .size(530, 340).at(570.272, 320).followXY().touch().nineSlice(180, 150, 140, 83).holds(
  image("Image_title", picture::titleStrip).size(165, 40).at(272.42, 296).anchor(0.5, 1).followX().holds(
    label("Text_titile", "小喇叭", 20).size(63, 23).at(82.5, 20)));

// The visible caption is the child label "Text_confirm", centred on the 97 by 47 button; the
// button's own title has a style but no text. A new caption therefore belongs in the label.
constexpr auto confirm = button("Button_confirm", picture::confirmButton).size(97, 47).at(248, 36.252)
  .pressed(picture::confirmButton).nineSlice(15, 11, 67, 25).titleStyle(14).defaultFont().holds(
  label("Text_confirm", "确  定", 18, colour::plumCaption).size(49, 21).at(48.5, 23.5));

// Hangs by its top edge at 185.7 and reaches down to 75.7, which keeps it within "Image_bg2",
// whose 112 units run from 75 to 187.
constexpr auto message = panel("Panel_text").size(380, 110).at(248, 185.7438).anchor(0.5, 1).touch().holds(
  textInput("TextField_input", "", 18, colour::slateText)
    .size(400, 100).at(190, 53.284).followXY().placeholder("点此输入信息"));

// "close_add" is the plus button after the count; only "close_btn" closes.
constexpr auto content = panel("Panel_11")
  .size(496, 318).at(581.8592, 320).anchor(0.5, 0.5).followXY().touch().fillOpacity(61).holds(
  button("close_add", picture::plusButton).size(39, 39).at(255.8864, 210.4842).nineSlice(15, 11, 9, 17).gameFont(),
  image("Image_bg2", picture::darkInnerBackdrop).size(420, 112).at(248, 130.9842).touch().nineSlice(15, 10, 34, 44),
  label("Text_number_1", "剩余小喇叭次数：", 20, colour::slateText).size(150, 23).at(39.8288, 204.0606).anchor(0, 0.5),
  confirm,
  button("Button_face", "chat/face_btn_nor.png"_frame)
    .size(56, 56).at(433.3552, 212.0742).scale(0.8).nineSlice(15, 11, 26, 34),
  message,
  label("Text_number", "0", 20, colour::valueBlue).size(14, 23).at(198.2512, 204.0606).anchor(0, 0.5),
  button("close_btn", picture::closeButton).size(72, 69).at(483.4543, 271.5539).nineSlice(15, 11, 42, 47).gameFont());

constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("Panel_1").size(1136, 640).followXY().followSize().touch().holds(frame, content));

extern constexpr Layout Result{tree};

}  // namespace lyo::chat::trumpet_win
