// The forge's stage-raise page: a piece before and after it consumes an orange piece of the next stage. The logic
// fills "listview_equip", both item panels and the six attribute rows, and copies "model" into the picker's list.
#include "layout_model/describe.h"

namespace lyo::equip::equip_up_stage_layer {

// The name plate's position is a parameter because the two panels differ slightly, while the name
// itself stays at 102.5, 172.5. The slot is placed by its corner: 53.8 + 90 / 2 is 98.8, close to
// the middle of the 200 wide panel.
constexpr auto itemPanel(Name name, Vec2 namePlate) {
  return panel(name).size(200, 200).touch().background("equip/equip_bg.png"_frame).holds(
    image("Image_29", "equip/name_bg.png"_frame).size(183, 32).at(namePlate),
    label("equip_name", "", 21, colour::offWhiteText).at(102.5335, 172.5117),
    panel("Panel_slot").size(90, 90).at(53.7723, 57.5517));
}

// The arrow belongs to the first panel but lies outside it, at x 248 of 200, which puts it in the
// gap between the panels: 39.8 + 248 is 287.8, and the gap runs from 239.8 to 338.2. Its own tag,
// 1161, follows the eight numbers that the other nodes take from 1153.
constexpr auto beforeAndAfter = siblings(
  itemPanel("Panel_item1", {97.8477, 175.186}).at(39.7964, 315.998).holds(
    image("Image_31", "equip/arrow_3.png"_frame).tag(1161).size(68, 35).at(247.9928, 100.2461)),
  itemPanel("Panel_item2", {97.7348, 173.6224}).at(338.231, 314.9669)).tagsFrom(1153);

// Dark brown marks the key and the current value. With the left anchor, a different width leaves
// the start of the text in place.
constexpr auto textBefore(Name name, std::string_view sample, double width) {
  return label(name, sample, 20, colour::darkBrownText).size(width, 23).anchor(0, 0.5);
}

// Mid brown marks what the raise would give, the result and the gain, in base and legendary rows
// alike.
constexpr auto textAfter(Name name, std::string_view sample, double width) {
  return label(name, sample, 20, colour::midBrownText).size(width, 23).anchor(0, 0.5);
}

// The three icons share one name, so find them through their row. The base rows show them; the
// legendary rows reuse them with hidden added, attack in rows 1 and 4, life in 2 and 5, defence in
// 3 and 6.
constexpr auto attackIcon = image("Image_28", "equip/icon_att.png"_frame).size(24, 24);
constexpr auto lifeIcon = image("Image_28", "equip/icon_lefe.png"_frame).size(24, 24);
constexpr auto defenceIcon = image("Image_28", "equip/icon_protect.png"_frame).size(24, 24);

constexpr auto rowArrow(Name name) { return image(name, "equip/arrow_2.png"_frame).size(40, 22).tint(colour::umber); }

// The three arrows already hold their positions, because each serves a base row and a legendary
// row at the same spot: this one rows 1 and 4. Moving it moves both.
constexpr auto topArrow = rowArrow("Image_10").at(254.4926, 13.7231).opacity(166);
constexpr auto middleArrow = rowArrow("Image_10_0").at(254.5154, 13.7012).opacity(165);
constexpr auto bottomArrow = rowArrow("Image_10_1").at(255.1599, 14.928).opacity(165);

// The base rows number these names, so each arrow can be told apart without its row. It ends where
// the gain begins: 412.25 + 16 / 2 is 420.25, and the gain starts at 420.26.
constexpr auto upArrow(Name name) { return image(name, picture::blueArrowViaFirstSheet).size(16, 18); }

constexpr Picture rowStripe = "common_/bg_5.png"_frame;

// Opacity is set by the rows and not here, as the first uses 37 and the others 38.
constexpr auto baseRow(Name name) {
  return panel(name).size(475, 30).touch().background(rowStripe).nineSlice(25, 25, 2, 2);
}

// The rows step down by 38 to 39, which leaves 8 to 9 between panels 30 high. With eight nodes in
// each, tags counted from 1094 end at 1117, and the order of the children decides which node gets
// which number.
constexpr auto baseRows = siblings(
  baseRow("Panel_attr1").at(39.4062, 231.8958).fillOpacity(37).holds(
    textBefore("text_attr1_key", "攻击", 43).at(45.58, 13.8332),
    textBefore("text_attr1_value", "0", 14).at(140.1355, 13.538),
    textAfter("text_attr1_result", "0", 14).at(301.9343, 12.8199),
    textAfter("text_attr1_add", "0", 14).at(420.2636, 13.9588),
    upArrow("up_arrow_1").at(412.2505, 15.3828),
    attackIcon.at(19.9866, 15.2847),
    topArrow),
  baseRow("Panel_attr2").at(39.4092, 193.5431).fillOpacity(38).holds(
    textBefore("text_attr2_key", "攻击", 43).at(45.5809, 14.8332),
    textBefore("text_attr2_value", "0", 14).at(140.1356, 14.538),
    textAfter("text_attr2_result", "0", 14).at(301.935, 13.8199),
    textAfter("text_attr2_add", "0", 14).at(420.2636, 14.9588),
    upArrow("up_arrow_2").at(412.2509, 16.3828),
    lifeIcon.at(19.9878, 16.2847),
    middleArrow),
  baseRow("Panel_attr3").at(39.4092, 154.5439).fillOpacity(38).holds(
    textBefore("text_attr3_key", "攻击", 43).at(45.5804, 13.8332),
    textBefore("text_attr3_value", "0", 14).at(140.1355, 13.538),
    textAfter("text_attr3_result", "0", 14).at(301.935, 12.82),
    textAfter("text_attr3_add", "0", 14).at(420.2637, 13.9588),
    upArrow("up_arrow_3").at(412.2509, 15.3828),
    bottomArrow,
    defenceIcon.at(19.9873, 15.2847))).tagsFrom(1094);

// It is 3 lower than a base row. Three rows of seven nodes counted from 171 end at 191, and
// "selectBtn" has 192, so one more node here would run into that tag.
constexpr auto legendaryRow(Name name) {
  return panel(name).size(475, 27).touch().background(rowStripe).nineSlice(17, 17, 18, 18);
}

// These are created from the bottom up, and have no up arrows.
constexpr auto legendaryRows = siblings(
  legendaryRow("Panel_attr6").at(42.662, 20.0423).fillOpacity(38).holds(
    textBefore("text_attr6_key", "攻击", 43).at(37.194, 13.8335),
    textBefore("text_attr6_value", "+100", 44).at(132.03, 13.538),
    textAfter("text_attr6_result", "+100", 44).at(299.08, 11.05),
    textAfter("text_attr6_add", "+100", 44).at(408.23, 11.05),
    bottomArrow,
    defenceIcon.at(14.87, 14.3151).hidden()),
  legendaryRow("Panel_attr5").at(42.6613, 56.0238).fillOpacity(38).holds(
    textBefore("text_attr5_key", "攻击", 43).at(37.4849, 12.1345),
    textBefore("text_attr5_value", "+100", 44).at(132.03, 12.2801),
    textAfter("text_attr5_result", "+100", 44).at(299.08, 11.05),
    textAfter("text_attr5_add", "+100", 44).at(408.23, 11.05),
    lifeIcon.at(14.87, 13.2004).hidden(),
    middleArrow),
  legendaryRow("Panel_attr4").at(42.6613, 90.4141).fillOpacity(37).holds(
    textBefore("text_attr4_key", "攻击", 43).at(37.9003, 10.3134),
    textBefore("text_attr4_value", "+100", 44).at(132.03, 10.0142),
    textAfter("text_attr4_result", "+100", 44).at(299.08, 11.05),
    textAfter("text_attr4_add", "+100", 44).at(408.23, 11.05),
    attackIcon.at(14.87, 11.7649).hidden(),
    topArrow)).tagsFrom(171);

// Turned upright, the bar is 333 high and passes the 300 high panel by roughly 15 to 18 at either
// end.
constexpr auto sideBar(Name name) { return image(name, picture::headerBar).size(333, 52).nineSlice(143, 17, 148, 18); }

// The two headings read "base attributes" and "legendary attributes".
constexpr auto attributes = panel("panel_attr").tag(1088)
  .size(552, 300).at(8.5865, 68.941).touch().background("equip/bg_attr.png"_frame).nineSlice(13, 19, 16, 150).holds(
  sideBar("Image_8_0").tag(1089).at(548.8889, 151.3472).rotate(90),
  sideBar("Image_8").tag(1090).at(8.4239, 150.5811).rotate(-90),
  label("strong_add_text", "基础属性", 20, colour::darkBrownText).tag(1091).size(83, 23).at(282.57, 277.2795),
  baseRows,
  legendaryRows,
  image("Image_20", picture::splitLine).tag(169).size(520, 2).at(278.8775, 147.7622),
  label("strong_add_text_0", "传奇属性", 20, colour::midBrownText).tag(170).size(83, 23).at(282.57, 132.737));

// The raise takes an orange piece of the next stage for the same slot, and inherits its legendary attributes.
constexpr std::string_view rules = "消耗下一阶同部位橙色装备可升阶\n升阶将继承所消耗橙装的传奇属性";

// The panel and its three empty labels lie right of the canvas; negative positions bring the rest back onto the page.
constexpr auto costPanel = panel("Panel_cost").tag(1162).size(350, 150).at(697.3201, 44.3141).holds(
  label("strong_add_text_0", "消耗装备", 20, colour::darkBrownText).tag(1170)  // "equipment consumed"
    .size(83, 23).at(-648.7991, -20.9063),
  image("slotBg", "equip/gem_rect_normal.png"_frame).tag(1171).size(80, 80).at(-559.8297, -17.9394),
  button("selectBtn", "equip/icon_add.png"_frame).tag(192).size(60, 60).at(-560.171, -17.5756).nineSlice(7, 4, 46, 52),
  label("text_cost_name", "", 16, colour::deepValueBlue).tag(1173).at(204.0832, 90.7636),
  label("text_has_num", "", 16, colour::umber).tag(1176).at(205.636, 67.5164).anchor(1, 0.5),
  label("text_cost_num", "", 16).tag(1177).at(203.6941, 67.8468).anchor(0, 0.5),
  label("strong_add_text_0_0", rules, 16, colour::darkBrownText).tag(198).size(243, 36).at(-371.2039, -18.808));

constexpr auto raiseButton = button("btn_uplevel", picture::blueButton).tag(470)
  .size(137, 57).at(963.2261, 84.7175).nineSlice(15, 11, 107, 35).title("升阶", 24, colour::offWhiteText);

// The list is wider than its panel: it runs from 58 to 386 where the panel ends at 250. Clipping
// the panel would cut the list, and moving it right by more than about 37 would bring it under
// "Panel_right".
constexpr auto equipmentColumn = panel("Panel_left").tag(1148).size(250, 500).at(22.4556, 53.1859).touch().holds(
  verticalList("listview_equip").tag(1149)
    .size(328, 488).at(58.3628, 15.8514).background(picture::innerBackdrop).nineSlice(25, 14, 1, 16).itemMargin(2));

// "This piece's quality can go no higher: raise its stage first."
constexpr auto qualityCapNotice = panel("Panel_tips").tag(1180).size(600, 100).at(443.4623, 283.5798).hidden().touch()
  .background("equip/tips_bg.png"_frame).nineSlice(29, 23, 28, 25).holds(
  label("Text_35", "         当前装备不能继续升品\n请先升阶到下一阶装备才能继续升品", 22, colour::creamText).tag(1181)
    .size(354, 50).at(305.8883, 52.0459));

// Offers the pieces that can be consumed. It starts shown, and takes every touch until the logic hides it.
constexpr auto picker = panel("selectItemPanel").tag(193).size(1136, 640).followSize().touch().holds(
  horizontalList("listView").tag(194).size(282, 110).at(543.629, 134.6452));

// This stays an empty panel of 272 by 90, so a copy has no content until something is put into it.
constexpr auto pickerRowTemplate = panel("model").tag(197).size(272, 90).at(1588.992, 274.8449).touch();

// The notice goes last in "Panel_1" to lie over the page when shown, and the picker comes after
// the whole of "Panel_1", so it covers the notice too. Some names repeat, such as "equip_name" in
// both item panels and "strong_add_text_0" in "panel_attr" and "Panel_cost", so look them up
// through their parent.
constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("Panel_1").tag(1078).size(1136, 640).followWidth().nineSlice(-218, -211, 495, 422).holds(
    panel("Panel_right").tag(1086).size(600, 540).at(745.5568, 57.3746).anchor(0.5, 0).followX().holds(
      beforeAndAfter,
      attributes,
      costPanel),
    raiseButton,
    equipmentColumn,
    qualityCapNotice),
  picker,
  pickerRowTemplate);

extern constexpr Layout Result{tree};

}  // namespace lyo::equip::equip_up_stage_layer
