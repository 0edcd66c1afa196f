// Raises one of a magic treasure's three potentials with one or ten washing pills. The frame is larger than the root.
// The slots of repeated names hold the last row's nodes and the second tick; the logic reaches the rest by parent.
#include "layout_model/describe.h"

namespace lyo::fabao::FabaoUpgradeWin {

// Describes a dialog as one touchable panel that holds the magic treasure and its fighting power,
// the washing pills with a choice of amount, and the rows of potentials. The ticks and the
// selection frames of the rows are separate images with no link between them here, so the logic
// has to keep one amount and one potential marked. The button at the bottom then acts on that
// pair.
constexpr Picture slotFrame = "fabao/equip_bg.png"_frame;

// The quality flag is placed by its lower left corner and drawn at 0.7, so its 36 by 64 become
// about 25 by 45 and fill the upper left corner of the slot, from y 28.7 to 73.5.
constexpr auto treasure = siblings(
  image("itemBg", slotFrame).tag(175).size(74, 74).at(56.4482, 497.7082).holds(
    image("itemIcon", picture::sampleSkillIcon).tag(176).size(70, 70).at(36.598, 37.5989),
    image("Image_1", "mainpanel/level_bg.png"_frame).tag(234).size(40, 38).at(7.6618, 62.6644).hidden(),
    image("qualityIcon", "vorpa_res/ui/fabao/flag_1.png"_file).tag(177)
      .size(36, 64).at(-0.5223, 28.6647).anchor(0, 0).scale(0.7)),
  label("fabaoName", "法宝名", 22).tag(174).size(68, 25).at(102.985, 519.0715).anchor(0, 0.5));

constexpr auto washingPills = image("xiliandanbg", slotFrame).size(74, 74).at(63.2872, 151.2451).holds(
  image("xiliandan", "fabao/fabao_xiandan.png"_frame).size(69, 65).at(36.4275, 36.4277),
  label("curTotalNum", "1/8", 20, colour::creamText).size(28, 23).at(67.8411, 3.3198).anchor(1, 0)).tagsFrom(178);

// Two plain images that take no touch. An amount is chosen while its "selectImage" shows, and both start shown.
constexpr auto tickBox(Name name, Vec2 tick) {
  // The tick is larger than its box and set off centre: with its middle at 15.7 it spans 0.7 to
  // 30.7 across a box of 28.
  return image(name, picture::checkBox).size(28, 28).holds(
    image("selectImage", picture::tick).size(30, 30).at(tick));
}

constexpr auto amountChoice = siblings(
  tickBox("unselectImageOne", {15.7437, 17.0542}).tags(201, 202).at(126.6918, 146.2273),
  label("Text_9", "使用1个", 22, colour::charcoalText).tag(205).size(77, 25).at(186.9684, 143.6572),
  tickBox("unselectImageTen", {15.4929, 16.3045}).tags(203, 204).at(271.0592, 145.0046),
  label("Text_9_0", "使用10个", 22, colour::charcoalText).tag(206).size(89, 25).at(332.1688, 142.9796));

constexpr auto fightingPower = siblings(
  label("fightValue", "2854", 20, colour::deepValueBlue).tag(1651).size(47, 23).at(177.8644, 482.052).anchor(0, 0.5),
  label("fighttxt", "战斗力:", 18, colour::deepValueBlue).tag(1610).size(61, 21).at(107.9059, 483.2029).anchor(0, 0.5));

// The current figure ends at x 150 and the total starts at 156, so both grow away from the slash
// between them. The selection frame has a tag of its own, 2293 to 2295 for rows 1 to 3, outside
// the run that starts at 1627.
constexpr auto potentialRow(int number, double barX) {
  return panel(numbered("prop_panel_", number)).size(352, 65).touch()
    .background(picture::itemRowBackdrop).nineSlice(42, 28, 334, 33).holds(
    label("propText", "攻击", 20, colour::charcoalText).size(43, 23).at(31.8897, 42.417),
    label("propQuality", "（完美）", 16).size(60, 18).at(28.6983, 19.6),
    image("loadingbg", "common_/slider_bg.png"_frame).size(280, 26).at(205.6525, 32.8444).nineSlice(3, 7, 18, 12),
    progressBar("loadingBar", picture::sliderBar).size(280, 20).at(barX, 33.8428).percent(80),
    label("split", "/", 22, colour::creamText).size(12, 25).at(151.9879, 30.308),
    label("perCurNum", "100", 22, colour::creamText).size(35, 25).at(150.0505, 30.7162).anchor(1, 0.5),
    label("perTotalNum", "100", 22, colour::creamText).size(35, 25).at(155.9023, 30.8676).anchor(0, 0.5),
    image("selectProp", "equip/rect_select.png"_frame).tag(2292 + number).size(355, 67).at(174.11, 34.06).hidden());
}

// Without the selection frames the rows have 3 times 8 nodes, and 1627 plus 24 is 1651, the tag of
// "fightValue", so there is no spare number for another node in a row.
constexpr auto potentials = siblings(
  potentialRow(1, 205.6526).at(23.3725, 341.6646),
  potentialRow(2, 205.6524).at(23.7549, 275.0874),
  potentialRow(3, 205.6526).at(24.0096, 206.5072)).tagsFrom(1627);

// The panel starts at the root's corner and is 72 wider and 25 higher than the root. Centring by
// the root's size would thus leave the frame 36 too far right and 12.5 too high. The close button
// reaches still further out, to about (428, 605).
constexpr auto tree = sizedRoot(332, 559).slotted().holds(
  panel("Panel_1").tag(172).size(404, 584).touch()
    .background(picture::dialogBackdrop).nineSlice(42, 32, 312, 220).holds(
    image("Image_2", picture::innerBackdrop).tag(173).size(370, 350).at(198.5864, 273.8981).nineSlice(25, 16, 1, 12),
    treasure,
    washingPills,
    amountChoice,
    label("Text_11", "提示: 请选择要提升的潜能", 18, {196, 28, 28}).tag(207)  // "choose the potential to raise"
      .size(211, 21).at(130.0364, 425.8805),
    button("upGradeBtn", picture::pinkButton).tag(209)
      .size(137, 57).at(202.0698, 50.8113).nineSlice(15, 11, 107, 35).title("提升", 22),
    fightingPower,
    potentials,
    button("closeBtn", picture::closeButton).tag(210).size(72, 69).at(391.9452, 570.0785).nineSlice(15, 11, 42, 47)));

extern constexpr Layout Result{tree};

}  // namespace lyo::fabao::FabaoUpgradeWin
