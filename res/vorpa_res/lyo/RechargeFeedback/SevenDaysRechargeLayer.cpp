// The seven-day top-up rewards page. The logic writes "text_chongzhi_count", shows the time left in
// "Panel_remain_time" and fills "list_item" with sevenDaysitem rows.
#include "layout_model/describe.h"

namespace lyo::RechargeFeedback::SevenDaysRechargeLayer {

constexpr auto informationStrip = panel("panel_remain_time").tag(446)
  .size(832, 85).at(-12.1, -3).touch().nineSlice(-274, -10, 548, 20).fillOpacity(103).holds(
  panel("Panel_remain_time").tag(76).size(200, 50).at(440.5176, -11.7873).touch().clearFill(),
  label("text_remain_time_t_0", "已累计充值：", 18, {199, 227, 255}).tag(427)  // "topped up so far"
    .size(99, 21).at(112.999, -1.0004),
  image("Image_23", picture::ingot).tag(93).size(32, 32).at(185.9998, -0.9998),
  label("text_chongzhi_count", "2000", 18, colour::headingGold).tag(428)
    .size(43, 21).at(211.9992, -2.0005).anchor(0, 0.5));

constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("Panel_main").tag(432).size(840, 510).at(-0.0001, 10).touch().holds(
    panel("Panel_right_top_seven").tag(435).size(837, 210).at(0, 350).touch().holds(
      image("img_title", "async_ui/wonderfulActivity/title_9.png"_file).tag(163).size(852, 344).at(450.6822, 39.889),
      informationStrip),
    verticalList("list_item").tag(662).size(830, 320).at(45, 10),
    button("Button_goto", "common_2/common2_btn3.png"_frame).tag(20)  // "go and top up"
      .size(162, 54).at(839.9979, 422.8077).nineSlice(15, 11, 82, 23).title("前往充值", 24, {89, 70, 9})));

extern constexpr Layout Result{tree};

}  // namespace lyo::RechargeFeedback::SevenDaysRechargeLayer
