// The forge's refinement page: the chosen piece now and at the next level, the success rate, the gains and the cost.
// The logic adds strong_item rows to "listview_equip", fills the three icon panels and writes every figure.
#include "layout_model/describe.h"

namespace lyo::equip::equip_refine {

// It serves as both the normal and the pressed face, so the picture itself does not change when
// the button is held down.
constexpr Picture suitButtonFace = "common_2/commonbg_05.png"_frame;

// It opens equip_suit, and stands in the gap left of its parent.
constexpr auto suitButton = button("btn_qianghua", suitButtonFace).tag(211).size(79, 79).at(-66.3, 449.5)
  .scale(1, 1.008).pressed(suitButtonFace).nineSlice(15, 11, 49, 57).titleStyle(18, colour::offWhiteText).holds(
  label("Text_4", "套装", 20).tag(104).size(43, 23).at(39.5, 39.5).followXY().shadow({110, 110, 110}, 2, -2));

// "text_success_add" is shown while a bonus to the rate applies.
constexpr auto successRate = panel("Panel_success_rate").tag(372)
  .size(220, 30).at(276.5, 85).anchor(0.5, 0.5).touch().holds(
  image("LoadingBar_bg", "equip/progress_bg.png"_frame).tag(204)
    .size(222, 71).at(110, 10).followX().nineSlice(7, 8, 208, 55),
  progressBar("LoadingBar_value", "equip/progress_bar1.png"_frame).tag(205)
    .size(219, 69).at(110, 10).followX().percent(9),
  label("text_success_rate", "成功率%s", 16, colour::slateText).tag(373).size(70, 18).at(105, 10),
  label("text_success_add", "+%s", 16, colour::slateText).tag(374).size(32, 18).at(155, 10).anchor(0, 0.5).hidden());

// The current piece stands around 138 and the next around 410, with the success rate between them.
// The rate panel spans 166.5 to 386.5 and so reaches over the inner edges of both icons, at 174
// and 374; the icon panels come after it so that they are drawn on top. The two refinement texts
// are centred under their icons and stay so when the level gains a digit.
constexpr auto nowAndNext = panel("Panel_equip").tag(151).size(550, 150).at(238.3, 307.1).anchor(0.5, 0).touch().holds(
  image("Image_17", "equip/bg_strong1.png"_frame).tag(1086).size(441, 212).at(273.3, 87.3).followXY(),
  label("Text_5", "当前", 17, colour::slateText).tag(106).size(37, 20).at(136.6, 118.8).followY(),
  label("Text_5_1", "下级", 17, colour::valueBlue).tag(108).size(37, 20).at(408.8, 118.8).followXY(),
  successRate,
  panel("Panel_equip_icon").tag(153).size(72, 72).at(138, 65).anchor(0.5, 0.5).touch(),
  panel("Panel_next_equip_icon").tag(59).size(72, 72).at(410, 66).anchor(0.5, 0.5).touch(),
  label("strong_add_text", "精炼+10", 17, colour::slateText).tag(346).size(62, 20).at(136, 2),
  label("next_strong_add_text", "精炼+11", 17, colour::valueBlue).tag(347).size(58, 20).at(409, 2));

// Both bar pictures are cut with the same nine-slice, which keeps the left 85 units unstretched
// and lets a strip 19 wide take up the rest, so a replacement must keep its ornament within those
// borders. The anchor is the middle of the bottom edge: at 266 the row covers 136 to 396.
constexpr auto attributeRow(Name name, Picture bar) {
  return panel(name).size(260, 30).anchor(0.5, 0).touch().background(bar).nineSlice(85, 9, 19, 11).fillOpacity(255);
}

// The default colour is for present values and the blue for what comes next. The cost panel uses
// it too, for the item name, the count and the automatic purchase note, so a change of font size
// or anchor here reaches beyond the attribute rows.
constexpr auto rowText(Name name, std::string_view text, Colour textColour = colour::slateText) {
  return label(name, text, 17, textColour).anchor(0, 0.5);
}

// "panel_tupo" has the same size, position and anchor, so that the one can replace the other; move
// or resize them together. The rows are 30 high at 67 and 30, which leaves a gap of 7. A value
// starts at 74.8 and the gain at 176, so about 101 units are free for the value before the two
// touch.
constexpr auto attributes = panel("panel_attr").tag(316)
  .size(552, 145).at(239.3, 165).anchor(0.5, 0).touch().nineSlice(-13, -19, 26, 38).holds(
  attributeRow("Panel_attr1", picture::blueBar).tag(160).at(266, 67).holds(
    rowText("text_attr1_key", "攻击").tag(319).size(37, 20).at(25.6, 11.8),
    rowText("text_attr1_value", "360").tag(322).size(30, 20).at(74.8, 11.8),
    rowText("text_attr1_add", "+30", colour::valueBlue).tag(328).size(31, 20).at(176, 11.8)),
  attributeRow("Panel_attr2", "common_2/bg_item_txt2.png"_frame).tag(262).at(265, 30).holds(
    rowText("text_attr2_key", "破甲").tag(264).size(37, 20).at(25.6, 12.8),
    rowText("text_attr2_value", "100").tag(265).size(27, 20).at(74.8, 12.8),
    rowText("text_attr2_add", "+20", colour::valueBlue).tag(268).size(31, 20).at(176, 12.8)),
  image("Image_3", "common_/split3.png"_frame).tag(87).size(270, 2).at(270, 8).nineSlice(6, 0, 8, 2));

// Shown in place of "panel_attr" once the piece's stage allows no more refinement.
constexpr auto stageCapNote = panel("panel_tupo").tag(122)
  .size(552, 145).at(239.3, 165).anchor(0.5, 0).hidden().touch().nineSlice(-38, -19, 76, 38).holds(
  label("text_tips", "     当前阶数装备不能继续精炼,\n需更换到下一阶装备才能继续精炼", 17, colour::slateText).tag(144)
    .size(258, 40).at(282, 60.1).followX(),
  image("Image_3_0", picture::headingLine).tag(480).size(300, 20).at(276, 10).followX().nineSlice(6, 0, 746, 20));

// The caption is anchored by its right edge at 150, and the icon follows from 170 to 220. The name
// has 76 units, from 266 to the count at 342.3; a longer one runs into the count. The check box
// starts selected, so automatic purchase reads as on before the player has touched it, and any
// code that reads the box must expect that. Its text is a child of the box and is moved or hidden
// with it.
constexpr auto costPanel = panel("Panel_cost").tag(150).size(550, 150).at(250, 40).anchor(0.5, 0).touch().holds(
  label("Text_3", "消耗:", 17, colour::slateText).tag(76).size(40, 20).at(150, 85).anchor(1, 0.5).followY(),
  panel("Panel_cost_icon").tag(157).size(50, 50).at(195, 87).anchor(0.5, 0.5).followY().touch(),
  rowText("cost_item_name", "进阶丹").tag(341).size(54, 20).at(266, 101).followY(),
  rowText("text_jewel_count", "1/201", colour::valueBlue).tag(159).size(39, 20).at(342.3, 102.4).followY(),
  checkBox("is_auto_buy_check", picture::largeCheckBox, picture::tick).tag(1389)
    .size(37, 37).at(273, 72).anchor(0, 0.5).followY().selected().holds(
    rowText("T_5", "自动购买\n(优先使用绑元)").tag(1390).size(112, 40).at(42.3, 15.3)));  // "bound ingots first"

// The hidden auto-refine button overlaps "btn_strong", so the two cannot be shown together where they stand.
constexpr auto buttonRow = panel("Panel_btn").tag(339).size(550, 70).at(250, 0).anchor(0.5, 0).touch().holds(
  button("btn_strong", picture::cancelButton).tag(338)
    .size(98, 48).at(275, 45.3).followXY().nineSlice(15, 11, 67, 25).title("精  炼", 20, colour::navyCaption),
  button("btn_automatic_strong", picture::confirmButton).tag(145)
    .size(98, 48).at(345.4, 46.3).followY().hidden().title("自动精炼", 20),
  checkBox("is_show_check", picture::checkBox, picture::tick).tag(248)
    .size(28, 28).at(-70, 24.5).followY().hidden().noDisabledPictures().holds(
    label("left_attr1", "跳过动画", 20, colour::umber).tag(247)  // "skip animation"
      .size(83, 23).at(35, 14).anchor(0, 0.5).followY()));

// The list is inset by 5 on every side of the backdrop: 212 by 445 at (5, 5) inside 222 by 455.
// The backdrop is set to follow the panel's width but the list is not, so a new width has to be
// given to the list as well. Tags run from 367 to 371, and "Panel_success_rate" already has 372,
// so another untagged child would collide with it.
constexpr auto equipmentColumn = panel("Panel_left")
  .size(222, 500).at(72.46, 50).touch().nineSlice(-16, -14, 32, 28).holds(
  image("Image_56", "common_2/common2_titleBg.png"_frame)
    .size(188, 28).at(111, 465).anchor(0.5, 0).followX().nineSlice(42, 9, 44, 10).holds(
    label("Text_62", "请选择精炼装备", 18, colour::slateText).size(129, 21).at(94, 14).followXY()),
  image("Image_57", picture::innerBackdrop)
    .size(222, 455).at(111, 0).anchor(0.5, 0).followXY().followWidth().nineSlice(16, 14, 18, 16),
  verticalList("listview_equip").size(212, 445).at(5, 5).nineSlice(-25, -14, 50, 28).itemMargin(2)).tagsFrom(367);

// Order decides what covers what. The column backdrop comes before the attributes, the stage note
// and the cost, which are drawn on it, and "Image_strong_result" comes last so that it appears
// above both columns. Several blocks are 550 wide in a right panel of 500, and the suit button
// lies wholly outside it, so turning on clipping there would cut them.
constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("Panel_1").tag(313).size(1136, 640).followWidth().nineSlice(-218, -211, 495, 422).holds(
    image("Image_bg", "equip/strong_bg.png"_frame).tag(284).size(766, 476).at(602.5, 322.5).hidden(),
    panel("Panel_right").tag(314).size(500, 520).at(670.24, 57.3745).anchor(0.5, 0).followX().holds(
      suitButton,
      nowAndNext,
      image("Image_2", picture::columnBackdrop).tag(86)
        .size(365, 260).at(235, 291).anchor(0.5, 1).scale(1, 1.0371).nineSlice(100, 25, 114, 187),
      attributes,
      stageCapNote,
      costPanel,
      buttonRow),
    equipmentColumn,
    image("Image_strong_result", picture::placeholder).tag(936).at(654.2957, 349.3273)));

extern constexpr Layout Result{tree};

}  // namespace lyo::equip::equip_refine
