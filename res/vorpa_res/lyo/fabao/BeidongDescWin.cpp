// The tips of a magic treasure's passive skill; TalentDescWin has the same names. The logic sets the icon and the name,
// and fills the four empty areas, which grow downwards. There is no close button.
#include "layout_model/describe.h"

namespace lyo::fabao::BeidongDescWin {

constexpr auto splitLine(Name name) { return image(name, "common_/bg_tips_h_split.png"_frame).size(340, 2); }

constexpr auto textArea(Name name) { return panel(name).anchor(0, 1).touch(); }

// The bullets mark "descPanel_1" and "descPanel_2", but move with the header.
constexpr auto header = panel("Panel_2").tag(1145).size(354, 190).at(-1.5549, 135.4569).touch().holds(
  label("skillname", QvtString2{284}, 22, colour::creamText).tag(148)
    .size(47, 25).at(112.9012, 136.6237).anchor(0, 0.5),
  splitLine("Image_2").tag(1921).at(172.3351, 88.9498),
  image("Image_3", picture::bullet).tag(1922).size(16, 16).at(15.6789, 65.7154),
  image("Image_3_0", picture::bullet).tag(1923).size(16, 16).at(15.5551, 9.1948),
  image("addSkillBg", "fabaonew/pill_bg.png"_frame).tag(2820).size(90, 84).at(49.2708, 136.8588).holds(
    sprite("addSkillImage", picture::sampleSkillIcon).tag(2821).size(70, 70).at(45, 42).followXY()));

// "curTxt" is the caption of "skillEffectPanel".
constexpr auto description = siblings(
  label("curTxt", QvtString2{285}, 20, colour::brightYellow).tag(152).size(90, 23).at(4.9785, 97.6359).anchor(0, 1),
  textArea("descPanel_1").tag(154).size(300, 30).at(25.122, 212.0476),
  splitLine("Image_2_0").tag(3731).at(175.4278, 107.2132),
  textArea("nextLvPanel").tag(155).size(335, 55).at(21.8926, 164.4296),
  textArea("descPanel_2").tag(3730).size(300, 30).at(24.4417, 157.9844),
  textArea("skillEffectPanel").tag(3733).size(240, 30).at(98.221, 101.8597));

constexpr auto awakeningNote = label("juexingTxt", QvtString2{286}, 20, {196, 20, 16}).tag(3737)
  .size(203, 23).at(141.0088, 28.0815).anchor(0, 1).shadow(colour::alertRed, 0, 0);

constexpr auto tree = sizedRoot(439, 277).holds(
  panel("Panel_1").tag(146).size(354, 320).touch()
    .background("common_/bg_tips_.png"_frame).nineSlice(10, 10, 92, 99).holds(
    panel("panel").tag(3764).size(354, 320).touch().holds(header, description, awakeningNote)));

extern constexpr Layout Result{tree};

}  // namespace lyo::fabao::BeidongDescWin
