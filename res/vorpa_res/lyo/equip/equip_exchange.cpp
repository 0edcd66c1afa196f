// Attribute transfer: two pieces of equipment side by side, whose attributes are exchanged for money. The logic writes
// "text_name" and "attr1" to "attr6" of each piece, and the cost "text_menoy".
#include "layout_model/describe.h"

namespace lyo::equip::equip_exchange {

// Lays out a dialog with two equal pieces side by side, as a constant tree. Head, rows and
// attribute texts are written once and put into both pieces, so a change to them alters both
// sides. Their names therefore occur twice, and a lookup has to start from "panel_equip1" or
// "panel_equip2".
constexpr auto closeButton = button("btn_close", picture::closeButton).tag(571)
  .size(72, 69).at(662.371, 531.8177).nineSlice(15, 11, 42, 47);

constexpr auto head = panel("top_panel").size(250, 90).at(15.0947, 290.379).touch().holds(
  label("text_name", "装备名称", 24).size(99, 28).at(99.4085, 66.2016).anchor(0, 0.5));

constexpr auto row(Name name) {
  return panel(name).size(262, 36).touch().background(picture::rowBackdrop).nineSlice(5, 5, 6, 6);
}

// The steps between rows are uneven, from about 45.6 to 49.6, and each text has its own y. Move a
// row and its text together.
constexpr auto rows = siblings(
  row("Panel_attr1").at(10.5258, 254.7314),
  row("Panel_attr2").at(10.5255, 205.4963),
  row("Panel_attr3").at(10.5255, 159.8788),
  row("Panel_attr4").at(10.5253, 112.8612),
  row("Panel_attr5").at(10.5249, 63.2963),
  row("Panel_attr6").at(10.5245, 15.4965));

// Starts empty, so a row without an attribute shows only its backdrop.
constexpr auto attribute(Name name) { return label(name, "", 20).anchor(0, 0.5); }

// These lie over the rows, but are their siblings and not their children.
constexpr auto attributes = siblings(
  attribute("attr1").at(30.6901, 271.4129),
  attribute("attr2").at(30.4977, 223.365),
  attribute("attr3").at(30.4976, 178.9355),
  attribute("attr4").at(30.4996, 129.6082),
  attribute("attr5").at(30.4994, 80.6056),
  attribute("attr6").at(30.4978, 33.0508));

constexpr auto equipmentPanel(Name name) {
  return panel(name).size(279, 384).touch().background(picture::innerBackdrop).nineSlice(16, 20, 18, 5);
}

// The tags are given by hand in the order of the nodes, and skip some numbers.
constexpr auto leftPiece = equipmentPanel("panel_equip1").tag(572).at(43.9995, 103.2115).holds(
  head.tags(574, 575),
  rows.tags(576, 579, 582, 585, 588, 591),
  attributes.tags(578, 581, 584, 587, 590, 593));

// The panel, its 2 head nodes, 6 rows and 6 texts make 15 nodes, which take the tags 617 to 631.
// The marks between the pieces start at 632, so one more node in a shared group would collide with
// them.
constexpr auto rightPiece = equipmentPanel("panel_equip2").at(363.5221, 102.8872).holds(
  head, rows, attributes).tagsFrom(617);

// The cost starts at 197.5, just past the coin, and grows right; its backdrop ends at about 272.
constexpr auto exchangeAndCost = panel("Panel_9").tag(610).size(400, 80).at(119.7005, 13.1922).touch().holds(
  button("btn_wash", picture::smallYellowButton).tag(611).size(96, 54).at(212.3126, 26.0548)
    .nineSlice(15, 11, 64, 25).title("交换", 24, colour::offWhiteText),  // "exchange"
  image("Image_35", "equip/back_bg.png"_frame).tag(612).size(116, 32).at(214.2472, 67.9795),
  label("text_menoy", "0", 20, {208, 187, 105}).tag(613).size(14, 23).at(197.5242, 66.5153).anchor(0, 0.5),
  image("coin_img", "vorpa_res/icon/money/s3.png"_file).tag(614).size(30, 30).at(176.3481, 67.8997));

constexpr auto title = siblings(
  image("Image_1", picture::titleStrip).tag(615).size(165, 40).at(343.9655, 531.9664).nineSlice(65, 12, 35, 16),
  label("text_title", "属性转移", 20).tag(616).size(84, 23).at(347.7267, 532.6003));

// The pieces leave a gap from 323 to 363.5, and the marks, 18 wide, stand in it. Both use the same
// picture, the second one mirrored.
constexpr auto marksBetweenPieces = siblings(
  image("Image_4", picture::placeholder).tag(632).size(18, 22).at(344.7499, 274.6548),
  image("Image_4_0", picture::placeholder).tag(633).size(18, 22).at(343.8821, 245.4119).flipX());

constexpr auto tree = sizedRoot(960, 640).holds(
  panel("Panel_1").tag(570).size(690, 552).at(480, 320).anchor(0.5, 0.5).followXY().touch()
    .background(picture::dialogBackdrop).nineSlice(51, 37, 294, 210).holds(
    closeButton,
    leftPiece,
    rightPiece,
    exchangeAndCost,
    title,
    marksBetweenPieces));

extern constexpr Layout Result{tree};

}  // namespace lyo::equip::equip_exchange
