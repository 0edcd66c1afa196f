// A war deity's aptitude training: its aptitudes with their gains beside its attributes, over the bless bar and the
// cost, all filled by the logic. The two blocks use the same names, so a row is looked up from its block.
#include "layout_model/describe.h"

namespace lyo::changeAvatar::RaiseWushenWin {

constexpr auto headingPlate(Name name) { return image(name, picture::sectionPlate).size(244, 36); }

constexpr auto block(Name name, std::string_view heading) {
  return panel(name).size(278, 246).anchor(-0.2, 0).touch()
    .background(picture::innerBackdrop).nineSlice(17, 14, 16, 16).holds(
    headingPlate("Image_38").at(124, 276.4),
    label("Text_1_1", heading, 22, colour::offWhiteText).size(91, 25).at(11, 276.4).anchor(0, 0.5));
}

constexpr double rowY(int row) { return 225 - 34 * row; }

constexpr auto caption(int row) {
  return label(numbered("type_text_", row), "生命:", 18, colour::darkBrownText).size(43, 21).at(52.5, rowY(row));
}

constexpr auto value(int row, double x) {
  return label(numbered("type_value_", row), "0", 18, colour::midBrownText)
    .size(13, 21).at(x, rowY(row)).anchor(1, 0.5);
}

constexpr auto aptitude(int row) { return value(row, 190); }

constexpr auto attribute(int row) { return value(row, 252); }

constexpr auto arrow(int row) {
  return image(numbered("type_flag_", row), picture::blueArrowViaFirstSheet).size(16, 18).at(219, rowY(row));
}

constexpr auto gain(int row) {
  return label(numbered("type_add_", row), "0", 18, colour::gainGreen).size(13, 21).at(235, rowY(row)).anchor(0, 0.5);
}

// The plus signs and the critical value stay hidden until a training brings a gain.
constexpr auto plusSign(Name name) {
  return label(name, "+", 22, colour::gainGreen).size(16, 25).anchor(0, 0.5).hidden();
}

constexpr auto plusSigns = siblings(
  plusSign("plus1").at(196, 203),
  plusSign("plus2").at(196, 246),
  plusSign("plus3").at(196, 174));

constexpr auto criticalGain = siblings(
  label("tempCriticalValue", "9999", 22, colour::lightGreen).size(50, 25).at(213, rowY(3)).anchor(0, 0.5).hidden(),
  image("upFlag_5", picture::blueArrowViaFirstSheet).size(16, 18).at(189, rowY(3)).hidden());

constexpr auto plusAboveHeading = plusSign("plus4").at(180, 335.1);

constexpr auto aptitudes = block("leftPanel", "资质属性").at(-13.6, 152).holds(
  caption(1), aptitude(1), gain(1),
  plusSigns,
  arrow(1),
  criticalGain,
  plusAboveHeading,
  caption(2), caption(3), caption(4),
  aptitude(2), gain(2), arrow(2),
  aptitude(3), gain(3), arrow(3),
  aptitude(4), gain(4), arrow(4),
  arrow(5), gain(5), aptitude(5), caption(5));

constexpr auto attributes = block("rightPanel", "武尊属性").at(284.4, 149.6).holds(
  caption(1), attribute(1),
  plusSigns,
  criticalGain,
  plusAboveHeading,
  caption(2), caption(3), caption(4),
  attribute(2), attribute(3), attribute(4), attribute(5),
  caption(5));

constexpr auto material = image("materialBg", picture::innerBackdrop).size(50, 50).at(368.6, 128).holds(
  image("materialSlot", picture::innerBackdrop).size(50, 50).at(25, 25).followXY(),
  label("matiralNum", "0", 20, colour::offWhiteText).size(14, 23).at(19, 10).anchor(1, 0.5).alignRight(),
  label("totalJinjiedan", "0", 20, colour::offWhiteText).size(14, 23).at(31, 10).anchor(0, 0.5),
  label("jinjieNumSplit", "/", 20, colour::offWhiteText).size(11, 23).at(25, 10));

constexpr auto blessBar = panel("Panel_16").size(280, 50).at(-25.5, 95).touch().holds(
  image("Image_15", "common_/progressbg.png"_frame).size(340, 26).at(159.8, 33).nineSlice(5, 8, 277, 10),
  progressBar("blessLoadingBar", "common_/progress.png"_frame).size(320, 29).at(-0.6, 33).anchor(0, 0.5).percent(47),
  label("curBlessNum", "0", 22, colour::offWhiteText).size(15, 25).at(159.4, 33));

constexpr auto cost = panel("Panel_15").size(287, 200).at(79, -59.5).touch().nineSlice(-44, -25, 88, 50).holds(
  headingPlate("Image_14").at(87.1, 176.6),
  material,
  blessBar,
  label("Text_11_0_0", "资质", 20, colour::offWhiteText).size(43, 23).at(-26, 176.6).anchor(0, 0.5),  // "aptitude"
  label("ownNumTxt", "变异可继承资质培养属性", 16, {76, 62, 42})  // a mutation inherits what was trained
    .size(179, 18).at(-26.1, 100).anchor(0, 0.5),
  image("image_critical", "up_step/critical.png"_frame).size(83, 71).at(205, 174.6).hidden());

constexpr auto frame = siblings(
  image("Image_2", picture::titleStrip).size(165, 40).at(330, 480),
  label("text_title", "资质培养", 20).size(83, 23).at(330, 480),
  button("btn_close", picture::closeButton).size(72, 69).at(640, 482.5).nineSlice(15, 11, 42, 47));

constexpr auto tree = sizedRoot(1136, 640).holds(
  image("Image_1", picture::placeholder).size(1136, 640).at(568, 320).followXY(),
  panel("Panel_1").size(1136, 640).at(-0.6604, -0.6605).followSize().touch(),
  panel("Panel_1_0").size(660, 500).at(568.5681, 317.056).anchor(0.5, 0.5).followXY().touch()
    .background(picture::dialogBackdrop).nineSlice(51, 37, 294, 210).holds(
    frame,
    aptitudes,
    attributes,
    cost,
    button("raiseBtn", picture::blueButton)
      .size(137, 57).at(556, 68).nineSlice(15, 11, 107, 35).title("培养", 22, colour::offWhiteText)));

extern constexpr Layout Result{tree};

}  // namespace lyo::changeAvatar::RaiseWushenWin
