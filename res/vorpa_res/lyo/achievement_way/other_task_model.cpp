// A task row of the achievements window's category page. The logic fills the name, the tip, the progress figure
// "text_task_value", the points on the badge and the reward slot "award_panel".
#include "layout_model/describe.h"

namespace lyo::achievement_way::other_task_model {

// The logic shows the claim button or one of the two "claimed" stamps.
constexpr auto claimState = siblings(
  image("image_is_get", "common_2/haveGet.png"_frame).tag(469).size(79, 39).at(732.525, 54.4217),
  button("btn_get", picture::confirmButton).tag(367).size(97, 47).at(731.0205, 55.1598)
    .nineSlice(15, 11, 67, 25).title("领取奖励", 20, colour::plumCaption),
  image("Image_got", "fuli/got.png"_frame).tag(369).size(92, 62).at(733.5268, 50.5339).hidden());

constexpr auto texts = siblings(
  label("text_task_name", "任务名称", 24, colour::valueBlue).tag(370).size(98, 28).at(132.1, 80).anchor(0, 0.5),
  label("text_01", "奖励：", 18, colour::slateText).tag(371).size(45, 21).at(505, 54.7816).anchor(1, 0.5),  // "reward:"
  label("text_task_tip", "获得1000点成就点数", 20, colour::slateText).tag(467)
    .size(187, 23).at(132.1, 50).anchor(0, 0.5));

constexpr auto reward = siblings(
  button("btn_award", "common_2/box_red.png"_frame).tag(468)
    .size(80, 80).at(450.0083, 63.0086).hidden().nineSlice(15, 11, 50, 58),
  panel("award_panel").tag(644).size(90, 90).at(515, 14).touch());

constexpr auto pointsBadge = siblings(
  image("Image_2", "achievement/achieve_dot.png"_frame).tag(548).size(101, 87).at(63, 56.5).followY(),
  label("text_achievement", "100", 18, colour::valueBlue).tag(549).size(33, 21).at(62, 23).alignCentre());

constexpr auto tree = sizedRoot(810, 112).holds(
  panel("panel_item").tag(365).size(810, 113).at(2.9741, -1.487).touch().holds(
    image("Image_47", "common_2/common2_item_bg.png"_frame).tag(366)
      .size(810, 113).at(405, 56.5).followXY().followSize().nineSlice(88, 21, 92, 48),
    claimState,
    texts,
    reward,
    label("text_task_value", "1000/100", 20, colour::slateText).tag(546).size(88, 23).at(132.1, 25).anchor(0, 0.5),
    pointsBadge));

extern constexpr Layout Result{tree};

}  // namespace lyo::achievement_way::other_task_model
