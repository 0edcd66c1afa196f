// One phase in the list of the phase goal dialog. The logic writes the stage "Text_jie" and the phase's name
// "Text_jieduan", and shows the state tag and the selection frame.
#include "layout_model/describe.h"

namespace lyo::dujie::tagItem {

constexpr auto tree = bareRoot().holds(
  panel("Panel_1").size(239, 77).touch().nineSlice(-48, -10, 96, 20).holds(
    image("Image_11", "common_2/item_bg2.png"_frame).size(239, 77).at(119.5, 38.5).followXY().holds(
      image("Image_12", "common_2/commonBg_03.png"_frame).size(45, 45).at(37.6816, 37.6816).holds(
        label("Text_jie", "1阶", 18).at(22.4861, 19.2717)),
      label("Text_jieduan", "第二阶段", 18, colour::slateText).at(83.4093, 38.4441).anchor(0, 0.5),
      image("Image_state", "dujie/tag.png"_frame).size(32, 52).at(198.6423, 39.9387).hidden(),
      image("Image_seclect", "common_2/selcet_01.png"_frame)
        .size(239, 77).at(119.5, 38.5).followXY().hidden().nineSlice(13, 13, 14, 14))));

extern constexpr Layout Result{tree};

}  // namespace lyo::dujie::tagItem
