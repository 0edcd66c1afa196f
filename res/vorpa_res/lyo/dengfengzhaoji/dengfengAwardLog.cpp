// The records of the summit draw. The logic adds one row per draw to "ListView_awardLayer".
#include "layout_model/describe.h"

namespace lyo::dengfengzhaoji::dengfengAwardLog {

constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("mainpanel").size(1136, 640).at(0, 1.98).followSize().pinAll().touch().nineSlice(-218, -211, 495, 422).holds(
    image("Image_bg", picture::largeDialogBackdrop).size(566, 523).at(584, 309.5).followX().holds(
      image("Image_titleBg", picture::titleStrip).size(165, 40).at(298.5, 436).holds(
        label("Text_title", "抽奖记录", 22).at(82.5, 20)),
      image("Image_awardBg", picture::innerBackdrop).size(485, 365).at(298.5, 217.5).nineSlice(16, 14, 18, 16),
      verticalList("ListView_awardLayer").size(480, 360).at(60, 38).itemMargin(10)),
    button("Button_close", picture::closeButton).size(60, 59).at(851, 489)));

extern constexpr Layout Result{tree};

}  // namespace lyo::dengfengzhaoji::dengfengAwardLog
