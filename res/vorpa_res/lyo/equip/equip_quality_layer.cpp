// The quality-raise page of the equipment window. The logic fills "listview_equip" and, for the chosen piece, shows it
// before and after the raise, with its fighting power, three attributes and the material consumed.
#include "layout_model/describe.h"

namespace lyo::equip::equip_quality_layer {

// The two colours tell the state of a figure: this one marks what the piece has now, the next one
// marks the result and the gain. A new figure should take its colour from this pair to keep the
// columns readable.
constexpr Colour before = colour::darkBrownText;
constexpr Colour after = colour::midBrownText;
constexpr Picture smallArrow = "equip/arrow_2.png"_frame;

// Both pieces are built from this, so "equip_name" and "Panel_slot" exist twice and have to be
// looked up through "Panel_item1" or "Panel_item2". The name starts empty and shows nothing until
// it is written. Tags are left to the caller.
constexpr auto itemPanel(Name name) {
  return panel(name).size(200, 200).touch().background("equip/equip_bg.png"_frame).holds(
    image("Image_29", "equip/name_bg.png"_frame).size(183, 32).at(97.7348, 173.6224),
    label("equip_name", "", 21).at(102.5335, 172.5117),
    panel("Panel_slot").size(90, 90).at(53.7723, 57.5517));
}

// Each panel takes four numbers, 1153 to 1156 and 1157 to 1160, and the arrow then has 1161. The
// arrow belongs to the first panel but stands at 267.4, outside its width of 200 and in the gap
// before the second. Hiding or moving the first panel takes the arrow along, and clipping it would
// cut the arrow off.
constexpr auto items = siblings(
  itemPanel("Panel_item1").at(16.8, 316).tagsFrom(1153).holds(
    image("Image_31", "equip/arrow_3.png"_frame).tag(1161).size(68, 35).at(267.4, 101.1)),
  itemPanel("Panel_item2").at(357, 316).tagsFrom(1157));

// The opacity is out of 255, so 38 gives a tint of about 15 percent and the attribute backdrop
// shows through.
constexpr auto row(Name name, int fillOpacity) {
  return panel(name).size(510, 30).touch().fill(colour::darkGrey, fillOpacity);
}

// The three rows share the placeholder "attack", so the life and defence rows also read "attack"
// until the logic writes their names.
constexpr auto key(Name name) { return label(name, "攻击", 20, before).size(43, 23).anchor(0, 0.5); }

// The left edge is fixed and the box fits a single digit, so real numbers extend to the right. The
// current value has about 94 units, from 140.1 to the dim arrow at 234.5, before it touches the
// arrow.
constexpr auto figure(Name name, Colour colour) { return label(name, "0", 20, colour).size(14, 23).anchor(0, 0.5); }

// Centred at 412.25 and 16 wide, it ends at 420.25, exactly where the gain figure starts.
constexpr auto upArrow(Name name) { return image(name, picture::blueArrowViaFirstSheet).size(16, 18); }

// The name is the same in the three rows, so an icon can be told apart only through its row.
constexpr auto icon(Picture picture) { return image("Image_28", picture).size(24, 24); }

constexpr auto dimArrow(Name name, int opacity) {
  return image(name, smallArrow).size(40, 22).opacity(opacity).tint(colour::umber);
}

constexpr auto attackRow = row("Panel_attr1", 37).at(29.4, 99.5).nineSlice(-85, -47, 170, 94).holds(
  key("text_attr1_key").at(45.58, 13.8332),
  figure("text_attr1_value", before).at(140.1355, 13.538),
  figure("text_attr1_result", after).at(301.9343, 12.8199),
  figure("text_attr1_add", after).at(420.2636, 13.9588),
  upArrow("up_arrow_1").at(412.2505, 15.3828),
  icon("equip/icon_att.png"_frame).at(19.9866, 15.2847),
  dimArrow("Image_10", 166).at(254.4926, 13.7231));

// The texts sit one unit higher inside this row than in the other two, so heights cannot be copied
// between rows without a check. The horizontal positions do match, which keeps the columns
// straight.
constexpr auto lifeRow = row("Panel_attr2", 38).at(28.7, 61.1).holds(
  key("text_attr2_key").at(45.5809, 14.8332),
  figure("text_attr2_value", before).at(140.1356, 14.538),
  figure("text_attr2_result", after).at(301.935, 13.8199),
  figure("text_attr2_add", after).at(420.2636, 14.9588),
  upArrow("up_arrow_2").at(412.2509, 16.3828),
  icon("equip/icon_lefe.png"_frame).at(19.9878, 16.2847),
  dimArrow("Image_10_0", 165).at(254.5154, 13.7012));

// The arrow comes before the icon here, the reverse of the rows above. Tags run in order of
// declaration from 1088, so the arrow gets 1116 and the icon 1117, while in the attack row the
// icon has 1100 and the arrow 1101.
constexpr auto defenceRow = row("Panel_attr3", 38).at(28.4, 22.1).holds(
  key("text_attr3_key").at(45.5804, 13.8332),
  figure("text_attr3_value", before).at(140.1355, 13.538),
  figure("text_attr3_result", after).at(301.935, 12.82),
  figure("text_attr3_add", after).at(420.2637, 13.9588),
  upArrow("up_arrow_3").at(412.2509, 15.3828),
  dimArrow("Image_10_1", 165).at(255.1599, 14.928),
  icon("equip/icon_protect.png"_frame).at(19.9873, 15.2847));

// The last two figures are the fighting power now and after the raise; they follow the two captions on the top line.
constexpr auto attributes = panel("panel_attr")
  .size(552, 178).at(13.1, 187).touch().background("equip/bg_attr.png"_frame).nineSlice(13, 19, 16, 150).holds(
  image("Image_8_0", picture::headerBar).size(224, 52).at(551.9, 88).rotate(90),
  image("Image_8", picture::headerBar).size(224, 52).at(11.4, 88.3).rotate(-90),
  label("strong_add_text", "当前战力", 20, before).size(82, 23).at(79.3, 149.2),
  label("next_strong_add_text", "升品战力", 20, after).size(82, 23).at(377.4, 151.6).anchor(0.529, 0.6143),
  image("Image_10_3", smallArrow).size(40, 22).at(283.4, 146.4),
  attackRow,
  lifeRow,
  defenceRow,
  figure("strong_cur_fvalue", before).tag(1182).at(172, 149),
  figure("next_strong_add_text_0", after).tag(1183).at(438.1, 149)).tagsFrom(1088);

// The owned count ends where the needed count begins, so that they read as one text.
constexpr auto cost = panel("Panel_cost").tag(1162).size(350, 150).at(126.9, 22.2).holds(
  image("Image_32", "common_/common_split_.png"_frame).tag(1163).size(97, 12).at(77.6, 138).flipX(),
  image("Image_32_0", "common_/common_split_.png"_frame).tag(1169).size(97, 12).at(276.1, 138.6),
  label("strong_add_text_0", "消耗材料", 22, colour::black).tag(1170).size(91, 25).at(177, 137.4),  // "material used"
  image("Image_36", "equip/gem_rect_normal.png"_frame).tag(1171).size(70, 70).at(115.6, 78),
  panel("Panel_cost_slot").tag(1172).size(65, 65).at(84.9, 46.9).touch().fill(colour::editorBlue, 102),
  label("text_cost_name", "", 16, colour::deepValueBlue).tag(1173).at(204.0832, 90.7636),
  label("text_has_num", "", 16, colour::umber).tag(1176).at(205.636, 67.5164).anchor(1, 0.5),
  label("text_cost_num", "", 16).tag(1177).at(203.6941, 67.8468).anchor(0, 0.5));

constexpr auto actionButton(Name name, std::string_view caption) {
  return button(name, picture::pinkButton)
    .size(137, 57).nineSlice(15, 11, 107, 35).title(caption, 24, colour::offWhiteText);
}

// The panel is a sibling of "Panel_right" and is declared after it. The buttons reach up to about
// 109 in the window, while the cost panel begins at 79.6, so this order keeps them on top of it.
constexpr auto buttons = panel("Panel_4").tag(468).size(400, 75).at(539.2, 33.5).touch().holds(
  actionButton("btn_uplevel", "升品").tag(470).at(309.3, 45.1),  // "raise quality"
  actionButton("btn_getcost", "材料获取").tag(469).at(71.4, 46.9));  // leads to materialGetPath

// The list is wider than its panel: it runs from 58.4 to 386.4 in a panel of 250. It shows in full
// because the panel does not clip, and its right edge lies at about 409 in the window, short of
// "Panel_right" at 445.6.
constexpr auto equipmentColumn = panel("Panel_left").tag(1148).size(250, 500).at(22.4556, 53.1859).touch().holds(
  verticalList("listview_equip").tag(1149)
    .size(328, 488).at(58.3628, 15.8514).background(picture::innerBackdrop).nineSlice(25, 14, 1, 16).itemMargin(2));

// Shown when the piece needs a stage raise before its quality can go any higher.
constexpr auto notice = panel("Panel_tips").tag(1180).size(600, 100).at(443.4623, 283.5798).hidden().touch()
  .background("equip/tips_bg.png"_frame).nineSlice(29, 23, 28, 25).holds(
  label("Text_35", "         当前装备不能继续升品\n请先升阶到下一阶装备才能继续升品", 22, colour::creamText).tag(1181)
    .size(354, 50).at(305.8883, 52.0459));

// The notice must stay last. It covers heights 284 to 384, across the attribute block, and would
// be hidden behind that block if it were declared earlier.
constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("Panel_1").tag(1078).size(1136, 640).followWidth().nineSlice(-218, -211, 495, 422).holds(
    panel("Panel_right").tag(1086).size(600, 540).at(745.5568, 57.3746).anchor(0.5, 0).followX().holds(
      items,
      attributes,
      cost),
    buttons,
    equipmentColumn,
    notice));

extern constexpr Layout Result{tree};

}  // namespace lyo::equip::equip_quality_layer
