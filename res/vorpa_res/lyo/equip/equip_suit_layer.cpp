// The forge's suit page: the chosen piece, the materials that turn it into a suit piece, and that suit's bonuses.
// The logic fills "listview_equip" and "ListView_materials", and builds the bonus list from the two parked templates.
#include "layout_model/describe.h"

namespace lyo::equip::equip_suit_layer {

// Normal and pressed share one picture, so a press does not swap the face. Only the disabled state
// has a picture of its own, the same placeholder for the three buttons built here.
constexpr auto faceButton(Name name, Picture face) {
  return button(name, face).pressed(face).disabled(picture::disabledPlaceholder);
}

// The caption has its own name parameter because the bar is used twice, over the equipment list
// and in the bonus block. Both start with the sample "choose the equipment to forge", so the
// block's heading has to be overwritten.
constexpr auto titleBar(Name name, Name captionName) {
  return image(name, "common_2/common2_titleBg.png"_frame)
    .size(188, 28).anchor(0.5, 0).followX().nineSlice(42, 9, 44, 10).holds(
    label(captionName, "请选择打造装备", 18, colour::slateText).size(129, 21).at(94, 14).followXY());
}

// Type and name are separate labels with left anchors. The type starts at 26 and the name at 100,
// so a type text wider than about 74 would run into the name; the sample takes 67.
constexpr auto chosenPiece = siblings(
  image("Image_name_bg", "common_2/title_02.png"_frame).tag(494)
    .size(200, 44).at(180.006, 439.9976).followX().nineSlice(45, 9, 30, 26).holds(
    label("Text_equip_type", "【传承】", 18).tag(604).size(67, 21).at(25.9756, 20.9572).anchor(0, 0.5).followY(),
    label("Text_equip_name", "飞仙战衣", 18).tag(486).size(76, 21).at(100, 21.0012).anchor(0, 0.5).followY()),
  panel("Panel_main_equip").tag(485).size(100, 100).at(187.986, 306.018).anchor(0.5, 0.5).followXY().touch()
    .background("equip/equip_bg3.png"_frame));

// "Text_make_state" ("forged") lies over the material list; both start shown.
constexpr auto forging = siblings(
  panel("Panel_materials").tag(487).size(347, 120).at(13, 83).touch()
    .background("common_2/common03.png"_frame).nineSlice(185, 39, 191, 42).clearFill().holds(
    image("Image_2", "common_2/common02.png"_frame).tag(605).size(35, 104).at(55, 63.91).holds(
      label("Text_2", "消\n耗", 18, colour::slateText).tag(606).size(21, 42).at(17.5, 37.44).followXY()),  // "cost"
    horizontalList("ListView_materials").tag(65).size(230, 100).at(90, 18).clearFill().noClip().itemMargin(2)),
  label("Text_make_state", "已打造", 20, colour::slateText).tag(31).size(63, 23).at(211.622, 140.2843).followX(),
  faceButton("Button_make_suit", picture::confirmButton).tag(488)
    .size(98, 48).at(183.996, 37.9995).followX().nineSlice(15, 11, 67, 25).title("打  造", 20, colour::plumCaption));

// The preview button starts hidden, and its caption is a child, so both appear together once the
// button is shown. The three labels below it are independent of it and start visible.
constexpr auto suitSummary = siblings(
  faceButton("Button_suit", "common_2/commonbg_05.png"_frame).tag(492)
    .size(79, 79).at(330, 424).hidden().nineSlice(15, 11, 49, 57).titleStyle(20).holds(
    label("Text_46", "套装\n预览", 20).tag(493)  // "suit preview"
      .size(43, 46).at(39.5, 39.5).followXY().shadow({110, 110, 110}, 2, -2)),
  label("Text_suit_type", "【史诗】", 20).tag(490).size(74, 23).at(332.9949, 396.9941),
  label("Text_suit_name", "飞仙套装", 18, colour::slateText).tag(495).size(75, 21).at(335.9948, 371.9947),
  label("Text_has_num", "（1/5）", 18, colour::slateText).tag(491).size(58, 21).at(331.9961, 349.9937));

// The list hangs from its top at 465 and is 450 high, so it keeps 15 free below and 21 above. Its
// width of 238 leaves room for the bonus block template, which is 235 wide.
constexpr auto suitBonuses = panel("Panel_47").tag(489).size(278, 486).at(382.0242, 14.1351).touch()
  .background(picture::columnBackdrop).nineSlice(103, 158, 108, 165).clearFill().holds(
  verticalList("ListView_suit_attr_panel").tag(496).size(238, 450).at(20, 465).anchor(0, 1).clearFill());

constexpr auto helpButton = button("Button_question", "common_2/question.png"_frame).tag(130)
  .size(45, 45).at(12.1857, 442.0802).scale(0.8).nineSlice(15, 11, 15, 23);

// The list lies 5 inside its backdrop on all sides: 212 by 380 at 5, 75 against 222 by 390 from 0,
// 70. The backdrop goes first so that it stays behind. Counting from 413 over the nodes without a
// tag of their own, the list gets 417, so a node inserted before it would shift that number.
constexpr auto equipmentColumn = panel("Panel_left")
  .size(222, 500).at(72.46, 50).touch().nineSlice(-16, -14, 32, 28).holds(
  titleBar("Image_56", "Text_62").at(111, 465),
  image("Image_57", picture::innerBackdrop)
    .size(222, 390).at(111, 70).anchor(0.5, 0).followX().followWidth().nineSlice(16, 14, 18, 16),
  verticalList("listview_equip").size(212, 380).at(5, 75).nineSlice(-25, -14, 50, 28).itemMargin(2),
  faceButton("Button_change", picture::blueButton).tag(481).size(222, 57).at(111, 10).anchor(0.5, 0).followX()
    .nineSlice(15, 11, 107, 35).title("【封神】套装", 22)).tagsFrom(413);

// Both templates are parked right of the canvas: a block of bonuses under a heading, and one attribute row.
constexpr auto bonusBlockTemplate = panel("Panel_attributes").tag(1044)
  .size(235, 200).at(1286.484, 507.9783).anchor(0, 1).touch().clearFill().holds(
  titleBar("Image_suit_num_bg", "Text_suit_num").at(117.5, 160),
  verticalList("ListView_suit_attibutes")
    .size(230, 155).at(117.5, 0).anchor(0.5, 0).followX().clearFill().itemMargin(2)).tagsFrom(1046);

// At these sizes the block's list, 155 high, shows four rows whole: 4 * 30 plus 3 margins of 2 is
// 126, while a fifth row would bring it to 158. "Image_active" starts hidden and the value starts
// empty, so a fresh copy shows no figure or mark.
constexpr auto bonusRowTemplate = panel("Panel_attributes_item")
  .size(240, 30).at(1282.402, 192.3143).touch().clearFill().holds(
  image("Image_item_bg", picture::blueBar).size(228, 30).at(120, 15).followXY().nineSlice(62, 9, 65, 11),
  label("Text_attr_type", "生命", 20, colour::slateText).size(43, 23).at(30, 13.5).anchor(0, 0.5).followY(),
  label("Text_attr_value", "", 20, colour::valueBlue).at(170, 13.5).anchor(0, 0.5).followY(),
  image("Image_active", "common_2/active.png"_frame).tag(148)
    .size(52, 52).at(225, 15).scale(0.6).followY().hidden()).tagsFrom(1049);

// The templates hang from the root and not from "Panel_1", so moving or hiding the page does not
// affect them. "Panel_43" ends at 380, just short of the bonus column, which starts at 382.
constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("Panel_1").tag(386).size(1136, 640).followWidth().nineSlice(-218, -211, 495, 422).holds(
    panel("Panel_right").tag(387).size(650, 540).at(315, 50).touch().holds(
      panel("Panel_43").tag(482).size(380, 540).touch().clearFill().holds(chosenPiece, forging, suitSummary),
      suitBonuses,
      helpButton),
    equipmentColumn),
  bonusBlockTemplate,
  bonusRowTemplate);

extern constexpr Layout Result{tree};

}  // namespace lyo::equip::equip_suit_layer
