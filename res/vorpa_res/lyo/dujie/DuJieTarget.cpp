// "Phase goals": the phases of a tribulation on the left, the goal of the chosen one on the right. The logic fills
// "ListView_btn" with tagItem rows and puts the goal's description into "Panel_richtext".
#include "layout_model/describe.h"

namespace lyo::dujie::DuJieTarget {

constexpr auto frame = siblings(
  image("Image_bg", picture::dialogBackdrop).size(676, 444).at(568, 320.7427).touch().nineSlice(41, 34, 313, 220),
  button("btn_close", picture::closeButton)
    .size(72, 69).at(888.4413, 537.521).scale(0.971, 0.9536).nineSlice(15, 11, 42, 47),
  image("Image_1", picture::titleStrip)
    .size(165, 40).at(566.6553, 519.7184).scale(1.0048, 1).nineSlice(65, 12, 35, 16).holds(
    label("Text_titile", "阶段目标", 20).at(82.8465, 21.35).followX()));

constexpr auto description = siblings(
  image("image_bg", "async_ui/dujie/tips_bg.png"_file).size(420, 380).at(693.6519, 305.484),
  image("Image_frame", "minghunfuben/bg2.png"_frame).size(414, 150).at(694.5402, 171.4179).holds(
    panel("Panel_richtext").size(300, 100).at(238.3002, 77.6598).anchor(0.5, 0.5).touch()));

constexpr auto phaseList = image("Image_tag_bg", "common_/tips3_bg.png"_frame)
  .size(239, 380).at(364.995, 493.7162).anchor(0.5, 1).nineSlice(42, 42, 46, 46).holds(
  verticalList("ListView_btn").size(239, 380));

constexpr auto headingsAndArt = siblings(
  image("Image_2", "dujie/task_bg.png"_frame).size(238, 28).at(697.9569, 260.9185),
  label("Text_task_target", "任务目标", 20).at(698.3859, 259.4705),
  image("Image_22", "dujie/guanzhou.png"_frame).size(233, 182).at(701.9747, 363.4969),
  image("Image_24", "common_2/common02.png"_frame).size(52, 104).at(538.2983, 187.9237).holds(
    label("Text_attr_1_1_0_1", "任\n务\n描\n述", 16, colour::slateText)  // "task description"
      .at(15.954, 39.6656).anchor(0, 0.5).followY()));

constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("Panel1").size(1136, 640).followSize().touch().holds(frame, description, phaseList, headingsAndArt));

extern constexpr Layout Result{tree};

}  // namespace lyo::dujie::DuJieTarget
