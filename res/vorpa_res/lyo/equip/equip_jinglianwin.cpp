// The forge's page for refining with items: one kind each for health, attack and defence. The logic fills
// "listview_equip", the chosen piece's block and the three item panels, whose children all have "item1" names.
#include "layout_model/describe.h"

namespace lyo::equip::equip_jinglianwin {

constexpr Picture slotFrame = "equip/gem_rect_normal.png"_frame;

constexpr auto equipmentList = verticalList("listview_equip").tag(728).size(328, 500).at(70.6912, 69.6896)
  .background(picture::innerBackdrop).nineSlice(25, 14, 1, 16).itemMargin(2);

// The digits start at 127.7 and grow to the right. At 16 units a digit, the six-digit sample ends
// at 223.7, well inside the bar of 328. The hidden "Image_6" would reach 131.2, slightly over the
// first digit.
constexpr auto chosenPiece = image("Image_1", "equip/jinglian_bg.png"_frame).tag(218)
  .size(540, 255).at(747.4, 443.8).holds(
  image("Image_3", "equip/fight_bg.png"_frame).tag(220).size(328, 54).at(268.4, 38.7).holds(
    image("Image_6", "common_/zhanli.png"_frame).tag(230).size(50, 26).at(106.2, 28).hidden(),
    digitLabel("Text_fight", "999999", picture::smallPowerDigits, 16, 21).tag(231).at(127.7, 24.3).anchor(0, 0.5)),
  image("Image_select_item", slotFrame).tag(219).size(100, 100).at(264.4, 132.3),
  image("Image_13", "equip/name_bg.png"_frame).tag(257).size(183, 32).at(262.5, 225).followX().holds(
    label("Text_item_name", "道具名字", 18).tag(258).size(75, 21).at(91.5, 14).followXY()));

// The nine-slice centre leaves 15 units at the sides and 11 at top and bottom of the 137 by 57
// button. A new face has to suit the same borders.
constexpr auto actionButton(Name name, Picture face, std::string_view caption) {
  return button(name, face).size(137, 57).nineSlice(15, 11, 107, 35).title(caption, 20, colour::offWhiteText);
}

// It carries no tags because three panels reuse it and number it themselves. The names repeat in
// each of them, so a child has to be looked up through its own panel. The count comes after its
// backing image in order to be drawn on top of it.
constexpr auto itemSlot = siblings(
  image("Image_item1", slotFrame).size(100, 100).at(100, 138).scale(0.85).followXY(),
  image("Image_1", "common_/input_bg.png"_frame).size(76, 33).at(100, 17.5).followX().nineSlice(6, 6, 8, 8),
  label("text_item1_count", "1/201", 20, colour::offWhiteText).size(46, 23).at(100, 16.1).followXY());

constexpr auto brownText(Name name, std::string_view text, double width) {
  return label(name, text, 20, colour::darkBrownText).size(width, 23).anchor(0, 0.5).followXY();
}

// The positions are passed in because the captions before the value differ in place. In the health
// panel the value is 54 wide from 98.3 and ends at 152.3, just before the gain at 154.6, so a
// value longer than five digits runs into the gain unless the gain is moved.
constexpr auto valueAndGain(double valueX, double gainX) {
  return siblings(
    brownText("Text_item1_des1", "10000", 54).at(valueX, 78.2),
    label("Text_item1_add", "+4", 20, colour::lightGreen).size(26, 23).at(gainX, 79.2).anchor(0, 0.5).followY());
}

// This and the caption below are templates without place or tag. In the health panel the caption
// ends at 11.9 + 87 = 98.9 and the progress starts at 99.5, so they must be moved together.
constexpr auto progress = brownText("Text_item1_des2", "200/4000", 88);
constexpr auto progressCaption = brownText("Text_des", "当前精炼:", 87);  // "current refinement:"

// "Limit reached", and the hint "raising the equipment's level raises the limit". The hint lies on the progress line,
// which the logic must hide to show it.
constexpr auto limitNotes = siblings(
  label("Text_item1_state", "已达上限", 20, colour::midBrownText).size(83, 23).at(100, 192.1).followXY(),
  label("Text_item1_limit", "(提高装备等级可提高上限)", 16, colour::gainGreen)
    .size(186, 18).at(100, 52.2).followXY().hidden());

// The tags here are set by hand and follow the order of the children in each group, so reordering
// a group changes which child gets which tag.
constexpr auto healthItem = panel("Panel_item1").tag(240).size(200, 200).at(425, 123.8).touch().holds(
  itemSlot.tags(223, 222, 221),
  valueAndGain(98.3, 154.6).tags(226, 233),
  progress.tag(227).at(99.5, 50.8),
  progressCaption.tag(232).at(11.9, 51.5),
  brownText("Text_item1_des2_1", "生命+", 55).tag(348).at(45.9, 80),
  limitNotes.tags(425, 428));

// The run from 241 covers the panel and its seven children without tags of their own, ending at
// 248. The defence panel starts at 249, so one more untagged child here would make the two runs
// collide.
constexpr auto attackItem = panel("Panel_item2").size(200, 200).at(643, 123.8).touch().holds(
  itemSlot,
  valueAndGain(94.4, 150),
  progress.at(98.5, 50.8),
  progressCaption.at(10.9, 50.8),
  brownText("Text_item1_des2_1_0", "攻击+", 55).tag(349).at(41.4, 80),
  limitNotes.tags(426, 429)).tagsFrom(241);

constexpr auto defenceItem = panel("Panel_item3").size(200, 200).at(859.4, 123.8).touch().holds(
  itemSlot,
  valueAndGain(92.6, 147),
  progress.at(98.5, 50.8),
  progressCaption.at(10.9, 50.8),
  brownText("Text_item1_des2_1_0_0", "防御+", 55).tag(350).at(39.7, 80),
  limitNotes.tags(427, 430)).tagsFrom(249);

// The item panels are 200 wide and start at 425, 643 and 859.4, to the right of the list's edge at
// 398.7. Their tops at 323.8 reach slightly over the bottom of the chosen piece's block at 316.3,
// and being declared later they are drawn over it.
constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("Panel_1").tag(658).size(1136, 640).at(0, -1.3932).followWidth().nineSlice(-218, -211, 495, 422).holds(
    equipmentList,
    chosenPiece,
    actionButton("Button_jinglian", picture::blueButton, "精炼").tag(228).at(608.3, 82.1),  // "refine"
    actionButton("Button_yijian", picture::pinkButton, "一键精炼").tag(229).at(859.3, 82.1),  // "one-tap refine"
    healthItem,
    attackItem,
    defenceItem));

extern constexpr Layout Result{tree};

}  // namespace lyo::equip::equip_jinglianwin
