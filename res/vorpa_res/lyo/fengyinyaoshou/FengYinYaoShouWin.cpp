// The live battle report of the sect event Seal the demon beasts. The logic writes the countdown, the three leading
// sects and both boards' own rows, and fills "ListView_1" with the players' ranking.
#include "layout_model/describe.h"

namespace lyo::fengyinyaoshou::FengYinYaoShouWin {

// Sets a dialog, two ranking boards and a close button side by side on a 1136 by 640 root, all as
// compile-time constants. Small helpers fix the look of board plates, column heads, row strips and
// medals, and the boards supply names, pictures and places. On the sect board a row is not a node:
// its strip, medal and texts only share nearly the same height, so they must be moved together.
// The players' board holds just its heads, an empty list and the player's own bar.
constexpr Picture oddRow = "fengyinyaoshou/rank_bg1.png"_frame;
constexpr Picture evenRow = "fengyinyaoshou/ran_bg2.png"_frame;
// Shared by both boards: the sect board's lowest strip and the players' "Image_22". Each use
// states its own nine-slice numbers, so new art has to be checked in both places.
constexpr Picture ownRow = "fengyinyaoshou/rank_bg.png"_frame;

// The line breaks are set by hand, as "Text_desc" gets no size. The six lines hang down from y 113
// and take at least 6 * 15 = 90 units, so there is hardly room for another line.
constexpr std::string_view rules =
  "1.击杀怪物可获得个人积分，帮派内所有玩家积分；\n"
  "击杀boss，精英怪可获得较高积分。优先击杀它们；\n"
  "击杀其他帮派玩家也能获得少量积分；\n"
  "2.活动期间将随机buff，获得可提升战力；\n"
  "3.活动时间结束，根据帮派积分排名获得相应奖励；\n"
  "活动时间结束，根据玩家个人排名获得奖励。";

// Centred on the root, so its lower left corner is at (568 - 353, 320 - 222) = (215, 98), and
// children count from there. "Text_1_0_0" names both the title and the introduction's caption, and
// column captions on both boards too: look it up through its parent. The countdown's caption ends
// at 490 + 102 = 592, just short of the value at 597.
constexpr auto dialog = image("Image_1", picture::dialogBackdrop)
  .size(706, 444).at(568, 320).followXY().nineSlice(42, 37, 313, 220).holds(
  image("Image_2", picture::titleStrip).size(165, 40).at(353, 423).followXY().holds(
    label("Text_1_0_0", "即时战报", 20).at(82.5, 20).followX()),
  label("Text_activity_time", "20:00", 19, colour::valueBlue).at(597, 418).anchor(0, 0.5).followXY(),
  label("Text_activity_time_0", "活动倒计时:", 19, colour::slateText)  // "event countdown"
    .size(102, 22).at(490, 418).anchor(0, 0.5).followXY(),
  image("Image_21", "common_2/dec_01.png"_frame).size(130, 15).at(53, 124.5).nineSlice(36, 4, 40, 7).holds(
    label("Text_1_0_0", "副本简介", 17, colour::slateText).at(65, 11).followXY()),  // "introduction"
  label("Text_desc", rules, 15, colour::slateText).at(17, 113).anchor(0, 1).followXY(),
  image("Image_83", picture::bigFlower).size(191, 112).at(74.5, 431),
  image("Image_83_0", picture::smallFlower).size(57, 66).at(17.5, 33));

// Placed by the middle of its top edge, so a greater height grows downwards: the sect board covers
// y 243 to 502. Children count from the bottom edge, so a change of height means moving them all.
constexpr auto board(Name name, double height) {
  return image(name, "fengyinyaoshou/bg.png"_frame).size(327, height).anchor(0.5, 1).nineSlice(42, 42, 243, 175);
}

constexpr auto cell(Name name, std::string_view text) { return label(name, text, 17, colour::slateText); }

// The caption is centred on its plate, for instance at x 26 for width 52 and x 68 for width 136.
// Caption names recur on the two boards while plate names differ.
constexpr auto columnHead(Name plate, double width, Name caption, std::string_view text) {
  return image(plate, "fengyinyaoshou/title_bg.png"_frame).size(width, 34).followX().nineSlice(17, 0, 18, 34).holds(
    cell(caption, text).at(width / 2, 17).followXY());
}

constexpr auto sectRow(Name name, Picture picture, double y) {
  return image(name, picture).size(280, 41).at(162, y).followX().nineSlice(93, 0, 97, 41);
}

// Stands at the x of "Text_self_rank": the medal takes the place of a rank number for the three
// leading sects.
constexpr auto medal(Name name, Picture picture, double y) {
  return image(name, picture).size(42, 38).at(48, y).followX();
}

// The three "Text_self_…" names recur on the players' board, which takes their slots: find these through the board.
constexpr auto sectStandings = siblings(
  cell("Text_self_rank", "8").at(48, 39).followX(),
  cell("Text_self_guild", "我的仙宗").at(145, 39).followX(),
  cell("Text_self_score", "80000").at(259, 40).followX(),
  cell("Text_guild3", "第三仙宗").at(145, 81).followX(),
  cell("Text_score3", "99999").at(259, 83).followX(),
  cell("Text_guild2", "第二仙宗").at(145, 124).followX(),
  cell("Text_score2", "99999").at(259, 123).followX(),
  cell("Text_guild1", "第一仙宗").at(145, 162).followX(),
  cell("Text_score1", "99999").at(259, 162).followX());

constexpr auto sectBoard = board("Image_guild_score", 259).at(392.5, 502).holds(
  sectRow("Image_8", oddRow, 164).skew(1.9999, 0),
  columnHead("Image_8_1", 52, "Text_1", "排名").at(50, 205),
  columnHead("Image_8_1_0", 136, "Text_1_0_0", "仙宗").at(143, 205),
  columnHead("Image_8_1_0_0", 94, "Text_1_0_0_0", "积分").at(256, 205),
  medal("Image_9", "common_/rank_1.png"_frame, 163),
  sectRow("Image_8_0", evenRow, 124),
  medal("Image_9_0", "common_/rank_2.png"_frame, 122),
  sectRow("Image_8_0_0", oddRow, 82),
  sectRow("Image_8_0_0_0", ownRow, 41).nineSlice(93, 16, 97, 25),
  medal("Image_9_0_0", "common_/rank_3.png"_frame, 81),
  sectStandings,
  label("Text_1_0", "仙宗积分排行榜", 19, colour::slateText).at(163, 239).followXY());

// The parts leave narrow gaps: the heads end at y 312, the list runs from 311 down to 61, and the
// player's own bar reaches up to 57. The bar starts at x 23, so its texts at 20, 119 and 231 land
// at 43, 142 and 254, near the heads at 50, 143 and 256.
constexpr auto playerBoard = board("Image_player_score", 384).at(734.5, 495).holds(
  columnHead("Image_8_1_1", 52, "Text_1", "排名").at(50, 329),
  columnHead("Image_8_1_0_1", 136, "Text_1_0_0", "名字").at(143, 329),
  columnHead("Image_8_1_0_0_0", 94, "Text_1_0_0_0", "积分").at(256, 329),
  label("Text_1", "个人积分排行榜", 20, colour::slateText).at(160, 365).followXY(),
  verticalList("ListView_1").size(275, 250).at(25, 311).anchor(0, 1).followY(),
  image("Image_22", ownRow).size(283, 41).at(23, 16).anchor(0, 0).nineSlice(125, 20, 33, 1).holds(
    cell("Text_self_rank", "20").at(20, 20.5).followY(),
    cell("Text_self_guild", "仙宗").at(119, 20.5).followY(),
    cell("Text_self_score", "积分").at(231, 20.5).followY()));

constexpr auto tree = sizedRoot(1136, 640).slotted().holds(
  dialog,
  sectBoard,
  playerBoard,
  button("button_Close", picture::closeButton).size(72, 69).at(877, 569).anchor(0, 1).pinLeft().pinTop()
    .pressed(picture::closeButton).disabled(picture::closeButton).nineSlice(15, 11, 42, 47).gameFont());

// A namespace-scope constexpr has internal linkage by default; "extern" makes this one visible to
// other translation units. The namespace keeps it apart from the other layouts' Result.
extern constexpr Layout Result{tree};

}  // namespace lyo::fengyinyaoshou::FengYinYaoShouWin
