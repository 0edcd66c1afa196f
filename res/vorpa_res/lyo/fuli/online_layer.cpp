// The welfare window's rewards for 10, 30 and 60 minutes online. The logic fills "ListView_1" with an online_item per
// reward, each above its claim button on the bar, and sets the bar's fill and the two times.
#include "layout_model/describe.h"

namespace lyo::fuli::online_layer {

constexpr auto claimButton(Name name) {
  return button(name, "welfare/online_btnLight.png"_frame).size(74, 48).nineSlice(15, 11, 44, 26).title("领取", 18);
}

// Each button's minutes lie over its own caption; the logic picks which of the two shows.
constexpr auto bar = image("Image_barBg", "welfare/online_passBg.png"_frame).tag(388)
  .size(794, 34).at(419.276, 84.5507).holds(
  progressBar("LoadingBar_1", "welfare/online_passBar.png"_frame).tag(389).size(792, 30).at(397.4361, 16.477),
  claimButton("Button_1").tag(391).at(145.8642, 19.1058),
  label("Text_1", "10", 20).tag(390).size(21, 23).at(141.8975, 15.5369),
  claimButton("Button_2").tag(392).at(400.7873, 19.5544),
  label("Text_2", "30", 20).tag(393).size(25, 23).at(397.8202, 15.5369),
  claimButton("Button_3").tag(394).at(654.5284, 18.13),
  label("Text_3", "60", 20).tag(395).size(25, 23).at(652.0197, 15.5369));

constexpr Colour outlineGreen{37, 128, 90};

// The time until the next reward, then the time online.
constexpr auto times = panel("Panel_1").tag(195).size(700, 35).at(6.5172, 10.508).touch().holds(
  label("Text_left_time", "", 23, {17, 159, 24}).tag(196).at(201.81, 18.4555).anchor(0, 0.4548).followXY(),
  label("Text_role_na", "距离下次颁奖时间：", 23, colour::slateText).tag(197)
    .size(195, 26).at(105.2507, 17.2795).anchor(0.5227, 0.4548).followY(),
  label("Text_act_time", "", 16).tag(33).at(463.26, 18.956).anchor(0, 0.5).followXY().outline(outlineGreen),
  label("Text_active_0", "已在线:", 16).tag(34).size(55, 20).at(431.83, 18.956).followXY().outline(outlineGreen));

constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("Panel_online").tag(1231).size(840, 510).at(224.6245, 52.0395).touch().holds(
    image("Image_1", "welfare/online_banner.png"_frame).tag(385).size(822, 126).at(422.7109, 415.5981),
    image("Image_2", "welfare/online_cBg.png"_frame).tag(387).size(820, 292).at(421.5878, 204.0062),
    horizontalList("ListView_1").tag(1295).size(760, 240).at(42.542, 108.398).itemMargin(3),
    bar,
    times,
    button("Button_onceGot", picture::smallYellowButton).tag(36)  // "claim all"
      .size(94, 47).at(782.9685, 27.7568).nineSlice(15, 11, 67, 25).title("一键领取", 18, colour::plumCaption)));

extern constexpr Layout Result{tree};

}  // namespace lyo::fuli::online_layer
