// The costume window: the costumes in "listview", the chosen one on the model in "panel_hero", and at the right its
// attributes, how to obtain it and the suit collection. The logic fills the labels that start empty and the figures.
#include "layout_model/describe.h"

namespace lyo::clothes::clothes_win {

constexpr auto frame = siblings(
  image("Image_title", "clothes/title.png"_frame).tag(65).size(92, 46).at(193.8966, 587.0005).followXY(),
  button("Button_break", picture::closeButton).tag(66)
    .size(72, 69).at(1074.348, 576.3425).followXY().nineSlice(15, 11, 42, 47),
  image("Image_1_0", picture::innerBackdrop).tag(683).size(302, 526).at(204.3092, 310.2269).nineSlice(18, 18, 14, 8),
  image("Image_1", "async_ui/clothes/bg.png"_file).tag(671).size(528, 460).at(620.3101, 313.2303));

// "image_state" is the "permanent" mark; "Image_state" is the "worn" mark, which the logic shows in place of the wear
// button. The fighting power and the permanent mark stand far above this panel, at the top of the window.
constexpr auto costumeState = panel("Panel_5").tag(72).size(400, 150).at(427.9231, 54.6828).touch().holds(
  image("Image_10", picture::powerBanner).tag(97).size(324, 44).at(140.788, 498.1801),
  image("image_state", "clothes/yongjiu.png"_frame).tag(100).size(81, 81).at(341.2901, 459.8975),
  button("btn_wear", picture::pinkButton).tag(101).size(137, 57).at(146.4435, 40.0899)
    .nineSlice(15, 11, 107, 35).title("穿戴", 22, colour::offWhiteText),
  label("text_left_time", "", 22, colour::alertRed).tag(102).at(139.4184, 2),
  label("text_fightvalue", "9999999", 30, {253, 237, 157}).tag(110)
    .size(114, 34).at(134.6688, 496.8268).anchor(0, 0.5),
  image("Image_state", "clothes/puton.png"_frame).tag(1492).size(86, 44).at(146.233, 39.8216));

constexpr auto line(Name name, std::string_view text, Colour colour) {
  return label(name, text, 22, colour).anchor(0, 0.5);
}

constexpr auto headingPlate = image("Image_4", picture::sectionPlate).size(244, 36);

constexpr auto heading(std::string_view caption) { return line("Text_1", caption, colour::offWhiteText); }

constexpr auto attributeRow(int number, Name iconName, Picture icon, Vec2 iconAt, Vec2 nameAt, Vec2 valueAt) {
  return siblings(
    image(iconName, icon).size(24, 24).at(iconAt),
    line(numbered("attr_text", number), "", colour::darkBrownText).at(nameAt),
    line(numbered("attr_value", number), "", colour::midBrownText).at(valueAt));
}

constexpr auto attributes = panel("Panel_7").tag(74).size(300, 200).at(8.654, 305.8295).touch().holds(
  headingPlate.tag(75).at(129.7753, 185.4756),
  heading("属性").tag(76).size(47, 25).at(27.2371, 184.7138),
  attributeRow(1, "Image_7", "equip/icon_att.png"_frame,
               {25.9909, 144.3995}, {48.0354, 138.6149}, {136.6193, 139.252}).tagsFrom(83),
  attributeRow(2, "Image_7_0", "equip/icon_lefe.png"_frame,
               {24.3336, 111.0157}, {47.3792, 108.2315}, {136.4698, 107.8883}).tagsFrom(86),
  attributeRow(3, "Image_7_1", "equip/icon_protect.png"_frame,
               {24.9675, 76.942}, {47.0131, 75.1578}, {136.4002, 75.327}).tagsFrom(89));

constexpr auto howToObtain = panel("Panel_7_0").tag(77).size(300, 150).at(0.9653, 353.492).anchor(0, 1).touch().holds(
  headingPlate.tag(78).at(135.0105, 130.0809),
  heading("获取途径").tag(79).size(91, 25).at(32.1844, 128.2788),
  label("text_desc", "", 22, colour::darkBrownText).tag(92).at(26.212, 87.0945).anchor(0, 1),
  button("Button_goto", picture::smallYellowButton).tag(1491).size(96, 54).at(232.166, 27.9762)
    .nineSlice(15, 11, 64, 25).title("前往", 22, colour::offWhiteText));

// "Activate %d suits" is a format that the logic completes; the line below it is "permanent suit attribute bonus:".
constexpr auto suitCollection = panel("Panel_7_1")
  .tag(80).size(300, 200).at(17.6849, 186.8427).anchor(0, 1).touch().holds(
  headingPlate.tag(81).at(121.9524, 183.0363),
  heading("套装收集").tag(82).size(91, 25).at(15.6073, 181.5071),
  line("text_suit_text", "激活%d套套装", colour::darkBrownText).tag(93).size(141, 25).at(29.4988, 123.497),
  line("Text_11_0", "永久套装属性加成:", colour::darkBrownText).tag(94).size(183, 25).at(27.693, 79.8198),
  line("text_suit_count", "(0/1)", colour::gainGreen).tag(95).size(45, 25).at(173.6948, 123.3645),
  line("text_suit_add", "10%", colour::gainGreen).tag(96).size(43, 25).at(220.9567, 79.1699),
  image("Image_46", picture::bullet).tag(1537).size(16, 16).at(16.6247, 125.0704),
  image("Image_46_0", picture::bullet).tag(1538).size(16, 16).at(16.3129, 81.1918));

constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("Panel_1").tag(63).size(1136, 640).followXY().touch()
    .background(picture::windowFrame).nineSlice(277, 208, 641, 224).holds(
    frame,
    verticalList("listview").tag(70).size(302, 514).at(54.3353, 54.283).nineSlice(-25, -25, 50, 50),
    panel("panel_hero").tag(71).size(200, 200).at(552.417, 214.1477).anchor(0.5, 0).touch(),
    costumeState,
    panel("Panel_6").tag(73).size(302, 524).at(800.4805, 37.8325).touch().nineSlice(-25, -25, 50, 50).holds(
      attributes,
      howToObtain,
      suitCollection)));

extern constexpr Layout Result{tree};

}  // namespace lyo::clothes::clothes_win
