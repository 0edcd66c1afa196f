// One chapter of the Demon-slaying Altar, for the list of zhumotan_layer: a title strip and the menu that hangs from
// it. The logic writes the names and the star counts, shows a model in "Panel_model", and folds the menu.
#include "layout_model/describe.h"

namespace lyo::challenge_fuben::zhumotan_item {

constexpr auto star(Name name) { return image(name, "common_2/stars.png"_frame).size(33, 33); }

// Unfolded in a new tree, it reaches 342 px below the cell.
constexpr auto menu = panel("Panel_menu").size(255, 395).at(-5, 53).anchor(0, 1).followY().clip().clearFill().holds(
  image("Image_66", "challenge_fuben/challenge_chapter_bg.png"_frame)
    .size(255, 370).at(127.5, 0).anchor(0.5, 0).followX().nineSlice(84, 141, 87, 148),
  label("Text_menuName", "章节名称 副标题", 20, colour::slateText).size(148, 23).at(128.5, 302.8913),
  panel("Panel_model").size(200, 200).at(127.5, 99.3243).anchor(0.5, 0).clearFill(),
  star("Image_2_0").at(96.2412, 90.8113).anchor(0.5919, 0.4365),
  label("Text_menuStarNum", "10/30", 20, colour::slateText).size(51, 23).at(113.7404, 88.6476).anchor(0, 0.5),
  button("Button_menu_receive", picture::confirmButton)
    .size(97, 47).at(128.3188, 47.2506).nineSlice(15, 11, 67, 25).title("领取", 20, colour::plumCaption));

constexpr auto titleStrip = siblings(
  image("Image_bg", "challenge_fuben/challenge_chapter.png"_frame)
    .size(245, 53).at(122.5, 26.5).followXY().nineSlice(52, 18, 141, 17),
  label("Text_chapterTitle", "第一章", 20).size(63, 23).at(55.811, 26.0389).followXY(),
  star("Image_2").at(161.3641, 29.3815),
  label("Text_starNum", "10", 20, colour::headingGold).size(21, 23).at(201.5, 24.4275).anchor(1, 0.5),
  label("Text_starSum", "/30", 20).size(33, 23).at(197.5, 24.2135).anchor(0, 0.5));

constexpr auto tree = sizedRoot(245, 53).holds(
  panel("Panel_chapterModel").size(245, 53).at(0, 53).anchor(0, 1).touch().clearFill()
    .holds(menu, titleStrip).tagsFrom(215));

extern constexpr Layout Result{tree};

}  // namespace lyo::challenge_fuben::zhumotan_item
