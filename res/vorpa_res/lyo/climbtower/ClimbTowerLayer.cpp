// The tower climb: the floors on the left; the current floor's boss and first-clear reward on the right. The logic puts
// TowerItem cells into "panel_all_tower", and fills "panel_boss", "panel_award", "node_award" and the floor numbers.
#include "layout_model/describe.h"

namespace lyo::climbtower::ClimbTowerLayer {

constexpr auto tower = siblings(
  image("Image_4", "async_ui/climbtower/tower_bg.png"_file).tag(69).size(420, 450).at(212.1982, 269.782),
  panel("panel_all_tower").tag(627).size(280, 420).at(67.9, 73.37),
  image("image_yun", "async_ui/climbtower/yun.png"_file).tag(242).size(422, 452).at(208.913, 279.4733));  // clouds

constexpr auto caption(Name name, std::string_view text) {
  return label(name, text, 16, colour::slateText).anchor(1, 0.5178).followXY();
}

constexpr auto value(Name name, std::string_view text) {
  return label(name, text, 16, colour::valueBlue).anchor(0, 0.5).followXY();
}

// "Strongest king": the nickname and floor of whoever has climbed highest. "btn_rank" covers this box's left part.
constexpr auto topPlayer = image("Image_3", "climbtower/rank_bg_.png"_frame)
  .tag(68).size(171, 113).at(94.1536, 434.0836).hidden().holds(
  label("text_0", "最强王者", 16, colour::slateText).tag(105).size(67, 18).at(86.2695, 100.8299).followXY(),
  caption("text_0_0", "昵称:").tag(106).size(38, 18).at(52.5312, 65.6417),
  value("text_name", "玩家名六个字").tag(107).size(99, 18).at(52.7535, 64.0823),
  caption("text_0_0_0", "挑战层数:").tag(108).size(70, 18).at(85.0041, 31.8321),
  value("text_highest_tier", "第999层").tag(109).size(62, 18).at(86.9706, 30.284));

constexpr auto currentFloor = siblings(
  image("Image_6", picture::columnBackdrop).tag(71).size(314, 481).at(561.7169, 259.1931),
  image("Image_7", "common_2/common2_titleBg.png"_frame)
    .tag(72).size(128, 28).at(563.5305, 458.2474).tint(colour::paleBlueText).holds(
    label("text_tower_index", "第4层", 18, colour::slateText).tag(73).size(49, 21).at(63.0016, 12.0008).followXY()),
  image("Image_8", "async_ui/climbtower/monster_bg.png"_file).tag(74).size(253, 227).at(561.8557, 305.4016),
  panel("panel_boss").tag(75).size(200, 200).at(467.7451, 235.4155).touch());

constexpr auto firstClearReward = siblings(
  image("Image_9", "common_/title_pink.png"_frame).tag(76).size(216, 43).at(532.7495, 165.8454).holds(
    label("text_award_tip", "首次通关奖励", 18).tag(78).size(111, 21).at(16.956, 20.339).anchor(0, 0.4862).followXY()),
  panel("panel_award").tag(79).size(240, 50).at(431.4117, 68.0294).touch());

constexpr auto actionButton(Name name, std::string_view text) {
  return button(name, picture::confirmButton)
    .size(97, 47).nineSlice(15, 11, 67, 25).title(text, 18, colour::plumCaption);
}

constexpr auto buttons = siblings(
  actionButton("btn_all", "一键完成").tag(103).at(485.1483, 35.1818),    // "complete in one tap"
  actionButton("btn_enter", "挑    战").tag(104).at(621.0743, 35.0001),  // "challenge"
  button("btn_rank", "main/rank.png"_frame).tag(110).size(70, 70).at(37.6611, 463.0745).nineSlice(15, 11, 40, 48));

constexpr auto targetReward = siblings(
  image("Image_24", "climbtower/award_bg.png"_frame).tag(228).size(422, 100).at(207.3842, 80.0124).touch().holds(
    label("text_target_award_tip", "通关第1层可获得奖励", 18)  // "clear floor 1 for a reward"
      .tag(233).size(171, 21).at(141.4544, 59.31).anchor(0, 0.5).followXY()),
  image("Image_32", "welfare/welfera_dayBg.png"_frame).tag(241).size(78, 78).at(88.0938, 88.8582),
  anchorSlot("node_award").tag(240).at(89.0388, 90.5211));

// "The sweep count refreshes every day at midnight." It is not hidden, but parked far off the canvas.
constexpr auto sweepNote = label("text_tower_index_0", "每天零点刷新扫荡次数", 18, colour::slateText)
  .tag(229).size(183, 21).at(-1660.52, -7810.939).followXY();

constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("mainpanel").tag(389).size(726.7365, 507.1314).at(246.6089, 50.9162).touch().nineSlice(-218, -211, 495, 422)
    .holds(tower, topPlayer, currentFloor, firstClearReward, buttons, targetReward, sweepNote));

extern constexpr Layout Result{tree};

}  // namespace lyo::climbtower::ClimbTowerLayer
