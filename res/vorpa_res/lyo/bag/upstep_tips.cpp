// The tip of a stage-raise item. The logic writes the header, the attributes and the sale price, adds the description
// and the obtain paths under their headings, and puts its buttons into one of the two "btns_panel".
#include "layout_model/describe.h"

namespace lyo::bag::upstep_tips {

constexpr auto text(Name name, std::string_view words, int fontSize) {
  // The callers add the size, as the fonts here range from 17 to 23.
  return label(name, words, fontSize).anchor(0, 0.5);
}

// The names mislead: "text_dengjie" is the value beside "requirement", and "text_fight_value" the
// one beside "fighting power", though both start with a level as text. "text_addvalue" is anchored
// at its right end, so a longer number grows to the left and stays inside the header.
constexpr auto header = panel("Panel_top").tag(247).size(360, 110).at(0, 580.97).anchor(0, 1)
  .background("common_2/tips_title_bg.png"_frame).nineSlice(79, 27, 83, 30).holds(
  text("text_name", "物品名字", 23).tag(248).size(95, 26).at(122.7396, 85.7291),
  label("text_addvalue", "+90", 23).tag(250).size(41, 26).at(345.5386, 86.3226).anchor(1, 0.5),
  text("text_dengjie", "50级", 18).tag(252).size(41, 21).at(168.0086, 54.2672),
  text("Text_4", "要求:", 18).tag(107).size(43, 21).at(123.9639, 54.1111),  // "requirement"
  text("text_fight_value", "50级", 18).tag(108).size(41, 21).at(189.0076, 24.1797),
  text("Text_4_0", "战斗力:", 17).tag(109).size(57, 20).at(123.9639, 25.11));  // "fighting power"

constexpr auto splitLine(Name name) { return image(name, picture::headingLine).size(358, 20); }

// The three sections that use this have the same heading name, so search from the section's panel.
constexpr auto heading(std::string_view title) { return label("Text_1", title, 23, colour::headingGold); }

// The caption ends at about 241 and the price box starts at 243.5, so a longer caption would run
// under the box.
constexpr auto saleStrip = panel("Panel_sale").tag(292).size(360, 47).at(0, 46.6271).anchor(0, 1).holds(
  splitLine("Image_1_2_0").tag(309).at(177.828, 45.1669),
  label("text33", "出售可获得：", 18).tag(74).size(99, 21).at(191.6293, 19.27),  // "selling yields"
  panel("Panel_4").tag(91).size(100, 25).at(243.5195, 9.2661).touch()
    .background(picture::innerBackdrop).nineSlice(9, 9, 32, 26).holds(
    text("text_sale", "800", 17).tag(92).size(30, 20).at(33.4925, 10.3994),
    image("Image_money_icon", picture::placeholder).tag(93).size(25, 25).at(12.9952, 12.1327)));

// The second attribute starts hidden. Its line reaches about 7 units below the panel, into the top
// of the description section.
constexpr auto baseAttributes = panel("Panel_baseattr").tag(254).size(330, 80).at(12.8411, 465.8938).anchor(0, 1).holds(
  splitLine("Image_1_2_0").tag(216).at(166.7219, 84.73),
  heading("基础属性").tag(255).size(95, 26).at(50.1609, 57.6862),
  text("text_attr1", "攻击", 18).tag(257).size(39, 21).at(7.7041, 28.0544),
  text("text_attr2", "攻击", 18).tag(168).size(39, 21).at(8.3603, 3.4049).hidden());

// The heading ends about 4 units above the panel's lower edge, and the next section starts some 13
// below that edge. A description taller than about 17 units therefore needs the obtain paths moved
// down.
constexpr auto description = panel("Panel_desc").tag(277).size(330, 60).at(20, 386.9149).anchor(0, 1).holds(
  heading("道具说明").tag(278).size(94, 26).at(42.0754, 16.9594),
  splitLine("Image_1_2").tag(358).at(153.6924, 46.7616).nineSlice(95, 2, 568, 16));

constexpr auto obtainPaths = panel("Panel_getpath").tag(217).size(330, 60).at(20, 313.4492).anchor(0, 1).holds(
  heading("获取途径").tag(218).size(95, 26).at(43.074, 17.9595),
  splitLine("Image_1_2").tag(219).at(153.6913, 52.7606).nineSlice(95, 2, 568, 16));

// Two panels share the name "btns_panel". The one inside "Panel_1" has tag 136 and starts 5 units
// within the right edge; the one under the root has tag 295 and starts 1 unit beyond it. A search
// by name alone is ambiguous, so go by tag or parent.
constexpr auto tree = sizedRoot(355, 580).holds(
  panel("Panel_1").tag(246).size(355, 580).touch().background(picture::tipsBackdrop).nineSlice(80, 67, 105, 325).holds(
    header,
    saleStrip,
    baseAttributes,
    description,
    panel("btns_panel").tag(136).size(200, 200).at(349.8201, 182.0005).touch(),
    obtainPaths),
  panel("btns_panel").tag(295).size(100, 200).at(356.0286, 195.7183));

extern constexpr Layout Result{tree};

}  // namespace lyo::bag::upstep_tips
