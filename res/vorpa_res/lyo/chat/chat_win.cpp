// The chat panel and mailbox at the left of the screen, under its extras, quick-button and voice overlays.
// The logic fills the four lists and "Text_mail_number", and hides every overlay and bar form that is not in use.
#include "layout_model/describe.h"

namespace lyo::chat::chat_win {

// Stacks three full-screen layers: the chat panel at the back, the quick buttons over it and the
// voice overlay in front. The chat panel holds a column of channel buttons with the message list,
// a bottom bar and the extras box just above that bar. The bar has three forms for typing, for
// channels without input and for mail, all in the same place. Most of the alternatives start
// visible, so the right ones show only after the logic has hidden the rest.
constexpr auto mailButton = button("Button_mail", "chat/mail_icon_big.png"_frame)
  .size(42, 32).at(55.1127, 52.3549).nineSlice(15, 11, 12, 6).holds(
  image("Image_mail_notice", "common_/notice.png"_frame).size(14, 14).at(44.4788, 31.0495).scale(2).holds(
    label("Text_mail_number", "99", 12, colour::darkBrownText).size(15, 14).at(7, 7)),
  label("Text_1", "邮件", 17).size(37, 20).at(21, -23).anchor(0.5, 0).followX());

// The message list belongs to the column but lies wholly to its right.
constexpr auto channelColumn = panel("Panel_2").size(110, 561.98).at(0, 73.88).touch().holds(
  verticalList("ListView_btn").size(110, 475).at(0, 560).anchor(0, 1).followX().gravity(Gravity::centreX),
  verticalList("ListView_chatMsg").size(413, 541).at(114, 553).anchor(0, 1).itemMargin(5),
  mailButton);

// The forms get the same size and no position, so they lie exactly on top of each other in
// "Panel_3". The one added last, "Imag_mail", is in front and covers the others while it is
// visible.
constexpr auto barForm(Name name) { return panel(name).size(537, 80).followSize().touch().clearFill(); }

// Serves as both the normal and the pressed picture of "btn_record", so holding the button down
// doesn't change its look.
constexpr Picture talkBar = "chat/btn_voice.png"_frame;

// "btn_record" covers the input field and "btn_return" covers "Button_send"; the logic shows one of each pair.
constexpr auto inputForm = barForm("Imag_bg").holds(
  image("input_bg", "chat/chat_input_BG.png"_frame).tag(143)
    .size(315, 44).at(110, 41.5).anchor(0, 0.5).nineSlice(8, 10, 299, 24),
  panel("Panel_input").size(243, 35).at(114.2211, 19.11).scale(1.0476, 1).touch().clip().holds(
    textInput("TextField_input", "", 18, colour::offWhiteText)
      .size(1050, 30).at(1.1421, 17.5).anchor(0, 0.5).followXY()),
  button("Button_btn_notice", "chat/horn.png"_frame).size(44, 44).at(82.75, 41.5).nineSlice(8, 11, 28, 22),
  button("Button_additional", "chat/chat_add.png"_frame)
    .size(36, 36).at(400.53, 41.824).followY().nineSlice(15, 11, 6, 14),
  button("Button_send", "chat/chat_btn.png"_frame)
    .size(99, 49).at(479.5765, 41.4041).nineSlice(15, 11, 60, 32).title("发 送", 18),
  image("Button_speak_input", "chat/btn_speak.png"_frame).size(44, 44).at(32, 41.5),
  button("btn_record", talkBar).size(315, 44).at(110, 41.5).anchor(0, 0.5)
    .pressed(talkBar).nineSlice(15, 11, 285, 22).title("请按住 说话", 20, colour::slateText),  // "hold to talk"
  button("btn_return", picture::confirmButton)
    .size(97, 47).at(479.5765, 41.404).nineSlice(15, 11, 67, 25).title("返 回", 18, colour::plumCaption));

constexpr auto noInputHint = barForm("Imag_tigs").holds(
  image("Image_4", "chat/tigs.png"_frame).size(22, 22).at(105, 40),
  label("Text_tigs", "当前频道无法输入，请切换其他频道", 18).size(291, 21).at(267.4797, 40).followX());

// Both buttons act on the whole mailbox, as their captions say, and not on a selected mail.
constexpr auto mailAction(Name name, std::string_view caption) {
  return button(name, picture::cancelButton)
    .size(160, 38).followXY().nineSlice(15, 11, 67, 25).title(caption, 18, colour::navyCaption);
}

constexpr auto mailActions = barForm("Imag_mail").holds(
  mailAction("Button_deleteMail", "一键删除").at(140.5866, 42.184),
  mailAction("Button_lingquMail", "一键领取").at(394.2117, 41.968));  // "claim all"

constexpr auto bottomBar = panel("Panel_3").size(537, 80).touch().holds(inputForm, noInputHint, mailActions);

// The caption hangs below the button, which fixes the row spacing: the upper row's caption ends at
// 112.9 - 28 - 4.5 - 8 = 72.4, and the button below begins at 44.3 + 28 = 72.3. All four captions
// are named "Text_5", so a lookup has to start at the button.
constexpr auto extrasButton(Name name, std::string_view caption, Picture normal, Picture pressed) {
  return button(name, normal).size(56, 56).pressed(pressed).nineSlice(15, 11, 26, 34).holds(
    label("Text_5", caption, 14).size(31, 16).at(28, -4.52));
}

// Starts at y 82.37 to clear the 80-high bottom bar. The split line at x 253 parts the four
// buttons from the list, which starts at 265. The list is a sibling of the background picture and
// comes after it, so that it is drawn on top.
constexpr auto extras = panel("Panel_additional").size(532, 520).at(0, 82.37).followWidth().touch().holds(
  image("Image_button_bg", "chat/face_bg.png"_frame)
    .size(421, 145).at(109.4856, 3.38).anchor(0, 0).followXY().nineSlice(22, 17, 377, 111).holds(
    extrasButton("Button_add_1", "表情", "chat/face_btn_nor.png"_frame, "chat/face_btn_sel.png"_frame)
      .at(42.7257, 112.8942),
    extrasButton("Button_add_2", "坐标", "chat/position_btn_nor.png"_frame, "chat/position_btn_sel.png"_frame)
      .at(106.4918, 113.5259),
    extrasButton("Button_add_3", "道具", "chat/item_btn_nor.png"_frame, "chat/item_btn_sel.png"_frame)
      .at(42.9373, 44.3371),
    extrasButton("Button_add_4", "历史", "chat/history_btn_nor.png"_frame, "chat/history_btn_sel.png"_frame)
      .at(105.9997, 43.0001)),
  verticalList("ListView_additional").size(250, 125).at(264.9571, 13.6829).nineSlice(-22, -17, 44, 34),
  image("Image_addBG", "chat/face_split.png"_frame)
    .size(2, 142).at(253.0107, 4.3976).anchor(0, 0).nineSlice(0, 17, 2, 108));

// A touch on "Panel_backlose", the rest of the screen, closes the chat.
constexpr auto chatPanel = panel("Panel_1")
  .size(1136, 640).followXY().followSize().touch().fill({127, 127, 127}, 0).holds(
  panel("Panel_backlose").size(595, 640).at(1136, 0).anchor(1, 0).followXY().followHeight().touch(),
  panel("Panel_11").size(532, 640).followXY().touch().fillOpacity(61).holds(
    image("win_bg", "chat/chat_bg.png"_frame).size(562, 640).anchor(0, 0).followY(),
    button("button_return", "chat/break.png"_frame).size(24, 46).at(533.9152, 344).anchor(0, 1).followY(),
    channelColumn,
    bottomBar,
    extras));

// The backdrop's left edge is at x 561, the right edge of "Panel_btn", so the buttons appear
// beside the chat and not over it. The outer panel still covers the whole screen with touch on, in
// front of the chat panel.
constexpr auto quickButtons = panel("Panel_button").size(1136, 640).touch().holds(
  panel("Panel_btn").size(561, 640).touch().holds(
    image("button_bg", "common_2/chat_bg.png"_frame)
      .size(156, 330).at(561, 583.2139).anchor(0, 1).followX().nineSlice(22, 24, 124, 80).holds(
      verticalList("ListView_button").size(156, 320).at(78, 165).anchor(0.5, 0.5).noClip())));

// Both states contain a "bg_mic" and a "text_tips", so a lookup has to start at the state's own
// panel. The types differ too: "text_tips" is a picture in "panel_start" and a label in
// "panel_cancel".
constexpr auto voiceState(Name name) { return panel(name).size(200, 200).anchor(0.5, 0.5).followXY().touch(); }

constexpr auto levelPoint(Name name, double x) {
  return image(name, "chat/point_1.png"_frame).size(15, 15).at(x, 22.5);
}

// "point_up" has the same position as "point_1", x 70, and comes last so that it is drawn over the
// row of points.
constexpr auto recording = voiceState("panel_start").at(568, 323.008).holds(
  image("bg_mic", "chat/mic_2.png"_frame).size(54, 76).at(100.5522, 91.6121).scale(1.3),
  levelPoint("point_1", 70),
  levelPoint("point_2", 98),
  levelPoint("point_3", 127),
  image("text_tips", "chat/chat_text_cancel.png"_frame).size(136, 17).at(98.7731, 162.6191),
  image("point_up", "chat/point_2.png"_frame).size(15, 15).at(70, 22.5));

constexpr auto cancelling = voiceState("panel_cancel").at(567.7728, 323.648).holds(
  image("bg_mic", "chat/mic_3.png"_frame).size(54, 76).at(100.5546, 90.6118).scale(1.3),
  label("text_tips", "取消发送", 22).size(91, 25).at(100.55, 161.7157).anchor(0.4951, 0.5));

// The logic shows one of the two backdrops and one of the two states.
constexpr auto voiceOverlay = panel("Panel_voice")
  .size(1136, 640).followSize().touch().fill(colour::darkGrey, 102).holds(
  image("bg_voice_1", "chat/bg_voice_1.png"_frame).size(257, 257).at(568, 323.008).followXY(),
  image("bg_voice_2", "chat/bg_voice_2.png"_frame).tag(143).size(225, 222).at(568, 323.008).followXY().hidden(),
  recording,
  cancelling);

// The order is the stacking order: the voice overlay has to stay last to cover both the chat and
// the quick buttons.
constexpr auto tree = sizedRoot(1136, 640).holds(chatPanel, quickButtons, voiceOverlay);

// The designated initialiser sets timeSpeed alone; any other option keeps its default.
extern constexpr Layout Result{tree, {.timeSpeed = 0.5}};

}  // namespace lyo::chat::chat_win
