// "Gather Stars": the comet stars that immortal dust buys. The logic fills "ListView_list" with `equip_juXing_item`
// rows.
#include "layout_model/describe.h"

namespace lyo::equipXianJieHuiXing::equip_juXing_layer {

constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("Panel_main").size(600, 550).at(301.546, 43.2042).touch().holds(
    image("Image_bg", picture::largeDialogBackdrop)
      .size(590, 570).at(275.6551, 281.0798).nineSlice(138, 109, 144, 115).holds(
      image("Image_listBg", picture::innerBackdrop)
        .size(535, 450).at(307.98, 246.58).followX().nineSlice(16, 14, 18, 16),
      image("Image_titleNameBg", picture::titleStrip).size(165, 40).at(304.3944, 506.5065).holds(
        label("Text_title", "聚星", 20).size(43, 23).at(81.5298, 18.3369))),
    verticalList("ListView_list").size(530, 445).at(23.9669, 20.1357).itemMargin(5),
    button("Button_close", picture::alternateCloseButton)
      .size(72, 69).at(555.373, 511.1586).nineSlice(15, 11, 42, 47)).tagsFrom(171));

extern constexpr Layout Result{tree};

}  // namespace lyo::equipXianJieHuiXing::equip_juXing_layer
