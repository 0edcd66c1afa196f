// The washing comparison: a magic treasure's potentials, skills and fighting power before ("skill_1") and after
// ("skill_2") a washing, each with a button to keep it. The sides repeat their names, so look up from the side.
#include "layout_model/describe.h"

namespace lyo::fabao::FabaoXilianWin {

// Sets two views of the same magic treasure above each other, before the washing on top and after
// it below, next to a picture of the treasure. Both sides come from the same helpers, which take
// only what differs: a table of row positions, a few offsets and the captions. The lower side
// alone also shows how far each potential moved. A change in a helper or in skillSlots therefore
// reaches both sides, while a change in a table reaches one.
constexpr auto frame = siblings(
  button("closeBtn", picture::closeButton).tag(1267).size(72, 69).at(859.3201, 561.2265).nineSlice(15, 11, 42, 47),
  panel("Panel_14").tag(1845).size(838, 500).at(13.8158, 18.8284).hidden().touch()
    .background(picture::translucentBackdrop).nineSlice(42, 42, 46, 46),
  image("Image_18", picture::titleStrip).tag(1844).size(165, 40).at(430.2118, 553.31).holds(
    label("title", " 洗练对比", 22).tag(1228).size(97, 25).at(82.5, 22).followX()));

// The picture of the treasure starts hidden over its background, while the name plate and the
// quality mark start shown.
constexpr auto treasure = siblings(
  image("fabaoBg", "vorpa_res/ui/jpg/fabao/fabaodisplay_2.jpg"_file).tag(1231).size(400, 530).at(205.2813, 273.3816),
  image("displayImage", "fabao/card_fabao_5.png"_frame).tag(1234).size(81, 153).at(202.9081, 306.5191).hidden(),
  image("Image_3", "fabao/fabao_name_bg.png"_frame).tag(1232).size(182, 36).at(206.8985, 492.3972).holds(
    label("fabaoName", "法宝名", 22).tag(1233).size(69, 25).at(92.7535, 17.6369)),
  image("quality", "common_/fabao_icon/c.png"_frame).tag(1281).size(18, 20).at(50.4653, 491.5157));

// Showing a slot shows its icon; the level label has to be shown separately.
constexpr auto skillSlot(Name name, Vec2 icon, Vec2 level) {
  // The scale covers the children too, so the icon of 70 is drawn at 56, and the offsets passed in
  // are in the unscaled units of the 74 by 74 frame.
  return image(name, "fabao/equip_bg.png"_frame).size(74, 74).scale(0.8).hidden().holds(
    sprite("addSkillImage", picture::sampleSkillIcon).size(70, 70).at(icon),
    label("skillLevel", "初", 20).size(22, 23).at(level).hidden());
}

// Numbered from 2, in two rows of two: 2 and 3 above, 4 and 5 below.
constexpr auto skillSlots = siblings(
  skillSlot("addSkillBg_2", {36.9855, 37.2542}, {10.995, 58.8703}).at(341.6908, 172.9628),
  skillSlot("addSkillBg_3", {36.985, 37.2542}, {11, 58.87}).at(415.0446, 172.1058),
  skillSlot("addSkillBg_4", {36.6584, 37.0472}, {11, 58.87}).at(341.3745, 101.0183),
  skillSlot("addSkillBg_5", {36.7956, 36.711}, {11, 58.87}).at(414.0491, 101.3684));

// Where a potential's row stands, and where its parts stand in it.
struct Potential {
  Name name;
  // The first is the lower edge of the row in its panel, the second the middle of the caption
  // measured from that edge. The matching x values are the same for all rows and stand in
  // potentialRow.
  double y, textY;
  Vec2 quality, track, bar;
  // The slash is placed by its centre, the current figure by its right edge and the total by its
  // left edge. In the first row after the washing these are 195.4, 192.3 and 197.9, so the figures
  // grow outwards.
  Vec2 slash, current, total;
};

constexpr Potential potentialsAfter[] = {
  {"prop_panel_1", 176.1009, 26.3749, {77.854, 26.814}, {200.1151, 28.2504}, {200.2301, 29.4658},
    {195.3976, 28.6251}, {192.3311, 27.9704}, {197.8845, 28.7087}},
  {"prop_panel_2", 122.9722, 28.0837, {78.0453, 28.4731}, {200.3579, 28.3265}, {200.4724, 29.5417},
    {195.1113, 27.7932}, {192.0446, 27.1386}, {197.598, 27.8764}},
  {"prop_panel_3", 72.0253, 25.7114, {76.8188, 26.3225}, {199.3671, 26.0546}, {199.483, 27.2697},
    {194.9629, 24.9772}, {191.897, 24.3226}, {197.4502, 25.0606}}};

// The rows, qualities, tracks and bars stand as in the other table. Only the figures with their
// slash differ visibly, by less than two units, so a row moved here has to be moved there too if
// the sides are to match.
constexpr Potential potentialsBefore[] = {
  {"prop_panel_1", 176.1009, 26.375, {77.854, 26.814}, {200.1151, 28.2504}, {200.2301, 29.4658},
    {193.9182, 27.8972}, {190.8519, 27.2425}, {196.4056, 27.9808}},
  {"prop_panel_2", 122.9722, 28.0836, {78.0453, 28.4731}, {200.3579, 28.3265}, {200.4724, 29.5417},
    {193.2213, 28.2171}, {190.1548, 27.5625}, {195.708, 28.3002}},
  {"prop_panel_3", 72.0253, 25.7114, {76.8188, 26.3225}, {199.3671, 26.0546}, {199.483, 27.2697},
    {193.547, 24.9784}, {190.4806, 24.3239}, {196.0334, 25.0613}}};

// The bar and the two figures are independent nodes, and nothing here derives the percentage from
// the numbers, so the logic has to set all three together.
constexpr auto potentialRow(const Potential& row) {
  return panel(row.name).size(306, 53).at(67.26, row.y).touch().holds(
    label("propText", "攻击", 20, colour::charcoalText).size(43, 23).at(24.05, row.textY),
    label("propQuality", "（完美）", 16).size(60, 18).at(row.quality),
    image("loadingbg", "common_/slider_bg.png"_frame).size(172, 25).at(row.track).nineSlice(3, 7, 18, 12),
    progressBar("loadingBar", picture::sliderBar).size(170, 20).at(row.bar).percent(80),
    label("split", "/", 20, colour::creamText).size(11, 23).at(row.slash),
    label("perCurNum", "100", 20, colour::creamText).size(32, 23).at(row.current).anchor(1, 0.5),
    label("perTotalNum", "100", 20, colour::creamText).size(32, 23).at(row.total).anchor(0, 0.5));
}

// Taking the array by reference keeps its length in the type, so a table with more or fewer than
// three rows does not compile. The plate and the heading for the skills start hidden.
constexpr auto potentialPanel(const Potential (&rows)[3]) {
  return panel("propPanel").size(385, 300).at(-68.6365, -16.885).touch().holds(
    image("Image_20", "fabao/name_bg.png"_frame).size(300, 35).at(191.0037, 131.0697).hidden().nineSlice(3, 6, 127, 16),
    label("fabaotxt", "法宝技能", 20).size(83, 23).at(192.5955, 132.7691).hidden(),
    each(rows, potentialRow));
}

constexpr auto powerPlate(Vec2 word, Vec2 value) {
  return panel("fightPanel").size(294, 52).touch()
    .background(picture::powerBanner).nineSlice(42, 17, 240, 10).holds(
    image("Image_2", "common_/zhanli.png"_frame).size(72, 44).at(word),
    label("fightValue", "88888", 24, colour::chestnutText).size(67, 28).at(value).anchor(0, 0.5));
}

constexpr auto keepButton(Name name, std::string_view caption) {
  return button(name, picture::pinkButton)
    .size(137, 57).at(377.4606, 35.9739).nineSlice(15, 11, 107, 35).title(caption, 22);
}

// Starts shown on both sides, so the logic has to hide it separately on each side where it does
// not apply.
constexpr auto rareMark = image("zhenpinImage", "fabao/zhenpin.png"_frame).size(62, 64).at(378.2247, 231.2494);

constexpr auto sideTitle(std::string_view text) {
  return image("Image_17", picture::sectionPlate).size(244, 36).at(121.9519, 234.8922).holds(
    label("Text_28", text, 22, colour::creamText).size(69, 25).at(61.233, 16.4628));
}

// How far the washing moved one potential.
constexpr auto change(int row, Vec2 arrow, Vec2 value) {
  // The arrow begins as the downward one, whichever way the potential moved.
  return siblings(
    image(numbered("value_image_", row), "common_/down_arrow.png"_frame).size(16, 18).at(arrow),
    label(numbered("value_", row), "1000", 20).size(43, 23).at(value).anchor(0, 0.5));
}

// These belong to the side and not to the rows, so they match only by height. Row 1 has its
// caption at -16.9 + 176.1 + 26.4 = 185.6, and its arrow is at 188.4, centred on the row's right
// edge at 304.6. Moving a row means moving its change as well.
constexpr auto changes = siblings(
  change(1, {304.5797, 188.3775}, {322.3861, 188.1472}),
  change(2, {304.8908, 133.1632}, {322.6973, 132.9327}),
  change(3, {304.3945, 81.9859}, {322.201, 81.7551})).tagsFrom(902);

constexpr auto afterWashing = panel("skill_2").size(500, 255).at(406.1588, 9.4697).touch().holds(
  skillSlots,
  potentialPanel(potentialsAfter),
  powerPlate({68.8789, 23.9443}, {142.0278, 23.0621}).at(0.9999, 8.5917),
  keepButton("afterBtn", "保留洗练后"),
  rareMark,
  sideTitle("洗练后"),
  changes).tagsFrom(936);

// Each side has 47 nodes, not counting the changes, which is exactly the distance from 936 to 983.
// A further node in a shared helper would leave no spare number between the two runs of tags.
constexpr auto beforeWashing = panel("skill_1").size(500, 255).at(407.3037, 278.209).touch().holds(
  skillSlots,
  potentialPanel(potentialsBefore),
  powerPlate({68.8787, 25.3928}, {143.0276, 21.1487}).at(0.9999, 10.4189),
  keepButton("beforeBtn", "保留洗练前"),
  rareMark,
  sideTitle("洗练前")).tagsFrom(983);

// "Panel_1" takes touches over the full root, so taps beside the smaller "contentPanel" land on it
// as well.
constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("Panel_1").tag(1226).size(1136, 640).touch().holds(
    panel("contentPanel").tag(1227).size(868, 574).at(132.3551, 27.0982).touch()
      .background(picture::dialogBackdrop).nineSlice(42, 34, 312, 216).holds(
      frame,
      treasure,
      afterWashing,
      beforeWashing)));

// A constant at namespace scope is private to its source file by default; extern makes this one
// reachable from others, while tree and the helpers stay local.
extern constexpr Layout Result{tree};

}  // namespace lyo::fabao::FabaoXilianWin
