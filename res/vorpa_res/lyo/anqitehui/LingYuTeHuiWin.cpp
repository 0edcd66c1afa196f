// A special offer on one item. The logic shows either "Panel_1" (top up to earn it) or "Panel_2" (buy it at a
// discount), and fills the model, item slots, figures and time left. AnQiTeHuiWin has the same nodes on other art.
#include "layout_model/describe.h"

namespace lyo::anqitehui::LingYuTeHuiWin {

// Describes the offer window as one constant tree: small functions make the repeated parts, and
// constants join them into two alternative states that "tree" hangs in the same background. Both
// states are 795 by 530, the background's own size, and lie on each other, with "Panel_2" hidden
// at first. Logic that switches between them must hide one as it shows the other.
constexpr Picture itemArt = "async_ui/anqitehui/bg2.png"_file;
// Shared by "Button_2" and "Button_4", so a new face here changes the claim button of both states.
constexpr Picture claimFace = "forevermember/btn_receive.png"_frame;

// The centre anchor lets a caller place the slot by its middle: in a gift box 368 wide, x = 184
// centres it.
constexpr auto itemSlot(Name name) { return panel(name).size(76, 76).anchor(0.5, 0.5); }

// The size is left to the caller, as the two boxes differ in height (182 and 172). The slice
// values belong to this one picture and must change with it.
constexpr auto giftBox(Name name) {
  return panel(name).anchor(0.5, 0.5).background("anqitehui/bg1.png"_frame).nineSlice(44, 36, 47, 39);
}

// Both labels share y. The caption reaches 58.5 to each side of x and the value starts at x + 62,
// so 3.5 stays between them; with x = 439 the value starts at 501 and grows to the right.
constexpr auto timeLeft(Name caption, Name value, double x, double y) {
  return siblings(
    label(caption, "活动剩余时间：", 18, colour::headingGold).size(117, 21).at(x, y),
    label(value, "00:00:00", 18, colour::gradeGreen).size(73, 21).at(x + 62, y).anchor(0, 0.5));
}

// One size for every action button, so that one can take another's place without a jump.
constexpr auto actionButton(Name name, Picture face) { return button(name, face).size(107, 107); }

// The digits are 25 wide and start at 26, so "30000" ends at 151, just where "Image_6" begins (185
// - 35 = 150). A sixth digit would run under it unless "Panel_6" is widened, which carries
// "Image_6" along with the right edge.
constexpr auto powerGain = image("Image_3", "anqitehui/zlkb.png"_frame).tag(53).size(282, 120).at(210.5, 46).holds(
  panel("Panel_6").tag(57).size(185, 35).at(126, 86).anchor(0.5, 0.5).holds(
    image("Image_5", "anqitehui/add1.png"_frame).tag(55).size(30, 29).at(0, 17.5).anchor(0, 0.5).followY(),
    digitLabel("AtlasLabel_1", "30000", "vorpa_res/ui/anqitehui/num1.png"_file, 25, 35).tag(59)
      .at(26, 17.5).anchor(0, 0.5).followY(),
    image("Image_6", "anqitehui/add2.png"_frame).tag(56).size(35, 47).at(185, 21).anchor(1, 0.5).followX()));

// The claim button waits, hidden, to take the top-up button's place.
constexpr auto topUpState = panel("Panel_1").tag(48).size(795, 530).followSize().holds(
  panel("Panel_model").tag(51).size(200, 200).at(195, 236).anchor(0.5, 0.5),
  image("Image_1", itemArt).tag(50).size(429, 380).at(218, 236),
  image("Image_2", "anqitehui/name1.png"_frame).tag(52).size(60, 153).at(20, 354).anchor(1, 0.5),
  powerGain,
  image("Image_7", "anqitehui/guanggao0.png"_frame).tag(60).size(353, 88).at(569, 290).holds(
    digitLabel("AtlasLabel_priceNum", "980", "vorpa_res/ui/anqitehui/priceNum.png"_file, 16, 25).tag(112)
      .at(273.7333, 70.8).anchor(0.6115, 0.512)),
  giftBox("Panel_7").tag(61).size(368, 182).at(564, 145).holds(
    itemSlot("Panel_8").tag(66).at(184, 60).followX()),
  timeLeft("Text_1", "Text_2", 439, 32).tags(62, 63),
  actionButton("Button_1", "forevermember/btn_recharge.png"_frame).tag(64).at(744, 49),
  actionButton("Button_2", claimFace).tag(65).at(744, 49).hidden());

// The list price, struck through by "Image_18", over the offer price.
constexpr auto prices = siblings(
  image("Image_15", "anqitehui/yuanjia.png"_frame).tag(83).size(42, 26).at(152, 181),
  image("Image_16", "anqitehui/xianjia.png"_frame).tag(84).size(58, 32).at(152, 149),
  digitLabel("AtlasLabel_2", "0", "vorpa_res/ui/anqitehui/num2.png"_file, 11, 16).tag(85).at(222, 180),
  digitLabel("AtlasLabel_3", "0", "vorpa_res/ui/anqitehui/num3.png"_file, 17, 25).tag(86).at(222, 149),
  image("Image_18", "anqitehui/line.png"_frame).tag(88).size(171, 2).at(188, 181));

// Buying and claiming are separate steps here, so each has its own button. Each stamp has the same
// position as its button and starts hidden: the logic swaps the two when the step is done.
constexpr auto discountState = panel("Panel_2").tag(49).size(795, 530).followSize().hidden().holds(
  image("Image_10", "async_ui/anqitehui/bg3.png"_file).tag(74).size(294, 226).at(192, 247),
  image("Image_8", itemArt).tag(67).size(429, 380).at(216, 190).holds(
    image("Image_12", "anqitehui/thlb.png"_frame).tag(76).size(117, 36).at(188, 316),
    itemSlot("Panel_11").tag(81).at(188, 244),
    prices),
  image("Image_9", "anqitehui/guanggao2.png"_frame).tag(73).size(384, 51).at(579, 321),
  giftBox("Panel_9").tag(68).size(368, 172).at(574, 179).holds(
    itemSlot("Panel_10").tag(69).at(184, 65).followX(),
    image("Image_11", "anqitehui/fhlb.png"_frame).tag(75).size(117, 36).at(184, 176).followX()),
  timeLeft("Text_3", "Text_4", 302, 35).tags(71, 72),
  actionButton("Button_3", "anqitehui/btn_ljgm.png"_frame).tag(77).at(188, 71),  // "buy now"
  actionButton("Button_4", claimFace).tag(70).at(574, 63),
  image("Image_13", "anqitehui/ysq.png"_frame).tag(78).size(79, 39).at(188, 71).hidden(),  // "bought" stamp
  image("Image_14", "anqitehui/ylq.png"_frame).tag(79).size(79, 39).at(574, 63).hidden());  // "claimed" stamp

// "btn_close" is a child of the background and not of a state, so it stays in view whichever state
// is shown.
constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("win_panel").tag(46).size(1136, 640).at(-0.7334, 0).followSize().touch().holds(
    image("win_bg", "async_ui/anqitehui/bg0.png"_file).tag(466).size(795, 530).at(568, 371.2).followXY().holds(
      button("btn_close", "anqitehui/btn_close.png"_frame).tag(467).size(53, 53).at(787, 352).nineSlice(15, 11, 23, 31),
      topUpState,
      discountState)));

// A constexpr variable at namespace scope is private to its source file by default; "extern" gives
// it external linkage, so that other files can refer to it.
extern constexpr Layout Result{tree};

}  // namespace lyo::anqitehui::LingYuTeHuiWin
