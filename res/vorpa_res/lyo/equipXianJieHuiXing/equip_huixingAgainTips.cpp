// Asks the player to confirm a step that concerns one comet star, whose icon, name and description the logic fills in.
#include "layout_model/describe.h"

namespace lyo::equipXianJieHuiXing::equip_huixingAgainTips {

constexpr auto frame = siblings(
  image("Image_listBg", picture::innerBackdrop)
    .size(360, 175).at(221.214, 180.4952).followX().nineSlice(16, 14, 18, 16),
  image("Image_titleNameBg", picture::titleStrip).size(165, 40).at(224.0868, 296.754).holds(
    label("Text_title", "提示", 20).size(43, 23).at(81.5298, 18.3369)));

constexpr auto star = siblings(
  panel("Panel_solt").size(70, 70).at(125.3309, 179.9479).touch(),
  label("Text_name", "名字名字", 18).size(75, 21).at(209.7159, 218.6369).anchor(0, 0.5),
  panel("Panel_dec").size(200, 20).at(235.0008, 146.3479).anchor(0.5, 0).followX().touch());

// "Do not remind me again during this login". The box is ticked while "Image_select" is shown.
constexpr auto reminderChoice = siblings(
  image("Image_selectBg", picture::largeCheckBox).size(37, 37).at(155.0832, 120.6208).holds(
    image("Image_select", picture::tick).size(45, 35).at(22.0817, 19.0879)),
  label("Text_2", "本次登录不再提醒", 16, colour::slateTextTwin).size(131, 18).at(245.5125, 119.3881));

constexpr auto answerButton(Name name, Picture face, std::string_view caption) {
  return button(name, face).size(97, 47).nineSlice(15, 11, 67, 25).title(caption, 20);
}

constexpr auto answers = siblings(
  answerButton("Button_ok", picture::confirmButton, "确 定").at(298.7899, 52.693),
  answerButton("Button_noOk", picture::cancelButton, "取 消").at(143.1795, 50.7989));

constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("Panel_main").tag(171).size(400, 320).at(383.3265, 181.3844).touch().holds(
    image("Image_bg", picture::largeDialogBackdrop).tag(172)
      .size(420, 360).at(187.7529, 176.4302).nineSlice(138, 109, 144, 115).holds(
      frame.tagsFrom(173),
      siblings(star, reminderChoice, answers).tagsFrom(63)),
    button("Button_close", picture::alternateCloseButton).tag(177)
      .size(72, 69).at(382.2894, 301.634).scale(0.8).nineSlice(15, 11, 42, 47)));

extern constexpr Layout Result{tree};

}  // namespace lyo::equipXianJieHuiXing::equip_huixingAgainTips
