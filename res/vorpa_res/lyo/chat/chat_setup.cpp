// The chat settings: which channels are received, and whose voice messages play by themselves.
// Every box starts ticked, until the logic sets it from the player's settings.
#include "layout_model/describe.h"

namespace lyo::chat::chat_setup {

// Arranges the settings dialog as a backdrop with a dark inner area, where two headings each stand
// above a group of check boxes: channels in the upper half, voice messages in the lower. One
// helper builds each box with its caption, and the shared column positions keep the two groups
// aligned. The title strip is a sibling of the backdrop, not its child, so both have to move
// together.
constexpr double column1 = 37.27;
constexpr double column2 = 214.66;
constexpr double column3 = 387.39;

// The caption is a child of the box and starts 34.28 from its left edge. In column 1 that is x
// 57.55, and column 2's box begins at 200.66, so a caption there has about 143 units of room.
constexpr auto option(Name name, Name captionName, std::string_view caption, double captionWidth = 83) {
  return checkBox(name, picture::checkBox, picture::tick).size(28, 28).selected().holds(
    label(captionName, caption, 20, colour::slateText).size(captionWidth, 23).at(34.28, 11.31).anchor(0, 0.5));
}

constexpr auto voiceOptions = siblings(
  option("CheckBox_exchange", "T_exchange", "语音转文字", 103).at(column1, 110.92),  // voice to text
  option("CheckBox_auto_1", "T_auto_1", "队伍语音").at(column2, 110.92),             // team
  option("CheckBox_auto_2", "T_auto_2", "仙宗语音").at(column3, 110.92),             // sect
  option("CheckBox_auto_3", "T_auto_3", "世界语音").at(column1, 42.58));             // world

constexpr auto heading(Name name, Name captionName, std::string_view caption) {
  return image(name, "common_2/common2_title_bg.png"_frame).size(168, 28).holds(
    label(captionName, caption, 20, colour::slateText).size(83, 23).at(84, 12.6).followXY());
}

constexpr auto headings = siblings(
  heading("Image_channel", "Text_1", "接受频道").at(260, 352.82).nineSlice(60, 8, 28, 12),
  heading("Image_autoPlay", "Text_1_0", "自动播放").at(260, 170.65));

constexpr auto channelOptions = siblings(
  option("CheckBox_1", "T_1", "小喇叭", 63).at(column1, 303.03),  // trumpet
  option("CheckBox_2", "T_2", "仙宗频道").at(column2, 303.03),    // sect
  option("CheckBox_3", "T_3", "队伍频道").at(column3, 303.03),    // team
  option("CheckBox_4", "T_4", "世界频道").at(column1, 247.54),    // world
  option("CheckBox_5", "T_5", "系统频道").at(column2, 247.54));   // system

// Two names here differ by one capital: "Image_bg" is the backdrop, "Image_Bg" the dark area
// inside it that holds the boxes.
constexpr auto body = image("Image_bg", picture::largeDialogBackdrop)
  .size(583, 600).at(270, 255).followXY().touch().nineSlice(180, 130, 140, 103).holds(
  button("close_btn", picture::closeButton)
    .size(72, 69).at(567.1424, 539.58).followXY().nineSlice(15, 11, 42, 47).gameFont(),
  image("Image_Bg", picture::darkInnerBackdrop).size(520, 384).at(303.8, 265.2).nineSlice(16, 14, 32, 36).holds(
    voiceOptions,
    headings,
    channelOptions));

// It comes after the body so that it is drawn over the backdrop, which reaches 45 units above the
// 510-high panel.
constexpr auto title = image("Image_title", picture::titleStrip)
  .size(165, 40).at(266.004, 510).anchor(0.5, 1).followXY().holds(
  label("Text_titile", "聊天设置", 20).size(83, 23).at(82.5, 20));

constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("Panel_1").size(1136, 640).followXY().followSize().touch().holds(
    panel("Panel_11").size(540, 510).at(568, 320).anchor(0.5, 0.5).followXY().touch().fillOpacity(61).holds(
      body,
      title)));

extern constexpr Layout Result{tree};

}  // namespace lyo::chat::chat_setup
