// The summit draw's rewards, floor by floor. The logic fills "ListView_awardLayer" with copies of "Panel_layer".
#include "layout_model/describe.h"

namespace lyo::dengfengzhaoji::dengfengAwardTips {

constexpr auto dialog = image("Image_bg", picture::largeDialogBackdrop).size(566, 523).at(584, 309.5).followX().holds(
  image("Image_titleBg", picture::titleStrip).size(165, 40).at(298.5, 436).holds(
    label("Text_title", "奖励一览", 22).at(82.5, 20)),
  verticalList("ListView_awardLayer").size(520, 340).at(40, 76).gravity(Gravity::centreX).itemMargin(10),
  button("Button_sure", picture::confirmButton)
    .size(97, 47).at(298.5, 52).nineSlice(15, 11, 67, 25).title("确  定", 22, colour::plumCaption));

// Parked right of the canvas. The logic shows each copy, sets its floor's name picture and fills its list.
constexpr auto floorTemplate = panel("Panel_layer").size(520, 105).at(1890, 270).hidden().touch().holds(
  image("Image_layerName", "dengfengzhaoji/floorLayer_1.png"_frame).size(32, 81).at(30, 52.5),
  image("Image_awardListBg", picture::innerBackdrop).size(447, 100).at(283.5, 52.5).nineSlice(16, 14, 18, 16),
  horizontalList("ListView_awardList").size(400, 95).at(62, 5).gravity(Gravity::bottom).itemMargin(5),
  button("Button_jumpRight", picture::largeArrow).size(45, 40).at(484.5, 52.5).nineSlice(15, 11, 25, 38));

constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("mainpanel").size(1136, 640).at(0, 1.96).followSize().pinAll().touch().nineSlice(-218, -211, 495, 422).holds(
    dialog,
    button("Button_close", picture::closeButton).size(60, 59).at(851, 489),
    floorTemplate));

extern constexpr Layout Result{tree};

}  // namespace lyo::dengfengzhaoji::dengfengAwardTips
