// The heavenly treasury's page in the dungeon hall. The logic adds a copy of "Panel_item" to "ListView_item" for each
// difficulty, writes the level limit and the attempts, and fills "ListView_award".
#include "layout_model/describe.h"

namespace lyo::godWarehouse::godWarehouseLayer {

constexpr Colour figureBlue{65, 166, 213};

constexpr auto arrow(Name name) {
  // The picture points right; the left button mirrors it where it is placed.
  return button(name, picture::largeArrow).size(55, 60).nineSlice(15, 11, 25, 38);
}

// Exactly three cards fit: 3 x 230 plus two margins of 15 make 720, the list's width. Changing the
// template's width or the margin cuts a card at the edge or leaves a gap. The arrows come after
// the list because they lie over its two ends.
constexpr auto cardRow = siblings(
  horizontalList("ListView_item").tag(120)
    .size(720, 330).at(363.35, 169.5644).anchor(0.5, 0).followX().gravity(Gravity::centreY).itemMargin(15),
  arrow("Button_left").tag(1621).at(22.5008, 371.2407).flipX(),
  arrow("Button_right").tag(1622).at(700.8993, 371.2407));

// The breaks are set by hand for a box 63 tall, which is three lines of 21. The label is centred
// vertically, so a fourth line would spread both up and down.
constexpr std::string_view description =
  "副本说明：击败宝库门卫和守护者即可获取天帝的\n"
  "宝库。难度越高、星级越高，\n"
  "最终获得的宝库仙币越多！";

// The attempts read as one figure, "0/2", made of two labels that meet near x 395. The used count
// is anchored at its right edge and the limit at its left, so a wider count grows left and the
// slash stays in place. The seven labels take the tags 123 to 129 in this order, so inserting one
// shifts those after it.
constexpr auto facts = siblings(
  label("Text_pveDec", "副本信息", 18, colour::slateText).size(75, 21).at(73.7649, 135.9361),
  label("Text_levelDec", "等级限制:", 18, colour::slateText).size(79, 21).at(75.5737, 110.1203),
  label("Text_level", "250级以上", 18, figureBlue).size(87, 21).at(125.4354, 109.2807).anchor(0, 0.5),
  label("Text_pveState", description, 18, colour::slateText).size(399, 63).at(37.3102, 59.0877).anchor(0, 0.5),
  label("Text_pveNumDec", "副本次数：", 18, colour::slateText).size(81, 21).at(333.634, 34.7179),
  label("Text_myPveNum", "0", 18, figureBlue).size(13, 21).at(396.4937, 34.718).anchor(1, 0.5),
  label("Text_pveMaxNum", "/2", 18, figureBlue).size(19, 21).at(393.4944, 34.718).anchor(0, 0.5)).tagsFrom(123);

constexpr auto actionButton(Name name, Picture picture, std::string_view caption) {
  return button(name, picture).size(97, 47).nineSlice(15, 11, 67, 25).title(caption, 18, colour::plumCaption);
}

// "Button_clear" has its own place to the left of "Button_go", ending at 583.7 where the other
// starts at 596, so it can be shown without moving anything. The award list starts at y 68.5,
// above both buttons, whose tops are at about 58.
constexpr auto informationStrip = panel("Panel_bottom").tag(121)
  .size(720, 165).at(363.35, 3.7733).anchor(0.5, 0).followX().touch().holds(
  image("Image_bottomBg", "godWarehouse/bottom.png"_frame).tag(1508)
    .size(709, 163).at(357.7553, 82.9172).nineSlice(233, 53, 243, 57),
  image("Image_line", "common_2/line.png"_frame).tag(122).size(726, 1).at(360, 161.7).followXY(),
  facts,
  horizontalList("ListView_award").tag(1620)
    .size(220, 80).at(478.7574, 68.5057).gravity(Gravity::centreY).itemMargin(15),
  actionButton("Button_clear", picture::cancelButton, "扫荡副本").tag(132).at(535.2468, 34.5234).hidden(),  // "sweep"
  actionButton("Button_go", picture::confirmButton, "开始挑战").tag(133).at(644.5269, 34.97),
  button("Button_add", picture::plusButton).tag(1619)
    .size(39, 39).at(448.7286, 34.7415).nineSlice(15, 11, 9, 17).titleStyle(14).defaultFont());

// Used for both conditions on a card. They are centred at 115, half the card's width of 230, so
// texts of different lengths stay in the middle.
constexpr auto condition(Name name) { return label(name, "250级开放", 16, colour::alertRed).size(78, 18).followX(); }

// Parked left of the canvas. "Text_openLevel" and "Panel_star" share one band; the logic shows one of them.
constexpr auto cardTemplate = panel("Panel_item").tag(134)
  .size(230, 300).at(-892.6688, 41.2235).followX().touch().clip().holds(
  image("Image_icon", "godWarehouse/btn_mode_1.png"_frame).tag(135)
    .size(234, 233).at(115, 183.0412).followX().nineSlice(77, 76, 80, 81),
  image("Image_lock", "godWarehouse/lock.png"_frame).tag(139)
    .size(140, 138).at(115, 184.5929).scale(0.9).followX().nineSlice(25, 25, 90, 88),
  image("Image_modelBg", "godWarehouse/model_Name_1.png"_frame).tag(136)
    .size(212, 42).at(115, 81.9908).followX().nineSlice(48, 10, 116, 22),
  condition("Text_openLevel").tag(140).at(115, 38.951),
  condition("Text_openContion").tag(93).at(115, 14.0955),
  panel("Panel_star").tag(138).size(200, 25).at(115.828, 34.1741).anchor(0.5, 0.5).followX().touch());

// The template is a child of the root, not of the list, where it would take up a place as one more
// card. Its right edge is at about -662.7, well outside the canvas, so it stays out of view
// without being hidden. The panel's background picture follows the panel's size and comes first,
// behind the cards and the strip.
constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("mainpanel").tag(389).size(726.7, 507.14).at(246.6089, 50.9162).touch().nineSlice(-218, -211, 495, 422).holds(
    image("Image_bg", "godWarehouse/bg.png"_frame).tag(1507)
      .size(726.7, 507.14).at(363.35, 253.57).followXY().followSize().nineSlice(263, 164, 271, 171),
    cardRow,
    informationStrip),
  cardTemplate);

extern constexpr Layout Result{tree};

}  // namespace lyo::godWarehouse::godWarehouseLayer
