// The eight-trigram underground palace's tracker: four tasks and the countdown to the boss's return. All five rows
// name their labels alike, so the logic reaches each through its row.
#include "layout_model/describe.h"

namespace lyo::baguadigong::baguadijingwin {

constexpr auto row(Name name) {
  return image(name, "common_/bg_4.png"_frame).followX().nineSlice(25, 25, 2, 2);
}

constexpr auto heading(std::string_view text) {
  return label("Text_bagua_task1", text, 18, colour::highlightYellow).anchor(0, 0.5);
}

constexpr auto rewardCaption = label("Text_bagua_task1_1", "奖励:", 16, colour::paleBlueGreyText)
  .size(38, 18).anchor(0, 0.5);

// The go button and the claimed stamp share one place; the logic hides one of them.
constexpr auto taskRow(Name name) {
  return row(name).size(279, 45).holds(
    heading("任务1").size(44, 21).at(7.2039, 31.4032),
    label("Text_bagua_task1_0", "(1/10)", 18, colour::lightGreen).size(40, 21).at(58.8921, 32.1687).anchor(0, 0.5),
    rewardCaption.at(8.7361, 12.6493),
    button("Button_task1", picture::smallYellowButton)
      .size(76, 40).at(243.1656, 22.1951).nineSlice(15, 11, 67, 25).title("前往", 14, colour::plumCaption),
    image("Image_task_state1", "common_/got.png"_frame).size(92, 62).at(243.515, 23.3054).scale(0.7));
}

constexpr auto bossRow = row("Image_task_5").size(279, 74).at(140.6718, 45.7171).holds(
  heading("boss刷新倒计时:").size(133, 21).at(5.8186, 56.3416),
  label("Text_bagua_task1_0", "00:30", 18, colour::lightGreen).size(48, 21).at(262.0652, 55.0293).anchor(1, 0.5),
  rewardCaption.at(8.0437, 36.8952),
  button("Button_question", picture::helpButton)
    .size(46, 46).at(263.0099, 17.7855).scale(0.6).nineSlice(15, 11, 15, 23).titleStyle(14, colour::chestnutText),
  label("Text_bagua_task1_1_0", "组队可共享目标", 10, colour::paleBlueGreyText).tag(677)  // "a team shares its goals"
    .size(73, 11).at(98.0899, 7.4998).anchor(0, 0.5)).tagsFrom(671);

constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("baguaPanel").tag(314).size(279, 280).at(73.7264, 362.1505).anchor(0, 1).followX().holds(
    taskRow("Image_task_1").tag(322).at(138.2724, 253.1713).tagsFrom(648),
    taskRow("Image_task_2").at(139.3605, 204.9036).tagsFrom(653),
    taskRow("Image_task_3").at(140.5323, 156.7025).tagsFrom(659),
    taskRow("Image_task_4").at(140.7276, 108.6798).tagsFrom(665),
    bossRow));

extern constexpr Layout Result{tree};

}  // namespace lyo::baguadigong::baguadijingwin
