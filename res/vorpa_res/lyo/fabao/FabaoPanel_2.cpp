// The formation page of the magic treasure window, hidden until the logic shows "Panel". The logic writes "fzName",
// "fazhenfightValue" and "usingFabaoNum", and fills "zhenfaPropList" with FazhenPropModel rows.
#include "layout_model/describe.h"

namespace lyo::fabao::FabaoPanel_2 {

// Lays out a hidden page with the formation's bonuses and fighting power on the left, and the
// formation picture with its count line on the right. Small helpers give the repeated plates and
// arcs their picture and size, and the place is added where each one is used. The parts meet in
// tree, whose list runs from back to front, so the count line must stay after formationArt, which
// reaches down to about y 26.
constexpr auto sectionPlate(Name name) {
  return image(name, picture::sectionPlate).size(244, 36).nineSlice(43, 9, 81, 7);
}

// The list is 320 wide inside a panel of 270 and starts 5.6 to the left of it, so it reaches about
// 44 past the panel's right edge.
constexpr auto bonusColumn = panel("Panel_17").size(330, 525).at(38.1805, 34.7121).touch().holds(
  sectionPlate("zhenfaNameBg1").at(116.5544, 490.9445).holds(
    label("fzName", "初级聚灵阵", 20, colour::creamText).at(69.5053, 17.2093)),
  sectionPlate("zhenfaNameBg2").at(114.1511, 393.4963).holds(
    label("zhenfaName", "阵法属性加成", 20, colour::creamText).at(79.7393, 17.7925)),  // "formation bonuses"
  panel("zhenfaPropPanel").size(270, 276).at(5.6066, 82.6711).touch().holds(
    verticalList("zhenfaPropList").size(320, 276).at(-5.5791, 0)),
  button("extendBtn", picture::pinkButton)
    .size(137, 57).at(136.7067, 34.9876).nineSlice(15, 11, 107, 35).title("扩阵", 22),
  label("fazhenfightValue", "35555441", 22, colour::gainGreen).at(98.4643, 442.3737).anchor(0, 0.5),
  label("fazhenfightValue_0", "战斗力:", 22, colour::charcoalText).at(12.1326, 442.9931).anchor(0, 0.5));

// Both arcs lie on the rim of the circle, whose radius is 204, though they hang in two different
// nodes that share a centre. Image_27 is (202.5, 39.1) from that centre, a distance of 206, and
// its angles of about 78.5 match the 79 degrees it sits clockwise from the top. Moving an arc
// therefore means changing its angles too.
constexpr auto rimArc(Name name) { return image(name, "fabao/fazhen_half_circle.png"_frame).size(184, 72).hidden(); }

constexpr auto formationArt = image("zhenfaItemBg", "vorpa_res/ui/jpg/fabao/fazhen_bg.jpg"_file)
  .size(685, 536).at(704.0837, 294.2199).opacity(175).holds(
  panel("circleBg").size(430, 500).at(343.53, 288.27).anchor(0.5, 0.5).touch().holds(
    rimArc("Image_27_0").at(396.6616, 345.3084).skew(61.4969, 61.5008)),
  image("zhenfaCircle", "fabao/fazhen_circle.png"_frame).size(408, 408).at(343.5272, 288.2736).holds(
    rimArc("Image_27").at(406.5196, 243.0597).skew(78.4998, 78.498)));

// One line: "magic treasures deployed now: 2 (at most 3)".
constexpr auto deployedCount = siblings(
  label("Text_38", "当前上阵法宝:", 22, colour::charcoalText).at(636.3804, 49.3916),
  image("Image_74", "fabao/smoke.png"_frame).size(416, 30).at(696.5408, 42.0221),
  label("usingFabaoNum", "2", 22, colour::charcoalText).at(726.5057, 49.3044),
  label("usingLimitNum", "（最多3个）", 22, colour::charcoalText).at(787.2817, 49.7532));

constexpr auto tree = sizedRoot(1090, 600).holds(
  panel("Panel").size(1090, 600).at(-0.4, 1.7).hidden().holds(
    bonusColumn,
    formationArt,
    deployedCount,
    image("battleTxt", "common_/black_alpha.png"_frame).size(128, 38).at(708.0856, 421.5701).holds(
      label("Text_7", "出战法宝", 20, colour::creamText).at(62.7147, 19.4841)),  // "sent to battle"
    image("Image_75", picture::splitLine).size(310, 2).at(194.3332, 111.8106),
    image("Image_76", "common_/bg_v_split.png"_frame).size(2, 536).at(360.7057, 295.469)));

extern constexpr Layout Result{tree};

}  // namespace lyo::fabao::FabaoPanel_2
