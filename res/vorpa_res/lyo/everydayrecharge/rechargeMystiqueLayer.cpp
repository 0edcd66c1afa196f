// The mystique page of the daily top-up showcase. The logic writes the goal into "text_title", draws the rewards in
// "award_panel" and a model in "model_panel", and hides "has_get" until the bracket is claimed.
#include "layout_model/describe.h"

namespace lyo::everydayrecharge::rechargeMystiqueLayer {

constexpr auto goalAndReward = panel("panel").tag(377).size(670, 460).followXY().touch().holds(
  image("image_ads", "everydayrecharge/ads_des_3.png"_frame).tag(378)
    .size(323, 109).at(420, 413).scale(0.95).nineSlice(15, 17, 293, 75),
  label("text_title", "今日累充达1000元宝即可领取", 20, colour::darkRedText).tag(382)
    .size(263, 23).at(462.3, 323).followX(),
  image("Image_35", "newerChargeActivity/title_bg1.png"_frame).tag(381).size(372, 20).at(462.3, 323).followX(),
  panel("content_panel").tag(380).size(380, 85).at(276, 215).touch()
    .background("newerChargeActivity/content_bg.png"_frame).nineSlice(156, 76, 163, 80).holds(
    panel("award_panel").tag(383).size(380, 85).touch(),
    image("has_get", "newerChargeActivity/has_get.png"_frame).tag(386).size(52, 52).at(278, 42)),
  button("btn_charge", "newerChargeActivity/btn_charge.png"_frame).tag(384)
    .size(221, 79).at(469, 150).followX().nineSlice(15, 11, 191, 57),
  image("image_btn", "newerChargeActivity/txt_charge.png"_frame).tag(385).size(122, 32).at(469, 149).followX());

constexpr auto showcase = panel("right_panel").tag(387).size(200, 200).at(620, 80).touch().holds(
  image("Image_13", "openserver_rank/show.png"_frame).tag(389).size(300, 195).at(151, 92),
  panel("model_panel").tag(395).size(200, 200).at(152, 146).anchor(0.5, 0.5).followX().touch());

constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("main_panel").tag(302).size(1136, 640).followXY().touch().holds(goalAndReward, showcase));

extern constexpr Layout Result{tree};

}  // namespace lyo::everydayrecharge::rechargeMystiqueLayer
