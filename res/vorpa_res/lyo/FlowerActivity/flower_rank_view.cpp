// A twin of `flowerRank`, the whole flower-gifting ranking, set 45 px further right. The logic fills "RankListView"
// with `rank_item` rows, and writes "Text_my_rank" and "Text_my_fightValue".
#include "layout_model/describe.h"

namespace lyo::FlowerActivity::flower_rank_view {

// Composes the ranking popup from compile-time constants. The groups frame, headings and
// myStanding are built first, with heading and field stamping out the repeated nodes, and tree
// then hangs them under "rank_panel" in drawing order. The fields of myStanding share their
// centres with the headings, so moving a column means changing both.
constexpr auto frame = siblings(
  image("Image_220", "async_ui/wonderfulActivity/flower_rankBg.png"_file).tag(661)
    .size(789, 495).at(450, 261).nineSlice(42, 75, 705, 345),
  image("Image_2", "common_/tips3_bg.png"_frame).tag(177)
    .size(690, 330).at(107, 75).anchor(0, 0).nineSlice(31, 46, 48, 42),
  label("Text_243", "排行榜", 20).tag(664).size(63, 23).at(450.502, 436.7649));

constexpr auto heading(Name name, double width, std::string_view caption, double captionWidth) {
  return image(name, "floweractivity/titlebg.png"_frame).size(width, 34).nineSlice(11, 11, 12, 12).holds(
    label("Text_243_0", caption, 20, colour::slateText).size(captionWidth, 23).at(width / 2, 16.0004).followXY());
}

// Rank, player, sect and points received.
constexpr auto headings = siblings(
  heading("Image_3", 115, "排  名", 52).tags(178, 669).at(168, 383),
  heading("Image_3_0", 200, "玩家名", 62).tags(179, 180).at(331, 382.9999),
  heading("Image_3_1", 200, "仙  宗", 53).tags(181, 182).at(534.0012, 383),
  heading("Image_3_2", 150, "获赠积分", 83).tags(183, 184).at(714.0008, 382.9999));

constexpr auto field(Name name, std::string_view text, Colour textColour, double width, double x) {
  return label(name, text, 18, textColour).size(width, 21).at(x, 18.0006).followY();
}

// Adding the panel's x of 107.33 to a field's x gives the heading above it: 223.67 gives 331,
// 426.67 gives 534 and 606.67 gives 714. "Text_my_rank" is anchored at its left edge, so a longer
// number grows away from its caption.
constexpr auto myStanding = panel("Panel_my").tag(672).size(690, 38).at(107.3292, 76.4023).touch().holds(
  image("Image_60", "floweractivity/myrankbg.png"_frame).tag(673)
    .size(685, 34).at(345, 19.76).followXY().nineSlice(11, 9, 12, 16),
  field("Text_24", "排名", colour::slateText, 39, 223.6708).tag(675),  // "rank"
  field("Text_arrt", "消费额度", colour::slateText, 75, 426.6718).tag(676).scale(1, 1.1409),  // "amount spent"
  field("Text_my_fightValue", "0", colour::valueBlue, 13, 606.6714).tag(677),
  field("Text_45", "我的排名", colour::slateText, 75, 45.6034).tag(678),  // "my rank"
  field("Text_my_rank", "0", colour::ochreText, 13, 90.0378).tag(679).anchor(0, 0.5));

// The parts stack without overlapping: myStanding ends at y 114.4, the list runs from 115 to 365,
// and the headings begin at 366. Making one taller means moving the others.
constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("rank_panel").tag(660).size(807, 507).at(568, 320).anchor(0.5, 0.5).touch().holds(
    frame,
    headings,
    myStanding,
    verticalList("RankListView").tag(760).size(682, 250).at(110, 115),
    button("Button_close", picture::alternateCloseButton).tag(225)
      .size(72, 69).at(804.4843, 444.3998).nineSlice(15, 11, 42, 47)));

// A constexpr variable at namespace scope has internal linkage unless it is declared extern, so
// without that word other source files could not link to this layout.
extern constexpr Layout Result{tree};

}  // namespace lyo::FlowerActivity::flower_rank_view
