// "Magic treasure awakening": the magic treasure on the left; on the right what awakening gives, its condition and the
// button. The logic writes the fighting power and the attributes, sets both skill icons and shows the gains.
#include "layout_model/describe.h"

namespace lyo::fabao::FabaoInfoWin {

constexpr auto splitLine(Name name) { return image(name, picture::splitLine).size(350, 2).anchor(0, 0.5); }

constexpr auto headings = siblings(
  splitLine("Image_11").at(469, 323.2),
  splitLine("Image_11_0").at(468.9, 123.1),
  image("Image_20_0", picture::sectionPlate).size(244, 36).at(615, 513.5).nineSlice(3, 6, 161, 13).holds(
    label("fabaotxt", "属性永久提升", 20, colour::creamText).at(81.2, 17.9)),  // "attributes raised for good"
  label("qualityTxt", "技能强化", 22, colour::charcoalText).at(552.3, 265.9),  // "skill strengthened"
  label("propDesc", "获得新技能", 22, colour::charcoalText).at(507, 166.1).anchor(0, 0));  // "new skill gained"

constexpr auto titleBar = siblings(
  image("Image_1", picture::titleStrip).size(165, 40).at(416, 552.6).followX().holds(
    label("Text_1", "法宝觉醒", 22).at(82.5, 22).followX()),
  button("closeBtn", picture::closeButton).size(72, 69).at(815.5, 563.5).nineSlice(15, 11, 42, 47));

constexpr auto displayMarks = siblings(
  image("fightImage", picture::placeholder).size(116, 48).at(111.6, 47.4).hidden(),
  image("zhenpin", "fabao/zhenpin.png"_frame).size(62, 64).at(59.8, 493.3).hidden());  // "rare"

constexpr auto powerBanner = image("Image_4", picture::powerBanner).size(305, 52).at(643.3, 466.2).holds(
  image("fightImage", "common_/zhanli.png"_frame).size(50, 26).at(44.4, 20.3).scale(0.9),
  label("fightValue", "0", 26, colour::chestnutText).at(79, 17.5).anchor(0, 0.5).hidden(),
  digitLabel("fightAtlas", "999999", picture::smallPowerDigits, 16, 21).at(81.1, 20.4).anchor(0, 0.5));

constexpr auto rowText(Name name, std::string_view text, Colour colour) {
  return label(name, text, 22, colour).anchor(0, 0.5);
}
constexpr auto caption(Name name, std::string_view text) { return rowText(name, text, colour::charcoalText); }
constexpr auto currentValue(Name name) { return rowText(name, "0", colour::deepValueBlue); }
constexpr auto pendingGain(Name name) { return rowText(name, "0", colour::gainGreen).hidden(); }
constexpr auto gainMark(Name name) { return rowText(name, "+", colour::gainGreen).size(16, 25).hidden(); }
constexpr auto upArrow(Name name) { return image(name, picture::blueArrowViaFirstSheet).size(16, 18).hidden(); }

// Attack, health and defence. "upFlag_1" and "tempTotalAddValue" are the gain of fighting power, and stand above the
// block, on the power banner.
constexpr auto gainBlock = panel("Panel_14").size(287, 169).at(502.2, 275.1).touch().holds(
  upArrow("upFlag_2").at(211.2, 142.6),
  caption("Text_1", "攻击:").at(32.7, 140.4),
  caption("Text_1_0", "生命:").at(32, 108.2),
  caption("Text_1_0_0", "防御:").at(32.7, 74),
  currentValue("attackValue").at(95.1, 139.9),
  currentValue("lifeValue").at(95.1, 105.8),
  currentValue("defenceValue").at(94.8, 72.7),
  pendingGain("tempAttackValue").at(224.2, 140.7),
  pendingGain("tempLifeValue").at(223, 105.7),
  pendingGain("tempDefenceValue").at(223.1, 73.1),
  gainMark("plus1").at(222, 164.8),
  gainMark("plus2").at(222.4, 131.4),
  gainMark("plus3").at(222.4, 102),
  upArrow("upFlag_3").at(211.7, 107.1),
  upArrow("upFlag_4").at(211.7, 76),
  upArrow("upFlag_1").at(209, 189.1),
  pendingGain("tempTotalAddValue").at(220, 185.7),
  rowText("tempCriticalValue", "9999", colour::lightGreen).size(50, 25).at(237.4, 63.6).hidden(),
  upArrow("upFlag_5").at(213.4, 65.2),
  image("Image_1", "common_/icon_2.png"_frame).size(20, 20).at(12.2, 142.4),
  image("Image_1_0", "common_/icon_1.png"_frame).size(20, 20).at(12, 106.2),
  image("Image_1_0_0", "common_/icon_3.png"_frame).size(20, 20).at(13, 73),
  gainMark("plus4").at(205.2, 250.5));

constexpr auto skillSlot(Name name) {
  return image(name, "fabaonew/pill_bg.png"_frame).size(90, 84).holds(
    sprite("addSkillImage", picture::sampleSkillIcon).size(70, 70).at(45, 42).followXY(),
    image("qualityIcon", picture::placeholder).size(25, 29).at(4.3, 73).hidden());
}

constexpr auto skills = siblings(
  skillSlot("addSkillBg_1").at(724.3, 269.4),
  skillSlot("addSkillBg_2").at(724.3, 178.9).holds(
    image("newTip", "fabaonew/new.png"_frame).size(24, 24).at(58.8, 60.8)));

constexpr auto awakening = siblings(
  label("cond", "觉醒条件：参与百倍返利", 22, colour::deepValueBlue).at(522.5, 86.4).anchor(0, 0),
  button("juexingbtn", picture::pinkButton).size(137, 57).at(652.3, 52.6)
    .pressed(picture::pinkButton).nineSlice(15, 4, 107, 49).title("觉醒", 22));  // "awaken"

constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("Panel_1").size(1136, 640).touch().fill(colour::nearBlack, 94).holds(
    panel("Panel_2").size(832, 574).at(134.3, 24).touch()
      .background(picture::dialogBackdrop).nineSlice(42, 29, 312, 219).holds(
      image("displayBg", "fabaonew/show_bg.png"_frame).size(462, 522).at(241.8, 278.8),
      headings,
      titleBar,
      displayMarks,
      powerBanner,
      gainBlock,
      skills,
      awakening)));

extern constexpr Layout Result{tree};

}  // namespace lyo::fabao::FabaoInfoWin
