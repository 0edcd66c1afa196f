// The general page of the daily top-up showcase. The logic writes the goal into "text_title", draws the rewards in
// "award_panel" and a model in "mod_panel", and shows "has_get" once the bracket is claimed.
#include "layout_model/describe.h"

namespace lyo::everydayrecharge::generalRechargeLayer {

constexpr auto goalAndReward = panel("content_panel")
  .size(480, 230).at(277.4495, 112).touch().background("newerChargeActivity/content_bg.png"_frame).holds(
  image("Image_35", "newerChargeActivity/title_bg1.png"_frame).size(372, 20).at(240, 203).followX(),
  label("text_title", "今日累充达1000元宝即可领取", 20, colour::darkRedText).size(267, 23).at(240, 202).followX(),
  panel("award_panel").size(480, 90).at(0, 95).touch(),
  button("btn_charge", "newerChargeActivity/btn_charge.png"_frame)
    .size(221, 79).at(240, 55).followX().nineSlice(15, 11, 191, 57),
  image("image_btn", "newerChargeActivity/txt_charge.png"_frame).size(122, 32).at(240, 54).followX(),
  image("has_get", "newerChargeActivity/has_get.png"_frame).size(52, 52).at(425, 100).hidden());

constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("main_panel").tag(302).size(1136, 640).followXY().touch().holds(
    image("image_ads", "newerChargeActivity/banner.png"_frame).tag(130).size(355, 111).at(467, 423),
    image("image_girl", "newerChargeActivity/girl_bg.png"_frame).tag(131).size(471, 640).at(895, 322),
    panel("mod_panel").tag(199).size(200, 200).at(890, 313.6).anchor(0.5, 0.5).followY().touch(),
    goalAndReward.tagsFrom(132)));

extern constexpr Layout Result{tree};

}  // namespace lyo::everydayrecharge::generalRechargeLayer
