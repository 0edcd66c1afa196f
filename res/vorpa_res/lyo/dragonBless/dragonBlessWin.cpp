// The dragon blessing: collect seven guises, then summon the dragon for a title. The logic fills each guise's model,
// icon and name, shows the title in "Panel_titleModel" and lists its attributes in "ListView_attr".
#include "layout_model/describe.h"

namespace lyo::dragonBless::dragonBlessWin {

// Stacks the page from back to front: the painted backdrop, the description, the arch of guises,
// the title reward inside the arch, the summon button and the close button. One builder makes all
// seven guises, so a change to it reaches each of them, while their places and tags are set one by
// one. The attribute row is a model to copy and not part of the visible page.
constexpr Picture ribbon = "dragonBless/dragonBless_tag.png"_frame;

// The ribbon captions run downwards only because each character is followed by a line break, so a
// new text needs the same breaks.
constexpr auto backdrop = image("Image_bg", "dragonBless/dragonBless_bg.png"_frame).tag(552)
  .size(1136, 640).at(569.9234, 318.3342).holds(
  image("Image_white", "dragonBless/white.png"_frame).tag(591).size(300, 126).at(715.1, 272.9),
  image("Image_tag", ribbon).tag(554).size(42, 137).at(67.5, 225.3).holds(
    label("Text_2", "神\n龙\n大\n哥", 24, colour::ochreText).tag(555)  // "big brother dragon"
      .size(27, 112).at(19.5, 67.9)),
  image("Image_tag2", ribbon).tag(557).size(26, 85).at(554.8, 381).holds(
    label("Text_3", "绝\n版\n称\n号", 16, colour::ochreText).tag(558).size(19, 72).at(13.4, 44.4)));  // "limited title"

// The two literals join into one string, and the leading spaces indent its second line.
constexpr std::string_view description =
  "开服活动期间，集齐七大幻形，召唤神龙祝福\n"
  "     可获得战力超群的绝世称号！仅此一次";

// The dark strip comes before the name so that the name is drawn on it. A guise is five nodes, and
// each call lists five tags, so adding a node here means extending all seven lists.
constexpr auto guise(Name name, double nameStripY) {
  return panel(name).size(100, 100).touch().holds(
    panel("Panel_suitModel").size(90, 90).at(50, 50).anchor(0.5, 0.5).followXY(),
    image("Image_icon", picture::placeholder).size(46, 46).at(50, 50).followXY(),
    image("Image_3", "dragonBless/dragonBless_black.png"_frame).size(97, 25).at(50, nameStripY).followX(),
    label("Text_modelName", "蜜汁", 18).size(39, 21).at(50, 11).followX());
}

// An arch, clockwise from the lower left.
constexpr auto guises = panel("Panel_modelPage").tag(81)
  .size(600, 400).at(717.4, 180.7).anchor(0.5, 0).followX().touch().holds(
  guise("Panel_model_1", 13.2).tags(82, 83, 56, 556, 84).at(7.2, 33.3),
  guise("Panel_model_2", 15.2).tags(85, 86, 58, 559, 87).at(6, 147.6),
  guise("Panel_model_3", 14.2).tags(88, 89, 59, 560, 90).at(81, 277.5),
  guise("Panel_model_4", 15.2).tags(91, 92, 60, 561, 93).at(300, 290).anchor(0.5, 0).followX(),
  guise("Panel_model_5", 15.2).tags(94, 95, 61, 562, 96).at(417.6, 277.5),
  guise("Panel_model_6", 14.2).tags(97, 98, 62, 563, 99).at(494.6, 147.6),
  guise("Panel_model_7", 15.2).tags(100, 101, 63, 564, 102).at(494.9, 33.3));

// The list's centre, 632 + 85 = 717, lines up with the title above it. Four rows of 23 with gaps
// of 8 take 116 of its 120 height; a fifth has to be scrolled to.
constexpr auto titleReward = siblings(
  panel("Panel_titleModel").tag(104).size(200, 100).at(717, 339).anchor(0.5, 0).followX().touch(),
  verticalList("ListView_attr").tag(105).size(170, 120).at(632, 211.2).gravity(Gravity::centreX).itemMargin(8));

// The caption is a child label and not the button's title, so it has to be changed through
// "Text_nameBtn".
constexpr auto summonButton = button("Button_get", "dragonBless/dragonBless_title.png"_frame).tag(107)
  .size(249, 83).at(587.4, 62).followX().nineSlice(15, 11, 219, 61).gameFont().holds(
  label("Text_nameBtn", "召   唤", 28, colour::ochreText).tag(553).size(80, 32).at(124.1, 27.7));

// Parked right of the canvas, for the logic to copy once per attribute.
constexpr auto attributeTemplate = label("Text_attrModel", "生命：  + 1000", 20, colour::slateTextTwin).tag(106)
  .size(130, 23).at(1439.6, 237.9).anchor(0.4977, 0.4685);

// The attribute model is not hidden; only its place, starting near x 1375 on a 1136-wide canvas,
// keeps it out of view.
constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("mainpanel").tag(389).size(1136, 640).at(0, 1.958).followSize().touch().nineSlice(-218, -211, 495, 422).holds(
    backdrop,
    label("Text_funcDec", description, 18, colour::slateTextTwin).tag(80).size(363, 42).at(603, 139.3).followX(),
    guises,
    titleReward,
    summonButton,
    button("Button_close", "common_2/close_btn.png"_frame).tag(109)
      .size(58, 58).at(1064.1, 560.1).nineSlice(15, 11, 28, 36),
    attributeTemplate));

extern constexpr Layout Result{tree};

}  // namespace lyo::dragonBless::dragonBlessWin
