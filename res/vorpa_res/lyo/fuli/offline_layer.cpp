// The welfare window's report of offline idle play: time idled, levels, experience and items gained, and time left.
// The logic writes the times, the levels and each row's "Text_exp", fills "ListView_1" and sets the check box.
#include "layout_model/describe.h"

namespace lyo::fuli::offline_layer {

// Marks the results, namely the new level and the experience amounts, against the slate captions.
constexpr Colour gainOrange{255, 150, 37};

constexpr auto slateLabel(Name name, std::string_view text) { return label(name, text, 18, colour::slateText); }

// Placed by the lower left corner, so the sections stack upwards. Items end at 61 + 122 = 183 and
// experience starts at 190.1127; that ends at about 310.1 and levels start at 314.0745. A taller
// section means raising each one above it.
constexpr auto section(Name name, double height, double y) {
  return image(name, "welfare/welfare_offline_2.png"_frame)
    .size(625, height).at(102.7749, y).anchor(0, 0).nineSlice(40, 40, 42, 42);
}

// The bracket is part of the frame's name.
constexpr auto headingStrip(Name name) { return image(name, "welfare/welfare_offline_3).png"_frame).size(188, 30); }

// The text is upright only because a line break follows each character but the last; the label
// itself is not turned.
constexpr auto title = sprite("title_bg_1", "welfare/welfare_offline_1.png"_frame).tag(3)
  .size(40, 194).at(62.496, 372.351).followXY().holds(
  label("Text_1", "离\n线\n挂\n机\n结\n算", 22, colour::slateText).tag(4).size(25, 150).at(20, 82.0814).followXY());

// The strip comes before the caption so that it lies behind the words. "Text_time" starts at
// 116.6248, just after the caption's end at 59.625 + 49.5, or about 109.1, and grows to the right.
constexpr auto timeIdled = section("Image_4", 70, 393.265).tag(576).holds(
  headingStrip("Image_5").tag(577).at(95.3891, 51.0619),
  slateLabel("Text_1_0", "已挂机时间：").tag(5).size(99, 21).at(59.625, 47.334).followXY(),
  slateLabel("Text_time", "12时1分").tag(6).size(61, 21).at(116.6248, 46.336).anchor(0, 0.5).followXY(),
  label("Text_1_0_0", "（ 单次挂机时间上限为12小时 ）", 16, colour::slateText).tag(33)  // "12 hours at a time at most"
    .size(227, 18).at(114.125, 21.084).followXY());

constexpr auto levelChange = section("Image_6", 72, 314.0745).tag(578).holds(
  headingStrip("Image_7").tag(579).at(95.3891, 55.6151),
  slateLabel("Text_2", "等级变化").tag(9).size(75, 21).at(47.625, 53.3664).followXY(),
  slateLabel("Text_lv1", "Lv.110").tag(11).size(45, 21).at(33.4375, 16.8336).followXY(),
  label("Text_lv2", "201级", 18, gainOrange).tag(12).size(47, 21).at(189.9375, 16.8336).followXY(),
  sprite("to_4", "fuli/to.png"_frame).tag(13).size(37, 18).at(109.1875, 16.8336).followXY());

// As wide as a section, so positions in a row match those in the section. The three rows stand
// about 28 apart, which leaves 8 between rows 20 high.
constexpr auto row(Name name, double y) { return panel(name).size(625, 20).at(0, y).touch(); }

// The name is the same in all three rows, so it identifies a value only within its own row. Find
// the row's panel first, then this label.
constexpr auto rowValue(std::string_view sample) {
  return label("Text_exp", sample, 16, gainOrange).anchor(0, 0.5).followXY();
}

constexpr auto rowCaption(Name name, std::string_view text) {
  return label(name, text, 16, colour::slateText).anchor(0, 0.5).followXY();
}

// The rows: gained by the character, stored in experience jade, and the number of jades filled.
constexpr auto experienceGained = section("Image_8", 120, 190.1127).tag(580).holds(
  headingStrip("Image_9").tag(584).at(95.3891, 103.3842),
  slateLabel("Text_2_0", "获得经验").tag(14).size(75, 21).at(47.625, 100.6659).followX(),
  row("panel_exp_1", 63.1988).tag(581).holds(
    rowValue("999999999").tag(16).size(83, 18).at(181.9375, 10.12),
    rowCaption("Text_str", "角色获得经验：").tag(38).size(105, 18).at(10.9375, 10.12)),
  row("Panel_exp_2", 35.0004).tag(582).holds(
    rowValue("999999999").tag(35).size(83, 18).at(181.9375, 9.044),
    rowCaption("Text_str_0", "经验玉存储经验：").tag(39).size(121, 18).at(10.9375, 9.044)),
  row("Panel_exp_3", 6.9998).tag(583).holds(
    rowValue("5").tag(37).size(11, 18).at(181.9375, 9.632),
    rowCaption("Text_str_0_0", "已存满经验玉数量：").tag(40).size(137, 18).at(10.9375, 9.632)));

// The list takes 4 to 94 of the height of 122, and the heading fills the rest. Taller icons need a
// taller section, and with it new places for the sections above.
constexpr auto itemsGained = section("Image_11", 122, 61).tag(585).holds(
  headingStrip("Image_12").tag(586).at(95.3892, 106.1622),
  slateLabel("Text_2_0_0", "获得物品").tag(21).size(75, 21).at(48.75, 102.455).followX(),
  horizontalList("ListView_1").tag(32).size(625, 90).at(0, 4.0016).followXY());

// The time may grow by about 11 before it meets "Button_add": it ends at 127.7173 + 111, or about
// 238.7, and the button starts at 269.1681 - 19.5, or about 249.7. The check box starts out ticked
// until the logic sets it.
constexpr auto timeLeft = panel("Panel_5").tag(587).size(625, 60).at(103, 0).touch().holds(
  slateLabel("Text_2_0_0_0", "剩余挂机时间：").tag(25).size(117, 21).at(70.625, 24.7762).followX(),
  label("Text_lefttime", "1天20小时5分", 18, colour::valueBlue).tag(27)
    .size(111, 21).at(127.7173, 24.7762).anchor(0, 0.5),
  button("Button_add", picture::plusButton).tag(28).size(39, 39).at(269.1681, 29.2171).nineSlice(15, 11, 9, 17),
  slateLabel("Text_lefttime_0", "开启离线挂机").tag(29)  // "turn on offline idle"
    .size(111, 21).at(499.5621, 24.3102).anchor(0, 0.5),
  checkBox("CheckBox_1", picture::checkBox, picture::tick).tag(30)
    .size(37, 37).at(470.4479, 28.3062).selected().noSelectedPicture().noDisabledPictures());

// The panel starts at 227.8816, just right of the welfare window's menu, which ends at 67.573 +
// 155, or about 222.6. "Image_10" comes first because it is the background for everything after
// it.
constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("Panel_1").tag(158).size(840, 510).at(227.8816, 50.6722).followX().touch().holds(
    image("Image_10", "vorpa_res/ui/jpg/welfare/welfare_offline_01.png"_file).tag(314).size(832, 490).anchor(0, 0),
    title,
    timeIdled,
    levelChange,
    experienceGained,
    itemsGained,
    timeLeft));

extern constexpr Layout Result{tree};

}  // namespace lyo::fuli::offline_layer
