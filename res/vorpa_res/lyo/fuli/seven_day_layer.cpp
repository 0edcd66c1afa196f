// The welfare window's seven-day login rewards: a card for each day above one claim row. The logic fills each card's
// "Panel_icon" and "Text_day_desc", moves "select_bg" to the chosen day, and fills "Text_day_cout" and "Panel_icons".
#include "layout_model/describe.h"

namespace lyo::fuli::seven_day_layer {

// The breaks inside the sample text set the day one character per line. The label hangs from its
// top edge: anchored at y 71.502 and 63 tall, it ends at 8.5, so a text with more lines grows
// downward from a fixed top.
constexpr auto artwork = panel("Panel_sevenday").tag(1270).size(840, 510).at(-0.7074, 0.356).touch().holds(
  image("Image_1", "vorpa_res/ui/jpg/welfare/welfare_sevenDay.png"_file).tag(38)
    .size(834, 364).at(420.084, 303.5919).followX().holds(
    panel("Panel_1").tag(213).size(35, 85).at(114.5719, 246.8299).touch().holds(
      label("Text_day_cout", "第\n一\n天", 18, colour::slateTextTwin).tag(214)
        .size(22, 63).at(17.5, 71.502).anchor(0.5, 1).followXY())));

// What differs from card to card; the rest is fixed in card(). The x is the card's left edge in
// the strip, and the other positions count from the card's own corner. Steps between cards run
// from about 107 to 113 while a card is 120 wide, so neighbours overlap slightly. Day 7 ends at
// 786.24, just inside the strip's 790.
struct Day {
  int number;
  double x;
  std::string_view numeral;
  double numeralWidth;
  Vec2 numeralAt;
  Vec2 iconAt;
  Vec2 descriptionAt;
  Vec2 ribbonAt;
  // Only x varies, because the veil's y is fixed at 61.25 in card(). It has to stay close to
  // iconAt.x, since the veil and "Panel_icon" are both 82 square and one covers the other: 17.42
  // against 17.4188 on day 1.
  double veilX;
};

// Every numeral keeps the margins of this box, whatever its own size.
constexpr Stored numeralBox{.box = Size{28, 30}};

// The panel takes the touch, not its button. The veil is shown once the day's reward is claimed.
constexpr auto card(const Day& day) {
  // The nine numbers that each caller passes to tags() match the nine nodes built here, parents
  // before children: for day 1 the panel gets 57, its button 58 and the tick 188. A node added or
  // moved here shifts the match in all seven calls.
  return panel(numbered("day_", day.number)).size(120, 212).at(day.x, 1).touch().holds(
    button("Button_4", "welfare/welfare_sevenday_1.png"_frame)
      .size(120, 200).at(57.5709, 109.3448).noTouch().nineSlice(15, 25, 90, 139),
    panel("Panel_icon").size(82, 82).at(day.iconAt),
    label("Text_1_0", day.numeral, 24, colour::slateText)
      .size(day.numeralWidth, 28).at(day.numeralAt).stored(numeralBox),
    label("Text_day_desc", "", 18, colour::chestnutText).at(day.descriptionAt),
    image("Image_3", "fuli/tab_bg.png"_frame).size(66, 68).at(day.ribbonAt).holds(
      label("Text_2", "可领取", 16, colour::creamText).size(51, 18).at(41, 45.0001).rotate(45.6595)),  // "claimable"
    panel("Panel_get").size(82, 82).at(day.veilX, 61.25).hidden().fill(colour::black, 153).holds(
      image("Image_4", picture::tick).size(45, 35).at(41, 41).followXY()));
}

// The numerals are the formal ones, one to seven.
constexpr auto cards = siblings(
  card({1, 1.1196, "壹", 28, {59.4449, 155.3757}, {17.4188, 61.2489}, {58.607, 49.2925}, {67.904, 148.1558}, 17.42})
    .tags(57, 58, 78, 80, 81, 284, 285, 187, 188),
  card({2, 110.9996, "贰", 27, {59.445, 153.3757}, {17.4187, 61.2488}, {58.607, 49.2924}, {67.7533, 148.156}, 17.42})
    .tags(294, 295, 296, 297, 298, 300, 301, 189, 190),
  card({3, 221.9988, "叁", 27, {59.4449, 155.3757}, {17.4189, 61.2489}, {58.6067, 49.2925}, {67.6029, 148.1558}, 17.42})
    .tags(302, 303, 304, 305, 306, 308, 309, 191, 192),
  card({4, 328.9985, "肆", 27, {59.4448, 153.3757}, {17.4189, 61.2488}, {58.6069, 49.2924}, {67.4523, 148.156}, 17.25})
    .tags(310, 311, 312, 313, 314, 316, 317, 193, 194),
  card({5, 439.9965, "伍", 27, {59.4445, 154.3756}, {17.4189, 61.2489}, {58.6069, 49.2925}, {67.3013, 148.1558}, 17.25})
    .tags(318, 319, 320, 321, 322, 324, 325, 195, 196),
  card({6, 552.9996, "陆", 27, {59.4445, 153.3757}, {17.4186, 61.2488}, {58.6069, 49.2924}, {67.1509, 148.156}, 17.25})
    .tags(326, 327, 328, 329, 330, 332, 333, 197, 198),
  card({7, 666.2407, "柒", 27, {59.4448, 154.3756}, {17.4188, 61.2489}, {58.6069, 49.2925}, {67.0003, 148.1558}, 17.25})
    .tags(334, 335, 336, 337, 338, 340, 341, 199, 200));

// "select_bg" is anchored at its left edge, so its x compares directly with a card's x. It starts
// at -1.3234, about 2.44 left of day 1, which is where that card's button begins (57.5709 - 60).
// The same offset puts it at about 219.56 for day 3. It comes before the cards, so it lies behind
// them and shows about 10 above and below the button.
constexpr auto dayStrip = panel("Panel_item_0").tag(53).size(790, 212).at(24.0204, 139.5178).touch().holds(
  image("select_bg", "welfare/welfare_sevenday_4.png"_frame).tag(112)
    .size(118, 220).at(-1.3234, 109.501).anchor(0, 0.5),
  cards);

// "Image_got" starts hidden and has nearly the same centre as "Button_get", so once shown it lies
// on the button. "Panel_icons" ends at 641.07, short of the button's left edge at 672.58, which
// leaves about 31 to spare if the panel is widened.
constexpr auto claimRow = panel("Panel_item").tag(48).size(831, 126).at(10.2238, 1.1516).touch().holds(
  image("Image_2", "welfare/welfera_dayBg.png"_frame).tag(371).size(78, 78).at(56.5457, 66.3285).holds(
    label("Text_1", "奖励", 20, colour::slateTextTwin).tag(372).size(42, 23).at(39, 39).followXY()),  // "reward"
  button("Button_get", "welfare/welfare_sevenday_3.png"_frame).tag(49)
    .size(147, 147).at(746.0776, 58.9555).nineSlice(15, 11, 117, 125).title("领  取", 24, {171, 72, 35}),
  panel("Panel_icons").tag(51).size(530, 80).at(111.0739, 27.3285).touch(),
  image("Image_got", "fuli/got.png"_frame).tag(52).size(92, 62).at(742.1823, 57.6375).hidden());

// The artwork has to come first: its picture reaches down to about 121.6, behind the whole day
// strip, and would cover the cards if it were placed after them.
constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("Panel_main").tag(119).size(840, 510).at(226.9734, 49.1388).touch().holds(artwork, dayStrip, claimRow));

// A constexpr variable at namespace scope is private to its source file by default; extern gives
// this one external linkage, so that other sources can refer to it by its qualified name.
extern constexpr Layout Result{tree};

}  // namespace lyo::fuli::seven_day_layer
