// The Demon-slaying Altar page of the challenge window: chapters on the left, ten levels along a path on the right, and
// one level's tips over both. The logic adds the chapter cells (zhumotan_item), sets the stars and fills the tips.
#include "layout_model/describe.h"

namespace lyo::challenge_fuben::zhumotan_layer {

constexpr auto star(Name name) {
  return image(name, "common_2/stars.png"_frame).size(33, 33).nineSlice(10, 10, 13, 13);
}

constexpr auto level(int number, Picture numeral) {
  return panel(numbered("Panel_level", number)).size(131, 102).touch().clearFill().holds(
    image("Image_level_bg", "challenge_fuben/challenge_layer1.png"_frame).size(131, 102).at(65.5, 51).followXY(),
    image("Image_levelNum", numeral).size(55, 45).at(63.4815, 52.3285).nineSlice(18, 14, 19, 17),
    image("Image_star_bg", "challenge_fuben/challenge_layer_star.png"_frame).size(88, 29).at(66.4956, 7).followX(),
    star("Image_star1").at(45.2418, 8.8565).scale(0.6),
    star("Image_star2").at(67.2311, 8.8565).scale(0.6),
    star("Image_star3").at(88.5517, 8.8565).scale(0.6));
}

constexpr auto levels = siblings(
  level(1, "challenge_fuben/challenge_1.png"_frame).at(17.8061, 390.0654).tags(43, 44, 49, 45, 46, 47, 48),
  level(2, "challenge_fuben/challenge_2.png"_frame).at(156.6038, 322.2997),
  level(3, "challenge_fuben/challenge_3.png"_frame).at(275.6491, 382.6027),
  level(4, "challenge_fuben/challenge_4.png"_frame).at(406.5328, 330.9427),
  level(5, "challenge_fuben/challenge_5.png"_frame).at(518.3965, 216.6412),
  level(6, "challenge_fuben/challenge_6.png"_frame).at(443.6961, 96.5994),
  level(7, "challenge_fuben/challenge_7.png"_frame).at(321.2347, 182.8021),
  level(8, "challenge_fuben/challenge_8.png"_frame).at(226.4144, 71.4207),
  level(9, "challenge_fuben/challenge_9.png"_frame).at(109.6923, 129.5426),
  level(10, "challenge_fuben/challenge_10.png"_frame).at(1.03, 31.6615)).tagsFrom(50);

constexpr auto levelPath = panel("Panel_right").tag(251).size(650, 517).at(320.3415, 44.04).clearFill().holds(
  image("Image_3", "async_ui/challengeFuben/challenge_bg.png"_file)
    .tag(40).size(843, 517).at(650, 0).anchor(1, 0).followX(),
  image("Image_4", "challenge_fuben/challenge_line.png"_frame).tag(41).size(511, 353).at(332.1023, 259.6232),
  panel("Panel_Layer").tag(42).size(650, 517).followSize().touch().clearFill().holds(levels));

constexpr auto chapterList = panel("Panel_left")
  .tag(242).size(245, 500).at(75, 55).nineSlice(-16, -14, 32, 28).clearFill().holds(
  scrollArea("ScrollView_chapter").tag(113).size(245, 500).clearFill().innerSize(245, 501));

constexpr auto levelAndStars = siblings(
  image("Image_10", "common_2/name_bg.png"_frame).tag(98).size(166, 29).at(135.6181, 449.9529),
  label("Text_tipsLevel", "第一关", 18, colour::slateText).tag(99).size(57, 21).at(132.9618, 448.7194),
  star("Image_tipsStar3").tag(102).at(182.9958, 416.5139),
  star("Image_tipsStar2").tag(101).at(133.2409, 416.5139),
  star("Image_tipsStar1").tag(100).at(84.5211, 416.5139));

constexpr auto heading(Name plate, Name caption, std::string_view text, double textWidth) {
  return image(plate, picture::namePlate).size(197, 28).nineSlice(53, 9, 56, 10).holds(
    label(caption, text, 17, colour::slateText).size(textWidth, 20).at(99.1107, 12.6).followXY());
}

constexpr auto recommendedPower = panel("Panel_fightValue")
  .tag(103).size(200, 100).at(135, 282.2174).anchor(0.5, 0).followX().touch().clearFill().holds(
  heading("Image_137", "Text_105", "推荐战力", 70).tagsFrom(453).at(100.8785, 72.3933),
  image("chenghao_bg", picture::powerBanner).tag(451).size(275, 65).at(104.86, 34.19).scale(0.8).followXY().holds(
    digitLabel("Text_fightvalue", "9999999", picture::smallPowerDigits, 14, 18)
      .tag(452).at(95.4, 31.4401).anchor(0, 0.5).scale(1.2)));

constexpr auto clearRewards = panel("Panel_awards")
  .tag(455).size(200, 140).at(133.191, 281.314).anchor(0.5, 1).followX().touch().clearFill().holds(
  heading("Image_111", "Text_106", "通关奖励", 71).tagsFrom(456).at(101.8788, 112.135),
  scrollArea("ScrollView_awards").tag(460).size(205, 80).at(100, 17.0001).anchor(0.5, 0).followX()
    .clearFill().horizontal().innerSize(205, 80));

// Open in a new tree, where it takes every touch on the page until the logic hides it.
constexpr auto levelTips = panel("Panel_tips").tag(80).size(1136, 640).touch().clearFill().holds(
  panel("Panel_52").tag(462).size(270, 500).at(459.63, 73.38).touch().clearFill().holds(
    image("Image_2", picture::columnBackdrop)
      .tag(81).size(261, 481).at(135, 250).followXY().nineSlice(103, 72, 108, 366),
    button("Button_tipsClose", picture::alternateCloseButton)
      .tag(97).size(72, 69).at(243.5511, 479.3899).scale(0.6).nineSlice(15, 11, 42, 47),
    levelAndStars,
    recommendedPower,
    clearRewards,
    button("Button_starChallenge", picture::confirmButton).tag(461).size(97, 47).at(133.9913, 110.9999)
      .nineSlice(15, 11, 67, 25).title("开始挑战", 18, colour::plumCaption)));  // "start the challenge"

constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("Panel_1").tag(226).size(1136, 640).clearFill().holds(levelPath, chapterList, levelTips));

extern constexpr Layout Result{tree};

}  // namespace lyo::challenge_fuben::zhumotan_layer
