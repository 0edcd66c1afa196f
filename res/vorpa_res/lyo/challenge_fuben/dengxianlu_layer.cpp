// The Ascension Road page of the challenge window, one chapter at a time. The logic writes the chapter's name and stars
// and the recommended power, and supplies the level cells (dengxianlu_item), a model and the first-clear rewards.
#include "layout_model/describe.h"

namespace lyo::challenge_fuben::dengxianlu_layer {

constexpr auto actionButton(Name name, std::string_view caption) {
  return button(name, picture::confirmButton)
    .size(97, 47).nineSlice(15, 11, 67, 25).title(caption, 18, colour::plumCaption);
}

constexpr auto chapterBar = panel("Panel_2")
  .tag(556).size(620, 29).at(540, 507.5706).anchor(0.5, 0).touch().clearFill().holds(
  image("Image_2", "common_2/name_bg.png"_frame)
    .tag(557).size(315, 29).at(310, 14.5).followXY().nineSlice(54, 9, 58, 11),
  label("Text_chapterName", "第一章     章节名称最多九个字", 20, colour::slateText)
    .tag(558).size(233, 23).at(308, 13.9998),
  image("Image_3", "common_2/stars.png"_frame).tag(559).size(33, 33).at(510.4644, 16.9221),
  label("Text_chapterStar", "10/30", 20, colour::slateText).tag(560).size(51, 23).at(531.084, 13.1489).anchor(0, 0.5));

constexpr auto arrow(Name name) {
  return button(name, "common_2/common2_arrow.png"_frame).size(28, 41).nineSlice(9, 11, 10, 19);
}

constexpr auto chapterArrows = siblings(
  arrow("Button_lastChapter").tag(579).at(35.7948, 281.7959),
  image("Image_4", "challenge_fuben/challenge_chapter1.png"_frame).tag(581).size(72, 27).at(47.0009, 244.9994),
  arrow("Button_nextChapter").tag(580).at(786.5175, 281.9525).rotate(180),
  image("Image_5", "challenge_fuben/challenge_chapter2.png"_frame).tag(582).size(72, 27).at(781.387, 245.482));

constexpr auto levelSlot(Name name) { return panel(name).size(118, 159).clearFill(); }

// Five levels show, in a shallow V. The first and the last slot lie outside the strip and are clipped away.
constexpr auto levelStrip = panel("Panel_level").tag(584).size(840, 200).clip().clearFill().holds(
  levelSlot("pos1").tag(143).at(-120, 45),
  levelSlot("pos2").tag(129).at(40, 30),
  levelSlot("pos3").tag(135).at(200, 15),
  levelSlot("pos4").tag(137).at(360, 0),
  levelSlot("pos5").tag(139).at(520, 15),
  levelSlot("pos6").tag(141).at(680, 30),
  levelSlot("pos7").tag(145).at(840, 45),
  panel("Panel_levelList").tag(147).size(840, 200).followSize().clearFill());

constexpr auto chapter = panel("Panel_4").tag(562).size(840, 380).at(540, 173.9958).anchor(0.5, 0).clearFill().holds(
  chapterArrows,
  actionButton("Button_getAwards", "领取").tag(583).at(416.7749, 188.2251),
  levelStrip);

constexpr auto recommendedPower = siblings(
  label("Text_5", "推荐战力", 17, colour::slateText).tag(587).size(70, 20).at(86.1019, 55.2813),
  image("chenghao_bg", picture::powerBanner).tag(588).size(275, 65).at(234.0505, 59.625).scale(0.8).followXY().holds(
    digitLabel("Text_fightvalue", "9999999", picture::smallPowerDigits, 14, 18)
      .tag(589).at(91.4015, 29.4401).anchor(0, 0.5).scale(1.2)));

constexpr auto firstClearRewards = siblings(
  label("Text_6", "首次通关奖励", 17, colour::slateText).tag(590).size(105, 20).at(444.0409, 54.8836).anchor(1, 0.5),
  scrollArea("ScrollView_levelAwards").tag(592).size(215, 75).at(450, 26).clearFill().horizontal().innerSize(215, 75));

constexpr auto chosenLevel = panel("Panel_10").tag(585).size(835, 125).at(99.1005, 49.9509).touch().clearFill().holds(
  image("Image_6", "common_2/common03.png"_frame)
    .tag(586).size(835, 125).at(417.5, 62.5).followXY().nineSlice(185, 39, 191, 42),
  recommendedPower,
  firstClearRewards,
  actionButton("Button_starChallenge", "开始挑战").tag(593).at(750.9875, 58.9996));  // "start the challenge"

constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("Panel_1").tag(226).size(1136, 640).clearFill().holds(
    image("Image_bg", "async_ui/challengeFuben/challenge_bg2.png"_file)
      .tag(32).size(1011, 419).at(30, 174.5288).anchor(0, 0),
    panel("Panel_model").tag(561).size(200, 200).at(640, 250).anchor(0.5, 0).clearFill(),
    chapterBar,
    chapter,
    chosenLevel));

extern constexpr Layout Result{tree};

}  // namespace lyo::challenge_fuben::dengxianlu_layer
