// One dungeon in detail, before the player enters it. The logic writes the entry values and the difficulty, fills
// "rewardPanel", and sets the pictures of the banner, the title "Image_8" and the difficulty badge "Image_3".
#include "layout_model/describe.h"

namespace lyo::fuben::FubenWin {

// Leaves tag, place and mirroring to the caller, because one picture serves both upper corners of
// the banner. Placed by its centre, "Image_4" reaches 994.8242 + 13, or about 1007.8, just past
// the banner's width of 1007. "Image_4_0" starts at 11.83 - 13, or about -1.2, and has to be
// flipped to fit the left side.
constexpr auto corner(Name name) { return image(name, picture::cornerOrnament).size(26, 26); }

// The two literals join into one string, so the "\n" is the only line break written into it. The
// leading spaces are the indent of the first line and count as text.
constexpr std::string_view flavourText =
  "      入此秘境，会令人产生幻觉，心智不坚者，便有去无回。\n"
  "但若击败心中乱魔，定能在秘境中突破修为，如获新生。";

// The children are placed from the banner's own lower left corner, so moving the banner moves them
// too. "Image_2" has a negative y on purpose: it is centred 18 below the banner's lower edge,
// which lies at 453.9327 - 116, or about 337.9, in "Panel_1".
constexpr auto banner = image("bg", picture::placeholder).tag(109).size(1007, 232).at(565, 453.9327).holds(
  sprite("displayMap", picture::innerBackdrop).tag(1386).size(50, 44).at(503.5107, 111.0805),
  corner("Image_4").tag(1094).at(994.8242, 220.16),
  label("desc", flavourText, 22, colour::offWhiteText).tag(112).size(577, 50).at(332.1803, 165.2216),
  image("Image_2", picture::placeholder).tag(1092).size(1066, 46).at(506.1515, -18.0972),
  corner("Image_4_0").tag(1095).at(11.83, 220.16).flipX());

// The lower left corner is the fixed point, so a longer text from the logic grows to the right,
// away from its caption. The size is left to the caller because each sample has its own width.
constexpr auto value(Name name, std::string_view sample) {
  return label(name, sample, 22, colour::midBrownText).anchor(0, 0);
}

// One size fits all the captions here because each has four characters and a colon. A caption of
// another length needs its own size.
constexpr auto caption(Name name, std::string_view text) {
  return label(name, text, 22, colour::darkBrownText).size(99, 25);
}

// A row is a caption placed by its centre and a value placed by its lower edge, so their y values
// differ by about half the height. For "openTime", 207.5317 + 12.5 gives about 220, against
// 218.6733 for "Text_4". To move a row, shift both by the same amount.
constexpr auto entryInformation = siblings(
  image("Image_18", picture::sectionPlate).tag(125).size(244, 36).at(196.56, 258.2),
  value("resetTime", "每天24:00").tag(135).size(101, 25).at(210, 110.69),
  value("fuben_count", "1/2").tag(133).size(31, 25).at(210.9674, 141.23),
  value("cond", "15级").tag(132).size(45, 25).at(207.2279, 174.6201),
  value("openTime", "全天").tag(131).size(47, 25).at(208.0039, 207.5317),
  caption("Text_4_0_0_0", "重置时间：").tag(130).at(148.07, 124.6882),  // "reset time"
  caption("Text_4_0_0", "副本次数：").tag(129).at(148.7906, 154.4107),  // "entries"
  caption("Text_4_0", "参与条件：").tag(128).at(148.0717, 188.2503),  // "entry condition"
  caption("Text_4", "开启时间：").tag(127).at(148.1827, 218.6733));  // "open time"

constexpr auto hintAndEnter = siblings(
  label("Text_4_0_0_0_0", "副本难度越高，奖励越丰富！", 22, colour::darkBrownText).tag(137)  // "harder pays more"
    .size(274, 25).at(234.4745, 67.0896),
  button("enterFuben", picture::confirmButton).tag(138)
    .size(137, 57).at(563.9036, 64.3947).nineSlice(15, 11, 67, 25).title("进入副本", 22, colour::plumCaption));

// "rewardPanel" is placed by its lower left corner and the plate by its centre. The panel's top is
// 148.094 + 80, or about 228.1, and the plate's lower edge is 258.2 - 18, or 240.2, which leaves
// 12 between them. The heading comes after the plate so that it lies on top of it.
constexpr auto rewards = siblings(
  panel("rewardPanel").tag(140).size(400, 80).at(648.9929, 148.094).touch(),
  image("reward_image_1", "fuben/small_title.png"_frame).tag(139).size(244, 36).at(747.3722, 258.2),
  label("reward_txt_1", "副本奖励", 22, colour::creamText).tag(1100).size(90, 25).at(655.2084, 246.2602).anchor(0, 0));

// "mode_txt" has nearly the same centre as the badge and must come after it, or the badge would
// cover the words.
constexpr auto difficulty = siblings(
  image("Image_3", picture::placeholder).tag(2560).size(166, 84).at(944.1075, 529.1308),
  label("mode_txt", "简单模式", 30, colour::offWhiteText).tag(2561).size(122, 34).at(943.0293, 537.8044),
  label("openDesc", "70级开启下一等级", 22, colour::paleBlueGreyText).tag(2562).size(180, 25).at(946.027, 471.0534));

constexpr auto tree = sizedRoot(1136, 640).holds(
  image("Image_1", picture::placeholder).tag(1083).size(46, 46).at(568, 320).followXY(),
  panel("Panel_1").tag(105).size(1136, 640).at(-1.6352, 0).touch()
    .background(picture::windowFrame).nineSlice(277, 41, 641, 558).holds(
    banner,
    entryInformation,
    hintAndEnter,
    button("closeBtn", picture::closeButton).tag(141).size(72, 69).at(1047.556, 596.8447).nineSlice(15, 11, 42, 47),
    image("Image_20", picture::splitLine).tag(136).size(1022, 2).at(569.9998, 102.6737).nineSlice(6, 0, 8, 2),
    rewards,
    label("openTime_0", "副本说明", 22, colour::offWhiteText).tag(1099)  // "description"
      .size(90, 25).at(107.0502, 245.26).anchor(0, 0),
    button("detailBtn", picture::helpButton).tag(1101).size(46, 46).at(51.1848, 65.3288).nineSlice(15, 11, 15, 23),
    image("Image_8", picture::placeholder).tag(1102).size(170, 46).at(167.0984, 586.4387),
    difficulty,
    button("addTimesBtn", picture::plusButton).tag(49).size(34, 34).at(273.8869, 155.6485).nineSlice(15, 11, 9, 17)));

// A constexpr variable at namespace scope is private to its source file by default; "extern" makes
// it visible to the rest of the program.
extern constexpr Layout Result{tree};

}  // namespace lyo::fuben::FubenWin
