// The ranking of the tower climb. The logic fills "listView" with copies of "rankModel", and gives the player's own
// place in the bottom strip: as one figure in "Panel_3", or as a whole row in "Panel_myRank".
#include "layout_model/describe.h"

namespace lyo::climbtower::rankPanel {

constexpr auto field(Name name, std::string_view sample) { return label(name, sample, 22, colour::slateText); }

constexpr auto ownFigure = panel("Panel_3")
  .tag(143).size(440, 110).at(50.0839, 7.8479).touch().nineSlice(-70, -27, 140, 54).holds(
  image("Image_4", "common_/my_rank_bg_2.png"_frame)
    .tag(144).size(460, 62).at(181.3636, 23.5956).nineSlice(138, 10, 296, 56),
  label("myRank", "100", 26, colour::slateText).tag(145).size(40, 30).at(180.1528, 20.3311));

// The x of "Image_bg2" lies exactly half-way between two fractions, and the lower one is kept.
constexpr Stored roundedDown{.xFraction = 0.5023};

constexpr auto frame = siblings(
  image("Image_2", picture::titleStrip).tag(1640).size(165, 40).at(231.465, 585.275),
  label("Text_1", "排行榜", 22).tag(1641).size(69, 25).at(230.5295, 587.7867),
  image("Image_bg2", picture::innerBackdrop).tag(1577)
    .size(440.76, 500).at(231.081, 313.3282).followX().stored(roundedDown).touch().nineSlice(15, 20, 20, 4));

constexpr auto divider(Name name) { return image(name, "common_/v_split.png"_frame).size(2, 34).anchor(1, 0.5); }

constexpr auto ownRow = panel("Panel_myRank")
  .tag(533).size(440, 56).at(230.1231, 6.8781).anchor(0.5, 0).followX().hidden().touch().holds(
  field("Text_my_rank", "1").tag(534).size(9, 25).at(51.7079, 28).followX(),
  divider("Image_split1_1").tag(535).at(112.716, 27.9999),
  field("Text_my_name", "玩家名称").tag(536).size(91, 25).at(224.5028, 28).followX(),
  divider("Image_split1_0_0").tag(537).at(336.4574, 28),
  field("Text_my_cengshu", "0").tag(538).size(15, 25).at(393.7707, 28).followX());

constexpr auto columnHead(Name plate, double x, double width, Name caption, std::string_view text, double textWidth) {
  return image(plate, "guild/bg2.png"_frame).size(width, 43).at(x, 540.9207).followY().holds(
    label(caption, text, 20, colour::slateText).size(textWidth, 23).at(width / 2, 21.5).followXY());
}

constexpr auto columnHeads = siblings(
  columnHead("Image_1_0", 69.9067, 116.5168, "guildName", "排名", 42).tagsFrom(1575),           // "rank"
  columnHead("Image_1_0_0", 230.3011, 204.2288, "guildName_0", "玩家名称", 83).tagsFrom(1573),  // "player name"
  columnHead("Image_1_0_1", 390.6848, 116.5172, "guildName_1", "层数", 43).tagsFrom(1571));     // "floors"

// A row shows the medal "rankImage" for the first three places and "rankNum" for the rest. "waveNum" counts floors.
constexpr auto rowTemplate = panel("rankModel")
  .tag(146).size(440, 65).at(540.7375, 431.0917).hidden().touch().nineSlice(-70, -27, 140, 54).holds(
  image("image_fist_bg", "common_2/rank3_bg.png"_frame)
    .tag(1579).size(440, 65).anchor(0, 0).followSize().nineSlice(149, 17, 155, 18),
  image("rankImage", "common_/rank_1.png"_frame).tag(147).size(56, 56).at(54.2622, 32.083),
  field("playerName", "玩家名六个字").tag(148).size(135, 25).at(224.5746, 31.5942),
  field("waveNum", "100").tag(149).size(35, 25).at(384.5476, 31.0705),
  field("rankNum", "100").tag(150).size(35, 25).at(54.1996, 33.5893).hidden());

constexpr auto tree = sizedRoot(380, 615).slotted().holds(
  panel("Panel_2").tag(139).size(460, 605).at(-31.5, 0).touch()
    .background(picture::dialogBackdrop).nineSlice(45, 37, 312, 210).holds(ownFigure, frame, ownRow, columnHeads),
  verticalList("listView").tag(142).size(440, 455).at(-20.656, 64.8345).nineSlice(-42, -42, 84, 84),
  rowTemplate);

extern constexpr Layout Result{tree};

}  // namespace lyo::climbtower::rankPanel
