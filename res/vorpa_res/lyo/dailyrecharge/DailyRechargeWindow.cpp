// The daily cumulative top-up. The logic writes "activtyTime_allTime" and "allChargeText", puts a copy of "btnModel"
// into "btnList" for each reward bracket, and draws the chosen bracket's rewards in "rewardsView".
#include "layout_model/describe.h"

namespace lyo::dailyrecharge::DailyRechargeWindow {

constexpr auto caption(Name name, std::string_view text) {
  return label(name, text, 18, {255, 246, 215}).anchor(0, 0.5);
}

constexpr auto value(Name name, std::string_view sample) {
  return label(name, sample, 18, colour::gradeGreen).anchor(0, 0.5);
}

constexpr auto window = panel("Panel_1").tag(302).size(1136, 640).touch().holds(
  image("bg", "async_ui/dailyrecharge/bg_1.png"_file).tag(311).size(1114, 640).at(568.7952, 320).followXY(),
  image("adImg", "async_ui/dailyrecharge/ad_1.png"_file).tag(79)
    .size(442, 86).at(583.8945, 407.7791).nineSlice(15, 10, 412, 66),
  horizontalList("btnList").tag(386).size(635.9796, 49.1615).at(378.6615, 296.7572),
  panel("rewardsView").tag(324).size(589.8597, 123.4204).at(381.4758, 170.5994).touch(),
  caption("activtyTime", "剩余时间:").tag(80).size(79, 21).at(830.3834, 470.4929),
  value("activtyTime_allTime", "23:59:59").tag(94).size(72, 21).at(910.6915, 470.4929),
  button("btn_get", "newerChargeActivity/btn_charge.png"_frame).tag(384)  // "top up", despite its name
    .size(221, 79).at(667.0071, 120.5938).nineSlice(15, 11, 191, 57).title("充 值", 26, {246, 237, 186}),
  button("btn_close", "caishenjubao/closeBtn.png"_frame).tag(312)
    .size(53, 53).at(1044.138, 498.3026).nineSlice(15, 11, 23, 31),
  caption("tipsText", "累计充值元宝:").tag(42).size(115, 21).at(830.3834, 447.3316),  // "ingots topped up"
  value("allChargeText", "0").tag(43).size(13, 21).at(946.4601, 447.3316));

// It covers the left end of the list until the logic puts it away.
constexpr auto bracketTemplate = panel("btnModel").tag(387).size(93, 45.8389).at(385.1498, 297.3625).touch().holds(
  button("btn", "dailyrecharge/btn_normal.png"_frame).tag(388).size(93, 43).anchor(0, 0)
    .pressed("dailyrecharge/btn_select.png"_frame).nineSlice(15, 11, 63, 21).titleStyle(18, colour::chestnutText),
  label("showText", "累充  1千元宝", 14, {122, 47, 22}).tag(443).size(86, 16).at(46.4403, 19.9101).alignCentre());

constexpr auto tree = sizedRoot(1136, 640).holds(window, bracketTemplate);

extern constexpr Layout Result{tree};

}  // namespace lyo::dailyrecharge::DailyRechargeWindow
