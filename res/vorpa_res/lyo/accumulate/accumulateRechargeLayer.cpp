// The cumulative top-up page. The logic writes "text_remain_time" and "text_chongzhi_count", and fills "list_item"
// with an accumulateRechargeItem row for each reward bracket.
#include "layout_model/describe.h"

namespace lyo::accumulate::accumulateRechargeLayer {

// Lays out the top-up page as a header panel over a list, with informationStrip nested in the
// header. The two changing figures are anchored at their left edges, so they grow away from their
// captions.
constexpr auto informationStrip = panel("panel_remain_time").tag(446)
  .size(832, 85).at(-12.1, -3).touch().nineSlice(-274, -10, 548, 20).fillOpacity(103).holds(
  label("text_remain_time_t", "活动剩余时间：", 18, colour::paleBlueText).tag(450)
    .size(117, 21).at(560, 40).anchor(0.5227, 0.4548),
  label("text_remain_time", "2天10小时10分", 18, colour::ivoryText).tag(451).size(117, 21).at(625, 40).anchor(0, 0.4548),
  label("text_remain_time_t_0", "已累计充值：", 18, colour::paleBlueText).tag(427)  // "topped up so far"
    .size(99, 21).at(113, 40),
  image("Image_23", picture::ingot).tag(93).size(32, 32).at(186, 40),
  label("text_chongzhi_count", "2000", 18, colour::ivoryText).tag(428).size(43, 21).at(212, 39).anchor(0, 0.5));

// The list reaches y 365, while the strip begins at 347 on the page, so the two overlap by about
// 18 px with the list on top. The strip's texts are centred near 387 and stay clear of it.
constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("Panel_main").tag(432).size(840, 510).touch().holds(
    panel("Panel_right_top_seven").tag(435).size(837, 210).at(0, 350).touch().holds(
      image("img_title", "async_ui/wonderfulActivity/title_16.png"_file).tag(163).size(401, 46).at(246, 83),
      image("img_role", "async_ui/wonderfulActivity/role_16.png"_file).tag(455)
        .size(291, 527).at(686, -85).anchor(0, 0.5),
      informationStrip),
    verticalList("list_item").tag(662).size(820, 360).at(30, 5.03)));

extern constexpr Layout Result{tree};

}  // namespace lyo::accumulate::accumulateRechargeLayer
