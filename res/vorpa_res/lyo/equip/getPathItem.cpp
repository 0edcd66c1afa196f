// A row of materialGetPath: one place where a material can be obtained. The logic sets "path", "pathName" and "desc".
#include "layout_model/describe.h"

namespace lyo::equip::getPathItem {

constexpr auto row = panel("model")
  .size(512, 98).touch().background(picture::itemRowBackdrop).nineSlice(33, 15, 352, 59).holds(
  image("pathBg", "common_/head_slot.png"_frame).size(86, 86).at(54.3051, 50.0204).holds(
    image("path", "vorpa_res/icon/head/head_1.png"_file).size(83, 100).at(43, 43).scale(0.65).followXY()),
  label("pathName", "封印妖兽", 22, colour::darkBrownText).size(91, 25).at(104.1201, 58.3816).anchor(0, 0),
  button("gotoBtn", picture::smallYellowButton)
    .size(96, 54).at(457.7205, 49.7072).nineSlice(15, 11, 67, 25).title("前往", 22, colour::plumCaption),
  label("desc", "击杀首领可获得好多好多历练值", 18, colour::gainGreen)
    .size(255, 21).at(104.4319, 22.3519).anchor(0, 0)).tagsFrom(456);

constexpr auto tree = sizedRoot(512, 98).holds(row);

extern constexpr Layout Result{tree};

}  // namespace lyo::equip::getPathItem
