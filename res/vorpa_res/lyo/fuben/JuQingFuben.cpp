// The story dungeon's boss box at the upper left. The logic writes "Text_bossName", keeps the boss's health in
// "LoadingBar_1" and puts the reward icons in "Panel_award".
#include "layout_model/describe.h"

namespace lyo::fuben::JuQingFuben {

// The anchor is the middle of the top edge, so a row hangs down from its y. The boss row at
// 195.934 with height 60 ends at about 135.9, and the reward row starts at 152.1529, so the two
// overlap by about 16.
constexpr auto row(Name name) { return panel(name).anchor(0.5, 1).followX().touch(); }

constexpr auto caption(Name name, std::string_view text) {
  return label(name, text, 17, colour::paleBlueText).size(43, 20);
}

// The bar comes after its background and is 6 smaller each way, which leaves a rim of 3 all round.
// The boss's name is anchored at its left end, so a long name grows away from the "BOSS:" caption.
constexpr auto bossRow = row("Image_bossBloodBg").tag(1430).size(250, 60).at(127.6708, 195.934).holds(
  caption("Text_4", "BOSS:").tag(577).at(24.9992, 62.3276),
  label("Text_bossName", "", 17, colour::lightGreen).tag(579).at(53.5328, 61.4272).anchor(0, 0.5),
  image("Image_barBg", "common_/progressbg1.png"_frame).tag(580)
    .size(166, 16).at(88.625, 30.362).followX().nineSlice(11, 5, 14, 6),
  progressBar("LoadingBar_1", "common_/progress1.png"_frame).tag(581).size(160, 10).at(88.4579, 29.9793));

// Holds only the caption. The icons go into "Panel_award", a separate child of the note whose top
// is at 41.849 + 80, or about 121.8, just under this caption. If this row moves, that panel has to
// be moved as well.
constexpr auto rewardRow = row("Image_explainBg").tag(1431).size(250, 80).at(127.2008, 152.1529).holds(
  caption("Text_7", "奖励：").tag(583).at(25.4991, 65.447));

constexpr auto buttonRow = row("Image_gotoBg").tag(1432).size(250, 48).at(94, 52).holds(
  button("Button_1", picture::confirmButton).tag(588).size(97, 47).at(120, 6.0003).followXY()
    .nineSlice(15, 11, 67, 25).title("前往挑战", 18, colour::plumCaption));  // "go and challenge"

// Anchored at its upper left corner: 268.939 - 39 is about 229.9, so the tab stands on the top
// edge of the note, which is 230 high.
constexpr auto titleTab = image("Image_tagBg", "common_2/common2_title_bg2.png"_frame).tag(571)
  .size(188, 39).at(-4.2864, 268.939).anchor(0, 1).followXY().nineSlice(12, 12, 122, 15).holds(
  label("Text_title", "BOSS", 20).tag(572).size(48, 23).at(94, 19.5).followXY().alignCentre().alignMiddle());

constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("Panel_mainWin").tag(569).size(1136, 640).followSize().pinAll().holds(
    panel("Panel_BossNote").tag(570).size(188, 230).at(0, 454.656).anchor(0, 1).followXY().touch().holds(
      image("Image_bg", "common_2/info_bg.png"_frame).tag(1428)
        .size(188, 230).at(89.9956, 115).followXY().followSize().nineSlice(67, 53, 172, 124),
      bossRow,
      rewardRow,
      buttonRow,
      titleTab,
      panel("Panel_award").tag(387).size(160, 80).at(11.359, 41.849).touch())));

extern constexpr Layout Result{tree};

}  // namespace lyo::fuben::JuQingFuben
