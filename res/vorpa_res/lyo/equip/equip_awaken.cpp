// The awakening page of the equipment window: a pill adds a random attribute, and the player picks the one that it
// replaces. The logic fills "listview_equip", the main slot, the costs and both attribute lists (atrributes_item rows),
// and switches the right column between "Panel_material" and "Panel_attributes".
#include "layout_model/describe.h"

namespace lyo::equip::equip_awaken {

// Lays out a page with three working areas as a constant tree: the list of equipment on the left,
// then the chosen piece with its present attributes, then a right column with two states. The
// first state shows the cost and the second the attributes to choose from; both are built on the
// same base panel, so that one can take the other's place. The button that starts an awakening
// stands outside both states. The page changes nothing by itself, and the logic has to keep the
// visible parts in step.
constexpr auto slateLabel(Name name, std::string_view text, int fontSize) {
  return label(name, text, fontSize, colour::slateText);
}

// The anchor makes y the bottom edge of the plate. Callers give the size.
constexpr auto titlePlate(Name name) {
  return image(name, "common_2/common2_titleBg.png"_frame).anchor(0.5, 0).followX().nineSlice(42, 9, 44, 10);
}

// The text width is about 18 for each character plus 3: six characters give 111, four give 75. The
// label is named "Text_5" in every heading, so look it up from its plate. Two nodes are made,
// hence the two tags that callers pass.
constexpr auto heading(Name name, std::string_view text, double textWidth) {
  return titlePlate(name).size(180, 28).holds(
    slateLabel("Text_5", text, 18).size(textWidth, 21).at(90, 12.6).followXY());
}

// A panel is otherwise placed by its lower left corner; the anchor makes the given point its
// centre.
constexpr auto equipmentSlot(Name name, Picture frame) {
  return panel(name).size(100, 100).anchor(0.5, 0.5).followXY().touch().background(frame);
}

// Held by its top edge, so a list at y 165 reaches down to -15. Rows are 189 by 30: five of them
// with margins of 4 take 5 × 30 + 4 × 4 = 166 and fit into 180, while six need 200.
constexpr auto attributeList(Name name) {
  return verticalList(name).size(190, 180).anchor(0.5, 1).followX().clearFill().itemMargin(4);
}

constexpr auto actionButton(Name name, Picture face, std::string_view caption, Colour colour) {
  return button(name, face).nineSlice(15, 11, 67, 25).title(caption, 19, colour);
}

constexpr auto columnBackdrop = image("Image_bg", picture::columnBackdrop)
  .size(275, 280).anchor(0.5, 0).followX().nineSlice(50, 50, 214, 411);

// For choosing a piece to consume. It is hidden together with "panel_consume_equip" and that slot's caption.
constexpr auto picker = panel("Panel_7").tag(998).size(137, 450).at(588, 17).anchor(0.5, 0).hidden().touch()
  .background("equip/equip_list_bg.png"_frame).nineSlice(16, 14, 108, 465).holds(
  slateLabel("Text_3", "选择装备", 18).tag(252).size(75, 21).at(68.5, 428.5).followX(),
  verticalList("listview_consume_equip").tag(999)
    .size(100, 400).at(68.5, 12).anchor(0.5, 0).followX().gravity(Gravity::centreX).itemMargin(2));

// Its slot stands outside it, between the two columns.
constexpr auto mainColumn = panel("Panel_8").tag(104).size(200, 450).at(60, 535).anchor(0, 1).touch().clearFill().holds(
  equipmentSlot("panel_main_equip", "equip/equip_bg1.png"_frame).tag(1000).at(257.2, 312.3),
  label("Text_4", "主装备", 17, colour::valueBlue).tag(108).size(54, 20).at(252.2, 253.6).followXY(),
  columnBackdrop.tag(245).at(100, -45),
  heading("Image_3", "当前觉醒属性", 111).tags(246, 107).at(100, 180),  // "current awakening attributes"
  attributeList("equip_attributes").tag(106).at(100, 165).nineSlice(-16, -14, 32, 28));

// Frame and holder share size and centre, and the empty holder comes second so that an icon put
// into it lies over the frame.
constexpr auto costIcon(Name frame, Name holder, double y) {
  return siblings(
    image(frame, "common_2/bd_icon.png"_frame).size(63, 63).at(102.5, y),
    panel(holder).size(63, 63).at(102.5, y).anchor(0.5, 0.5).touch().clearFill());
}

// The owned number and "/1" are separate labels that read as one, "0/1", so the logic can change
// either part alone.
constexpr auto pillCost = siblings(
  slateLabel("Text_6", "消耗", 16).tag(512).size(35, 18).at(39.3, 165.7),  // "consumes"
  costIcon("Image_4", "Panel_material_icon", 165.5).tags(515, 263),
  slateLabel("Text_material_name", "觉醒丹", 17).tag(511).size(54, 20).at(148.5, 173.5).anchor(0, 0.5).alignRight(),
  slateLabel("Text_material_has_num", "0", 16).tag(145).size(12, 18).at(149.1, 149.8).anchor(0, 0.5).alignRight(),
  slateLabel("Text_material_need_num", "/1", 16).tag(144).size(16, 18).at(157.1, 150.2).anchor(0, 0.5));

constexpr auto moneyCost = siblings(
  costIcon("Image_4_0", "Panel_money_icon", 95.5).tags(241, 242),
  slateLabel("Text_money_has_num", "0", 16).tag(243).size(12, 18).at(153.6, 95).anchor(0, 0.5).alignRight());

// Gives both states the same place, so the headings at 115 and 220 do not jump when they are
// swapped.
constexpr auto statePanel(Name name) {
  return panel(name).size(230, 250).at(115, -40).anchor(0.5, 0).followX().touch().clearFill();
}

// Visible at the start, unlike the other state. The caption "T_5" is a child of the check box and
// so stays hidden with it.
constexpr auto costState = statePanel("Panel_material").tag(109).holds(
  heading("Image_3_0", "觉醒需要", 75).tags(248, 249).at(115, 220),  // "awakening requires"
  checkBox("is_auto_buy_check", picture::largeCheckBox, picture::tick).tag(260).size(37, 37).at(18, 67).hidden().holds(
    slateLabel("T_5", "消耗", 18).tag(261).size(39, 21).at(34.3, 31.3).anchor(0, 0.5)),
  pillCost,
  moneyCost,
  slateLabel("Text_6_0", "觉醒成功将随机添加一条属性", 17).tag(513).size(224, 20).at(115.5, 44));

// The pressed picture is the normal face, so pressing brings no change of picture.
constexpr auto choiceButton(Name name, Picture face, std::string_view caption, Colour colour) {
  return actionButton(name, face, caption, colour).size(98, 48).pressed(face).disabled(picture::disabledPlaceholder);
}

// The prompt asks the player to tick, in the main column's list, the attribute to replace.
constexpr auto replaceState = statePanel("Panel_attributes").tag(71).hidden().holds(
  image("Image_1", "common_2/common2_arrow.png"_frame).tag(72).size(28, 41).at(-32.7, 140).anchor(0, 0.5),
  heading("Image_3_0_0", "觉醒属性", 75).tags(253, 254).at(115, 220),
  attributeList("awaken_attributes").tag(266).at(115, 205),
  slateLabel("Text_awaken_prompt_0", "勾选左侧需要的属性进行替换", 16).tag(76).size(211, 18).at(-45.8, 2.7),
  choiceButton("Button_sure", picture::confirmButton, "替  换", colour::plumCaption).tag(74).at(117, -36),
  choiceButton("Button_cancel", picture::cancelButton, "取  消", colour::navyCaption).tag(75).at(-200, -33.9));

// The state panels reach 40 below this column and the choice buttons lower still, so the column
// must not clip its children.
constexpr auto rightColumn = panel("Panel_9").tag(105)
  .size(230, 450).at(358.1, 535).anchor(0, 1).touch().clearFill().holds(
  equipmentSlot("panel_consume_equip", "equip/equip_bg2.png"_frame).tag(103).at(125, 308).hidden(),
  slateLabel("Text_60", "消耗装备", 17).tag(264).size(71, 20).at(124.7, 247.5).anchor(0.5, 0).followX().hidden(),
  columnBackdrop.tag(247).at(117.3, -45),
  costState,
  replaceState);

// Its centre is at x 265.6 + 50 = 315.6, between the cancel button at 158.1 and the confirm button
// at 475.1, all at nearly the same height. It does not belong to the cost state, so hiding that
// state leaves it visible.
constexpr auto awaken = panel("Panel_Button").tag(77).size(100, 50).at(265.6, -17.3).touch().clearFill().holds(
  actionButton("Button_awaken", picture::confirmButton, "觉  醒", colour::plumCaption).tag(267)
    .size(97, 47).at(50, 25).followXY());

// The list keeps a margin of 5 on all sides of its backdrop: 5 + 212 + 5 = 222 and 5 + 445 + 5 =
// 455.
constexpr auto equipmentColumn = panel("Panel_left").tag(1007)
  .size(222, 500).at(72.46, 50).touch().nineSlice(-16, -14, 32, 28).holds(
  titlePlate("Image_56").tag(269).size(188, 28).at(111, 465).holds(
    slateLabel("Text_62", "请选择觉醒装备", 18).tag(271).size(129, 21).at(94, 14).followXY()),
  image("Image_57", picture::innerBackdrop).tag(270)
    .size(222, 455).at(111, 0).anchor(0.5, 0).followXY().followWidth().nineSlice(16, 14, 18, 16),
  verticalList("listview_equip").tag(1008).size(212, 445).at(5, 5).nineSlice(-25, -14, 50, 28).itemMargin(2));

// The right part is held by its bottom middle, so it begins at 640 - 325 = 315, about 20 past the
// end of the equipment column at 294.5.
constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("Panel_1").tag(996).size(1136, 640).followWidth().nineSlice(-218, -211, 495, 422).holds(
    panel("Panel_right").tag(997).size(650, 540).at(640, 79).anchor(0.5, 0).touch().holds(
      picker,
      mainColumn,
      rightColumn,
      awaken),
    equipmentColumn));

extern constexpr Layout Result{tree};

}  // namespace lyo::equip::equip_awaken
