// The experience potions on offer during a dungeon run. The logic adds a copy of "item" to "listView" for each.
#include "layout_model/describe.h"

namespace lyo::fuben::FubenYaoshuiWin {

constexpr auto dialog = panel("Panel_1").tag(504).size(1136, 640).at(0, 1.9546).touch().fillOpacity(61).holds(
  image("Image_bg", picture::dialogBackdrop).tag(505)
    .size(570, 316).at(566.7925, 320.7726).touch().nineSlice(163, 104, 70, 76),
  button("Button_closewin", picture::closeButton).tag(512).size(72, 69).at(828.56, 458.1752).nineSlice(15, 11, 42, 47),
  label("Text_2_0_1_0_1", "使用经验药水升级经验翻倍", 20, colour::slateText).tag(515)  // "potions double experience"
    .size(243, 23).at(567.4413, 441.5688).alignCentre(),
  verticalList("listView").tag(542).size(465, 235).at(332.9022, 189.0012).gravity(Gravity::centreX).itemMargin(3));

// The price "moneyText" and the owned count "haveNumText" share one place; the logic shows one of them.
constexpr auto rowTemplate = panel("item").tag(543).size(458, 95).at(0.6588, 0).hidden().touch().holds(
  image("bg", picture::itemRowBackdrop).tag(544).size(458, 95).at(229.5832, 45.7656).nineSlice(47, 31, 325, 26),
  label("Text_2_0_1_0_1_0", "经验提升", 20, colour::valueBlue).tag(545)  // "experience boost"
    .size(83, 23).at(163.0063, 45.7455).alignCentre(),
  label("upPercentText", "100%", 20, colour::gainGreen).tag(546).size(46, 23).at(231.2906, 46.1406).alignCentre(),
  image("bg_0", picture::blueArrow).tag(547).size(16, 18).at(268.4928, 47.437),
  button("buyBtn", picture::smallYellowButton).tag(548)
    .size(123.9268, 47).at(370.9122, 29.1459).nineSlice(45, 22, 6, 2).title("购买", 20, colour::plumCaption),
  label("moneyText", "售价：50", 20, colour::valueBlue).tag(550).size(85, 23).at(354.6872, 63.7704),
  image("moneyPic", picture::ingot).tag(551).size(32, 32).at(417.0898, 65.7279),
  label("isUsingText", "（使用中）", 20, colour::gainGreen).tag(48)
    .size(95, 23).at(194.7866, 21.498).hidden().alignCentre(),
  label("haveNumText", "拥有：0", 20, colour::valueBlue).tag(309)
    .size(74, 23).at(311.7665, 53.3648).anchor(0, 0).hidden());

constexpr auto tree = sizedRoot(1136, 640).holds(dialog, rowTemplate);

extern constexpr Layout Result{tree};

}  // namespace lyo::fuben::FubenYaoshuiWin
