// "Shatter Stars": breaks comet stars into immortal dust. The logic lists the owned stars of the ticked grades in
// "ListView_list" and writes the yield into "Text_Count".
#include "layout_model/describe.h"

namespace lyo::equipXianJieHuiXing::equip_suiXing_layer {

constexpr auto frame = image("Image_bg", picture::largeDialogBackdrop)
  .size(565, 500).at(304.0705, 287.7539).nineSlice(138, 109, 144, 115).holds(
  image("Image_listBg", picture::innerBackdrop).size(520, 265).at(294.93, 238.5796).followX().nineSlice(16, 14, 18, 16),
  image("Image_titleNameBg", picture::titleStrip).size(165, 40).at(291.6108, 436.3314).holds(
    label("Text_title", "碎星", 20).size(43, 23).at(83.5298, 18.3369)));

enum class Ticked { no, yes };

constexpr auto tickBox(Name name, std::string_view caption, Colour captionColour, Ticked ticked) {
  return image(name, picture::largeCheckBox).size(37, 37).holds(
    image("Image_selectLight", picture::tick).size(45, 35).at(20.2194, 19.0715).hidden(ticked == Ticked::no),
    label("Text_color", caption, 20, captionColour).size(43, 23).at(60.2302, 16.0859));
}

constexpr auto gradeFilter = panel("Panel_selectAll").size(500, 40).at(59.3686, 408.7232).touch().holds(
  tickBox("Image_green", "绿色", colour::gradeGreen, Ticked::yes).at(24.6777, 20.001),
  tickBox("Image_blue", "蓝色", {65, 166, 213}, Ticked::yes).at(116.5892, 20.1889),
  tickBox("Image_purple", "紫色", {219, 111, 205}, Ticked::no).at(208.0929, 19.1543),
  tickBox("Image_orange", "橙色", {255, 150, 37}, Ticked::no).at(298.3742, 19.3421),
  tickBox("Image_red", "红色", {246, 86, 86}, Ticked::no).at(391.1003, 19.9375));

// "Select all", and "shattering gives immortal dust:" with its figure.
constexpr auto yieldLine = siblings(
  tickBox("Image_selectAll", "全选", colour::valueBlue, Ticked::yes).at(488.7358, 124.0345),
  label("Text_dec", "分解可得仙尘：", 16, colour::valueBlue).size(105, 18).at(123.8435, 125.9874),
  label("Text_Count", "0", 16, colour::gradeGreen).size(12, 18).at(177.0396, 125.9874).anchor(0, 0.5));

// Here "Button_break" starts the shattering; it does not close the dialog as it does on other screens.
constexpr auto buttons = siblings(
  button("Button_close", picture::alternateCloseButton).tag(177)
    .size(72, 69).at(574.9499, 475.6772).scale(0.7).nineSlice(15, 11, 42, 47),
  button("Button_break", "common_2/btn_3.png"_frame).tag(101)
    .size(97, 47).at(317.1194, 90.1337).nineSlice(15, 11, 67, 25).title("开始分解", 20, colour::plumCaption));

// Parked right of the canvas, for the logic to copy once per row of stars.
constexpr auto rowTemplate = panel("Panel_slot").tag(133).size(510, 80).at(1256.31, 373.6524).touch();

constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("Panel_main").tag(171).size(600, 550).at(568, 320).anchor(0.5, 0.5).followXY().touch().holds(
    frame.tagsFrom(172),
    verticalList("ListView_list").tag(176).size(512, 259).at(60.3341, 146.3061).itemMargin(5),
    gradeFilter.tagsFrom(80),
    yieldLine.tagsFrom(96),
    buttons,
    rowTemplate));

extern constexpr Layout Result{tree};

}  // namespace lyo::equipXianJieHuiXing::equip_suiXing_layer
