// The page of the daily top-up showcase with two prizes side by side. The logic writes the goal and the two gains,
// draws the models and the rewards, and hides "has_get" until the bracket is claimed.
#include "layout_model/describe.h"

namespace lyo::everydayrecharge::rechargeSwordLayer {

constexpr auto pedestal = image("Image_13", "openserver_rank/show.png"_frame).size(300, 195).at(151, 92);

constexpr auto modelHolder(Name name) { return panel(name).size(200, 200).anchor(0.5, 0.5).followX().touch(); }

// Each prize has two bars in one place, and the logic shows one: its fighting-power gain, or a caption.
constexpr auto bar(Name name) { return image(name, "everydayrecharge/power_bg.png"_frame).size(296, 41).at(151, 21); }

constexpr auto powerBar(Name name, Name digits) {
  return bar(name).holds(
    image("Image_15", "everydayrecharge/power_des.png"_frame).size(117, 41).at(61, 23),
    image("Image_16", "everydayrecharge/add_bg.png"_frame).size(30, 30).at(130, 20),
    digitLabel(digits, "20000", "vorpa_res/ui/fonteffect/lucky_number.png"_file, 32, 42)
      .at(141, 21).anchor(0, 0.5).scale(0.8),
    image("Image_64", "everydayrecharge/arrow.png"_frame).size(24, 38).at(286.01, 22));
}

constexpr Stored iconBackdropFractions{.widthFraction = 1.5, .heightFraction = 1.5};

constexpr auto leftShowcase = panel("left_panel").tag(338).size(200, 200).at(2, 0).touch().holds(
  image("image_ads_1", "everydayrecharge/ads_desc_1.png"_frame).tag(306).size(64, 155).at(267, 205),
  pedestal.tag(183),
  powerBar("image_fight_bg_1", "fightNumber_1").tags(184, 185, 186, 297, 337),
  sprite("icon_bg", "everydayrecharge/icon_bg2.png"_frame).tag(259)
    .size(224, 144).at(150, 135).stored(iconBackdropFractions),
  panel("effect_panel").tag(774).size(200, 200).at(48, 51).touch(),
  modelHolder("left_model").tag(347).at(146, 146.09),
  bar("image_fight_bg_2_1").tag(764).hidden().holds(  // gold brick
    image("Image_64", "everydayrecharge/jinzhuan_des.png"_frame).tag(768).size(266, 42).at(148, 22).followX()));

constexpr auto rightShowcase = panel("right_panel").tag(339).size(200, 200).at(356, 0).touch().holds(
  image("image_ads_2", "everydayrecharge/ads_desc_2.png"_frame).tag(340).size(65, 157).at(260, 205),
  pedestal.tag(341),
  powerBar("image_fight_bg_2", "fightNumber_2").tagsFrom(342),
  modelHolder("right_model").tag(348).at(152, 146),
  bar("image_fight_bg_2_2").tag(769).hidden().holds(  // costume
    image("Image_64", "everydayrecharge/shizhuang_des.png"_frame).tag(773).size(126, 42).at(150.96, 22).followX()));

constexpr auto goal = siblings(
  image("Image_35", "newerChargeActivity/title_bg1.png"_frame).tag(309).size(372, 21).at(568, 480).followX(),
  label("text_title", "今日累充达1000元宝即可领取", 20, colour::darkRedText).tag(310)
    .size(263, 23).at(568, 480).followX());

constexpr auto rewards = panel("content_panel").tag(305).size(380, 85).at(277, 74).touch()
  .background("newerChargeActivity/content_bg.png"_frame).nineSlice(156, 76, 163, 80).holds(
  panel("award_panel").tag(311).size(380, 85).at(190, 42.5).anchor(0.5, 0.5).followXY().touch(),
  image("has_get", "newerChargeActivity/has_get.png"_frame).tag(36).size(52, 52).at(350, 44));

constexpr auto topUp = siblings(
  button("btn_charge", "newerChargeActivity/btn_charge.png"_frame).tag(312)
    .size(221, 79).at(810, 120).nineSlice(15, 11, 191, 57),
  image("image_btn", "newerChargeActivity/txt_charge.png"_frame).tag(313).size(122, 32).at(810, 120));

constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("main_panel").tag(302).size(1136, 640).followXY().touch().holds(
    goal,
    panel("mid_panel").tag(182).size(670, 300).at(270, 164).touch().holds(leftShowcase, rightShowcase),
    rewards,
    topUp));

extern constexpr Layout Result{tree};

}  // namespace lyo::everydayrecharge::rechargeSwordLayer
