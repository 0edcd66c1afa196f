// The tips of one skill of a magic treasure, with a button that upgrades it. The logic sets the name and the icon, and
// describes the skill's current and next level in "curLvPanel" and "nextLvPanel".
#include "layout_model/describe.h"

namespace lyo::fabao::SubSkillDescWin {

constexpr auto splitLine(Name name) { return image(name, "common_/bg_tips_h_split.png"_frame).size(350, 2); }

// Shown where it stands, this line runs past the popup's right edge.
constexpr auto levelLine = siblings(
  label("Text_2", "等级:", 20).tag(161).size(47, 23).at(341.4134, 282.5403).hidden(),
  label("level", "8/12", 20).tag(162).size(39, 23).at(401.648, 281.7908).hidden());

constexpr auto currentAndNextLevel = siblings(
  label("Text_2_0", "当前等级", 20, colour::highlightYellow).tag(164).size(83, 23).at(54.9213, 245.6472),
  label("Text_2_0_0", "下一等级", 20, colour::highlightYellow).tag(165).size(83, 23).at(55.806, 164.3644),
  panel("curLvPanel").tag(166).size(320, 40).at(15.2453, 190.7142).touch(),
  panel("nextLvPanel").tag(167).size(320, 40).at(14.3239, 109.0579).touch());

// "Takes effect while the magic treasure is deployed."
constexpr auto deployNote = siblings(
  label("Text_2_0_1", "法宝上阵生效", 20, colour::creamText).tag(1116).size(123, 23).at(87.6516, 276.5317),
  image("Image_3", picture::bullet).tag(1907).size(16, 16).at(16.817, 278.7099));

constexpr auto skillIcon = image("addSkillBg", "fabao/equip_bg.png"_frame)
  .tag(2817).size(74, 74).at(51.5178, 343.6005).holds(
  sprite("addSkillImage", picture::sampleSkillIcon).tag(2818).size(70, 70).at(36.9855, 37.2542));

constexpr auto tree = sizedRoot(440, 308).holds(
  panel("Panel_1").tag(159).size(354, 400).touch()
    .background("common_/bg_tips_.png"_frame).nineSlice(10, 10, 92, 99).holds(
    label("skillname", "初级眩晕", 22, colour::creamText).tag(160).size(92, 25).at(103.0654, 345.6127).anchor(0, 0.5),
    levelLine,
    currentAndNextLevel,
    splitLine("Image_2").tag(168).at(174.923, 300.8276),
    button("upgradeSkillBtn", picture::yellowButton).tag(169).size(132, 60).at(173.0904, 43.4703)
      .nineSlice(15, 11, 102, 38).title("升级", 22, colour::offWhiteText),
    deployNote,
    splitLine("Image_2_0").tag(1413).at(172.8509, 83.5555),
    skillIcon));

extern constexpr Layout Result{tree};

}  // namespace lyo::fabao::SubSkillDescWin
