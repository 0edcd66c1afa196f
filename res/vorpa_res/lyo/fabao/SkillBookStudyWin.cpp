// The side popup in which a magic treasure learns a skill from a book. The logic fills "listView" with copies of
// "skillBookModel", one for each book.
#include "layout_model/describe.h"

namespace lyo::fabao::SkillBookStudyWin {

constexpr auto splitLine(Name name) { return image(name, "common_/bg_tips_h_split.png"_frame).size(335, 2); }

constexpr auto popup = panel("Panel_1").tag(292).size(346, 526).touch()
  .background("common_/bg_tips_.png"_frame).nineSlice(10, 10, 92, 99).holds(
  label("fabaoName", "点击选择技能书", 24, colour::creamText)  // "tap to choose a skill book"
    .tag(297).size(171, 28).at(91.8254, 497.3485).anchor(0, 0.5),
  splitLine("Image_8_0").tag(324).at(170.6259, 472.5455),
  button("studyBtn", picture::yellowButton).tag(325).size(132, 60).at(174.2186, 40.7059)
    .nineSlice(15, 11, 102, 38).title("学习技能", 22, colour::offWhiteText),
  verticalList("listView").tag(327).size(333, 380).at(6.9624, 79.3074).nineSlice(-42, -42, 84, 84),
  splitLine("Image_8_0_0").tag(1398).at(171.7691, 74.1804));

// Parked right of the popup.
constexpr auto rowTemplate = panel("skillBookModel").tag(302).size(330, 96).at(414.0034, 278.5181).hidden().touch()
  .background("fabao/skillbook_bg.png"_frame).nineSlice(25, 28, 52, 40).holds(
  label("bookName", "【初级】土系抗性", 22, colour::paleBlueGreyText).tag(303).size(179, 25).at(189.8563, 44.8742),
  image("itemBg", "fabao/equip_bg.png"_frame).tag(294).size(74, 74).at(49.7815, 51.4735).holds(
    image("itemIcon", picture::placeholder).tag(295).size(74, 74).at(37.4419, 35.8506),
    image("qualityIcon", picture::placeholder).tag(296).size(25, 29).at(5.296, 72.2866).hidden()));

constexpr auto tree = sizedRoot(293, 506).holds(popup, rowTemplate);

extern constexpr Layout Result{tree};

}  // namespace lyo::fabao::SkillBookStudyWin
