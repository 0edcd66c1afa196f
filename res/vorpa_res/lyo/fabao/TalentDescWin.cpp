// The tips of a magic treasure's talent: two lines of description, its anger ("nuqi") value, its effect and the anger
// it restores. The logic sets the name, the icon and "nuqiValue", and writes into the five empty text areas.
#include "layout_model/describe.h"

namespace lyo::fabao::TalentDescWin {

constexpr auto splitLine(Name name) { return image(name, "common_/bg_tips_h_split.png"_frame).size(340, 2); }

constexpr auto caption(Name name, QvtString2 text) {
  return label(name, text, 20, colour::brightYellow).size(90, 23).anchor(0, 1);
}

constexpr auto textArea(Name name) { return panel(name).anchor(0, 1).touch(); }

// The two bullets belong to "descPanel_1" and "descPanel_2".
constexpr auto header = panel("Panel_2").tag(1145).size(354, 190).at(0.9, 212.4597).touch().holds(
  label("skillname", QvtString2{284}, 22, colour::creamText)
    .tag(148).size(47, 25).at(116.9535, 136.5765).anchor(0, 0.5),
  splitLine("Image_2").tag(1921).at(172.3351, 88.9498),
  image("Image_3", picture::bullet).tag(1922).size(16, 16).at(15.6789, 65.7154),
  image("Image_3_0", picture::bullet).tag(1923).size(16, 16).at(15.5551, 9.1948),
  image("addSkillBg", "fabaonew/pill_bg.png"_frame).tag(2820).size(90, 84).at(49.2708, 136.8588).holds(
    sprite("addSkillImage", picture::sampleSkillIcon).tag(2821).size(70, 70).at(45, 42).followXY()));

// "nextTxt" is the caption of "nuqiValue", "curTxt" of "skillEffectPanel", and "curTxt_0" of "nuqiRestorePanel".
constexpr auto details = siblings(
  caption("curTxt", QvtString2{285}).tag(152).at(6.2541, 140.6181),
  textArea("descPanel_1").tag(154).size(300, 30).at(27.5768, 289.0488),
  caption("nextTxt", QvtString2{350}).tag(153).at(7.0296, 174.9382),
  splitLine("Image_2_0").tag(3731).at(177.8815, 184.2152),
  textArea("nextLvPanel").tag(155).size(335, 55).at(24.3473, 241.4323),
  textArea("descPanel_2").tag(3730).size(300, 30).at(26.8965, 234.9861),
  splitLine("Image_2_0_0").tag(3732).at(177.7847, 69.4969),
  textArea("skillEffectPanel").tag(3733).size(240, 30).at(99.4968, 144.8408),
  label("nuqiValue", "1000", 20, colour::highlightYellow).tag(3734).size(43, 23).at(109.8154, 161.4055).anchor(0, 0.5),
  caption("curTxt_0", QvtString2{351}).tag(3735).at(5.8117, 61.8919),
  textArea("nuqiRestorePanel").tag(3736).size(240, 30).at(99.6642, 65.5899));

constexpr auto awakeningNote = label("juexingTxt", QvtString2{286}, 20, {196, 20, 16})
  .tag(3737).size(203, 23).at(135.5587, 29.5817).anchor(0, 1).shadow(colour::alertRed, 0, 0);

constexpr auto tree = sizedRoot(439, 277).holds(
  panel("Panel_1").tag(146).size(354, 400).touch()
    .background("common_/bg_tips_.png"_frame).nineSlice(10, 10, 92, 99).holds(
    panel("panel").tag(3764).size(354, 400).touch().holds(header, details, awakeningNote)));

extern constexpr Layout Result{tree};

}  // namespace lyo::fabao::TalentDescWin
