// A task row of the achievements window's summary page. The logic fills the name, the tip, the progress bar and the
// reward slot "award_panel".
#include "layout_model/describe.h"

namespace lyo::achievement_way::first_task_model {

// The logic shows the claim button or one of the two "claimed" stamps.
constexpr auto claimState = siblings(
  image("image_is_get", "common_2/haveGet.png"_frame).tag(469).size(79, 39).at(732.525, 54.4217),
  button("btn_get", picture::confirmButton).tag(367).size(97, 47).at(735.02, 55.37).followY()
    .nineSlice(15, 11, 67, 25).title("领取奖励", 20, colour::plumCaption),
  image("Image_got", "fuli/got.png"_frame).tag(369).size(92, 62).at(733.5268, 50.5339).hidden());

constexpr auto texts = siblings(
  label("text_task_name", "成就任务名称", 24, colour::valueBlue).tag(370).size(147, 28).at(144.0186, 78).anchor(0, 0.5),
  label("text_01", "奖励：", 18, colour::slateText).tag(371)  // "reward:"
    .size(45, 21).at(550, 54.7816).anchor(1, 0.5).hidden(),
  label("text_task_tip", "获得1000点成就点数", 18, colour::slateText).tag(467)
    .size(169, 21).at(143, 39).anchor(0, 0.5));

constexpr auto progress = image("image_barBg", "achievement/progress_bg2.png"_frame).tag(470)
  .size(241, 17).at(265, 18).nineSlice(11, 5, 219, 7).holds(
  progressBar("loadingbar", "achievement/progress.png"_frame).tag(471)
    .size(236, 11).at(120.5, 8.5).followXY().percent(66),
  label("text_value", "0/0", 17, colour::slateText).tag(472).size(28, 20).at(120.5, 7.1672).followXY());

constexpr auto reward = siblings(
  panel("award_panel").tag(643).size(90, 90).at(535, 14).touch(),
  button("btn_award", "common_2/box_red.png"_frame).tag(468)
    .size(80, 80).at(605, 61.0087).hidden().nineSlice(15, 11, 50, 58));

constexpr auto tree = sizedRoot(810, 112).holds(
  panel("panel_item").tag(365).size(810, 113).at(2.9741, -1.487).touch().holds(
    image("Image_47", "achievement/item_bg.png"_frame).tag(366)
      .size(810, 113).at(405, 56.5).followXY().followSize().nineSlice(88, 21, 629, 65),
    image("Image_7", "achievement/big_icon.png"_frame).tag(120).size(84, 91).at(68, 56.5).scale(1.1).followY(),
    claimState,
    texts,
    progress,
    reward));

extern constexpr Layout Result{tree};

}  // namespace lyo::achievement_way::first_task_model
