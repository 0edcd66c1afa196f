// "Star Atlas": the catalogue of comet stars. The logic fills "PageView_page" with the stars of the ticked grades.
#include "layout_model/describe.h"

namespace lyo::equipXianJieHuiXing::equip_xingPu_layer {

constexpr auto frame = image("Image_bg", picture::largeDialogBackdrop)
  .size(610, 575).at(306.6282, 300.754).nineSlice(138, 109, 144, 115).holds(
  image("Image_listBg", picture::innerBackdrop)
    .size(490, 400).at(316.5991, 238.5796).followX().nineSlice(16, 14, 18, 16),
  image("Image_titleNameBg", picture::titleStrip).size(165, 40).at(317.6113, 511.3316).holds(
    label("Text_title", "星谱", 20).size(43, 23).at(78.4443, 18.3371)));

// A box is ticked while its "Image_selectLight" is shown.
constexpr auto tickBox(Name name, std::string_view caption, Colour captionColour) {
  return image(name, picture::largeCheckBox).size(37, 37).holds(
    image("Image_selectLight", picture::tick).size(45, 35).at(20.2194, 19.0715),
    label("Text_color", caption, 20, captionColour).size(43, 23).at(60.2302, 16.0859));
}

constexpr auto gradeFilter = panel("Panel_selectAll").size(500, 40).at(85.6448, 457.2928).touch().holds(
  tickBox("Image_green", "绿色", colour::gradeGreen).at(24.6777, 20.001),
  tickBox("Image_blue", "蓝色", {65, 166, 213}).at(116.5892, 20.1889),
  tickBox("Image_purple", "紫色", {219, 111, 205}).at(208.0929, 19.1543),
  tickBox("Image_orange", "橙色", {255, 150, 37}).at(298.3742, 19.3421),
  tickBox("Image_red", "红色", {246, 86, 86}).at(391.1003, 19.9375));

// Both templates are parked right of the canvas. The logic lays copies of the entry out on a copy of the page.
constexpr auto pageTemplate = panel("Panel_slot").tag(133).size(475, 390).at(1702.859, 170.751).touch();

constexpr auto entryTemplate = image("Image_item", "equipXianjieHuiXing/xingPuItemBg.png"_frame).tag(95)
  .size(234, 95).at(2119.37, 60.1332).anchor(0, 1).holds(
  panel("Panel_item").tag(97).size(70, 70).at(12.0134, 10.7482),
  label("Text_name", "名字", 18).tag(98).size(39, 21).at(90.8643, 65.1236).anchor(0, 0.5),
  panel("Panel_dec").tag(99).size(130, 30).at(90.8642, 11.6441));

constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("Panel_main").tag(171).size(600, 550).at(568, 320).anchor(0.5, 0.5).followXY().touch().holds(
    frame.tagsFrom(172),
    pager("PageView_page").tag(100).size(480, 392).at(77.88, 55.17),
    gradeFilter.tagsFrom(80),
    button("Button_close", picture::alternateCloseButton).tag(177)
      .size(72, 69).at(596.7536, 528.7061).scale(0.7).nineSlice(15, 11, 42, 47),
    pageTemplate,
    entryTemplate));

extern constexpr Layout Result{tree};

}  // namespace lyo::equipXianJieHuiXing::equip_xingPu_layer
