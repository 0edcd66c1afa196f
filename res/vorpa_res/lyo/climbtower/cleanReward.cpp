// "Sweep result": the rewards for completing the tower's cleared floors in one tap. The logic names the floors in "msg"
// and lists the rewards in "listView".
#include "layout_model/describe.h"

namespace lyo::climbtower::cleanReward {

constexpr auto tree = sizedRoot(560, 480).holds(
  panel("Panel_1").tag(152).size(620, 480).at(-35.393, 0.0001).touch()
    .background(picture::dialogBackdrop).nineSlice(45, 34, 311, 220).holds(
    image("Image_2", picture::titleStrip).tag(154).size(165, 40).at(310, 460.3095).followX(),
    verticalList("listView").tag(156).size(527, 280).at(45.1458, 103.4218)
      .background(picture::innerBackdrop).nineSlice(16, 14, 18, 16),
    label("Text_6", "扫荡结果", 22).tag(1348).size(91, 25).at(307.8202, 463.3276),
    image("Image_5", "common_2/bg_common.png"_frame)
      .tag(1349).size(527, 36).at(305.8181, 419.1812).nineSlice(36, 11, 40, 8),
    label("msg", "已完成1到99层的奖励获取", 22, colour::slateText).tag(1350).size(255, 25).at(305.1011, 418.3024),
    button("okBtn", picture::cancelButton).tag(1351).size(97, 47).at(310, 49.94).followX()
      .nineSlice(15, 11, 67, 25).title("确定", 22, colour::navyCaption)));

extern constexpr Layout Result{tree};

}  // namespace lyo::climbtower::cleanReward
