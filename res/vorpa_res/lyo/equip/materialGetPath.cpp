// "Ways to obtain materials": the logic adds one row to "listView" for each source, either a getPathItem or a copy of
// "model". The frame is 30 wider than the root on each side.
#include "layout_model/describe.h"

namespace lyo::equip::materialGetPath {

constexpr auto dialog = panel("Panel_1").tag(434)
  .size(610, 438).at(-30, 0).touch().background(picture::dialogBackdrop).nineSlice(42, 34, 314, 224).holds(
  image("Image_1_0", "common_/bg_4.png"_frame).tag(435)
    .size(520, 380).at(36.5346, 13.1087).anchor(0, 0).hidden().nineSlice(18, 18, 16, 16),
  verticalList("listView").tag(436).size(520, 380).at(42.7584, 16.1024)
    .background(picture::innerBackdrop).nineSlice(25, 14, 1, 16).gravity(Gravity::centreX),
  image("Image_2", picture::titleStrip).tag(438).size(165, 40).at(297.9723, 416.7661).holds(
    label("title", "材料获取途径", 20).tag(439).size(123, 23).at(82.4999, 20.6874).followX()),
  button("exitBtn", picture::closeButton).tag(440).size(72, 69).at(581.816, 417.095).nineSlice(15, 11, 42, 47));

// Parked and hidden: a copy stays hidden until the logic shows it.
constexpr auto rowTemplate = panel("model").size(512, 98).at(879.4996, 8.8193).hidden().touch()
  .background("team/item_bg.png"_frame).nineSlice(33, 15, 137, 314).holds(
  image("pathBg", "common_/head_slot.png"_frame).size(86, 86).at(54.3051, 50.0204).holds(
    image("path", "vorpa_res/icon/head/head_1.png"_file).size(83, 100).at(43, 43).scale(0.65).followXY()),
  label("pathName", "万兽国度", 22, colour::darkBrownText).size(91, 25).at(104.1201, 58.3816).anchor(0, 0),
  button("gotoBtn", picture::smallYellowButton)
    .size(96, 54).at(457.7205, 49.7072).nineSlice(15, 11, 64, 25).title("前往", 22, colour::chestnutText),
  label("desc", "击杀首领可获得好多好多历练值", 18, colour::gainGreen)
    .size(255, 21).at(104.4319, 22.3519).anchor(0, 0)).tagsFrom(462);

constexpr auto tree = sizedRoot(550, 438).holds(dialog, rowTemplate);

extern constexpr Layout Result{tree};

}  // namespace lyo::equip::materialGetPath
