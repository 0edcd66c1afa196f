// The achievements window. The logic builds the menu in "panel_menu" and shows one of the two pages beside it: the
// summary "panel_first" or a category's tasks in "panel_other". Both pages start shown.
#include "layout_model/describe.h"

namespace lyo::achievement_way::achievement_way_win {

// Lays out the achievements window in layers: the window frame, two pages in the same place, the
// title and controls, and a template row for the category bars. The larger groups are built as
// constants and joined in tree, whose order decides what is drawn on top. The picture barFill is
// shared by the overall bar and the category bars, so replacing it changes them together.
constexpr Picture barFill = "achievement/progress.png"_frame;

constexpr auto trophyAndLevel = siblings(
  image("Image_2", "achievement/icon_bg.png"_frame).tag(153).size(100, 86).at(100, 150),
  image("cup_icon", "achievement/icon_1.png"_frame).tag(165).size(56, 55).at(100, 148),
  image("Image_1", "achievement/level_bg.png"_frame).tag(150).size(176, 39).at(415, 163),
  digitLabel("achieve_level", "999", "vorpa_res/ui/fonteffect/linglonggeNumber.png"_file, 30, 41).tag(152)
    .at(510, 163).anchor(0, 0.5));

// The bar and the figure are separate nodes with nothing to link them, as the samples of 82
// percent and "0/0" show, so both must be set when progress changes. The centre of 298, 15.5 is
// half of 596 x 31, leaving 23 px of trough at either end of the bar.
constexpr auto overallProgress = image("image_barBg", "achievement/progress_bg.png"_frame).tag(251)
  .size(596, 31).at(477.31, 125).followX().nineSlice(11, 5, 574, 21).holds(
  progressBar("loadingbar_all", barFill).tag(252).size(550, 11).at(298, 15.5).followXY().percent(82),
  label("text_all_value", "0/0", 20, colour::slateText).tag(253).size(33, 23).at(298, 13.95).followXY(),
  // "achievement level 10 unlocks the bronze trophy"
  label("achieve_des", "成就等级达到10级可解锁铜奖杯", 18, colour::slateText).tag(356)
    .size(257, 21).at(292.04, -20.15).followXY().hidden());

// The task list is anchored at its top edge, so it hangs down from y 252.7, about 19 px below the
// data panel. "list_loading" is 95 px high, enough for three whole 25 px rows, and noClip lets
// rows beyond that be drawn instead of cut off.
constexpr auto summaryPage = panel("panel_first").tag(123).size(809, 480).at(249.5972, 59.4759).touch().holds(
  panel("panel_all_data").tag(124).size(809, 200).at(404.5, 271.8028).anchor(0.5, 0).followX().touch()
    .fill(colour::editorBlue, 102).holds(
    image("image_bg", "async_ui/achievement_way/bg.png"_file).tag(125).size(809, 220).at(404.5, 100).followXY(),
    trophyAndLevel,
    overallProgress,
    verticalList("list_loading").tag(286).size(715, 95).at(52.4285, 5).gravity(Gravity::centreX).noClip()),
  verticalList("list_fist_task").tag(126).size(810, 250).at(402.3965, 252.7285).anchor(0.5, 1).followX()
    .gravity(Gravity::centreX).itemMargin(5));

// This page stands where the summary does and comes later in tree, so it is drawn over the summary
// while both are shown.
constexpr auto categoryPage = panel("panel_other").tag(127).size(809, 480).at(249.6, 59.48).touch().holds(
  verticalList("list_other_task").tag(130).size(810, 480).at(404.5, 240).anchor(0.5, 0.5).followXY()
    .gravity(Gravity::centreX));

// The menu ends at x 246.5, about 3 px short of the pages. The hidden "btn_rule" lies over the
// menu's foot, so it has to come after it.
constexpr auto titleAndControls = siblings(
  image("image_title", "winName/win_achievement.png"_frame).tag(553).size(136, 40).at(212.6592, 575.36).followXY(),
  panel("panel_menu").tag(121).size(164, 480).at(82.5407, 60.6163).touch()
    .background(picture::innerBackdrop).nineSlice(25, 14, 1, 16),
  button("btn_close", picture::closeButton).tag(555)
    .size(72, 69).at(1047.733, 566.3889).followX().nineSlice(15, 11, 42, 47),
  button("btn_rule", picture::helpButton).tag(3159)
    .size(46, 46).at(68.515, 63.2758).hidden().nineSlice(15, 11, 15, 23));

constexpr auto categoryName(Name name) { return label(name, "成就类别", 18, colour::slateText).size(75, 21); }

// Both bars of a row contain nodes called "loadingbar" and "text_value", so these must be looked
// up through the bar's own image, whose name differs.
constexpr auto categoryBar(Name name, int percent, int figureSize, int figureHeight) {
  return image(name, "achievement/progress_bg2.png"_frame).size(241, 17).nineSlice(11, 5, 219, 7).holds(
    progressBar("loadingbar", barFill).size(236, 11).at(120.5, 8.5).followXY().percent(percent),
    label("text_value", "0/0", figureSize, colour::slateText).size(28, figureHeight).at(120.5, 7.1672).followXY());
}

// Two categories to a row of "list_loading". The template lies over either page until the logic hides or removes it.
constexpr auto categoryRowTemplate = panel("panel_loading_model")
  .tag(287).size(715, 25).at(299.9256, 402).touch().holds(
  categoryName("text_other_name_1").tag(254).at(43.0702, 12.9401),
  categoryBar("image_barBg_1", 73, 16, 18).tagsFrom(255).at(209.8525, 15.551).followX(),
  categoryName("text_other_name_2").tag(288).at(427.2755, 14.0899),
  categoryBar("image_barBg_2", 78, 17, 20).tagsFrom(289).at(593.021, 12.5).followXY());

constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("Panel_1").tag(287).size(1136, 640).followXY().followSize().touch().holds(
    image("Image_bg", picture::windowFrame).tag(422)
      .size(1120, 632).at(568.1136, 318.0688).followX().nineSlice(277, 208, 641, 224),
    summaryPage,
    categoryPage,
    titleAndControls,
    categoryRowTemplate));

extern constexpr Layout Result{tree};

}  // namespace lyo::achievement_way::achievement_way_win
