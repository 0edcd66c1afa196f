// One offer of the lantern event's lucky-bag exchange. The logic writes the exchanges left in "Text_cishu", and shows
// one of the six requirement labels for each item that the offer costs.
#include "layout_model/describe.h"

namespace lyo::gaoguadenglong::denglongItem {

constexpr Colour steelBlue{63, 79, 101};

constexpr auto requirement(Name name) {
  return label(name, "兴邦灯X1", 14, steelBlue).size(57, 16).anchor(0, 0.5).hidden();
}

constexpr auto requirements = siblings(
  requirement("Text_denglong1").tag(385).at(88.2, 48),
  requirement("Text_denglong2").tag(219).at(158, 48),
  requirement("Text_denglong3").tag(220).at(88.2, 29.7),
  requirement("Text_denglong4").tag(221).at(158, 29.7),
  requirement("Text_denglong5").tag(206).at(88.2, 11.4),
  requirement("Text_denglong6").tag(207).at(158, 11.4));

constexpr auto tree = bareRoot().holds(
  panel("Panel_1").tag(372).size(328, 85).followXY().touch()
    .background("gaoguadenglong/item.png"_frame).nineSlice(39, 14, 174, 63).holds(
    label("Text_name", "需要福袋：", 18, {146, 24, 11}).tag(386)  // "lucky bags needed"
      .size(81, 21).at(88, 67.2).anchor(0, 0.5).followY(),
    button("Button_duihuan", "common_2/btn_08.png"_frame).tag(392)
      .size(92, 50).at(272.7, 31.7).followY().nineSlice(15, 11, 62, 28).title("兑换", 20, colour::bronzeCaption),
    label("Text_cishu", "50", 14, colour::deepValueBlue).tag(488).size(19, 16).at(311.6, 67.3).anchor(0.5114, 0.5092),
    label("Text_fight_0", "剩余兑换次数：", 14, steelBlue).tag(218)  // "exchanges left"
      .size(92, 16).at(211.3, 67.2).anchor(0, 0.5),
    requirements));

extern constexpr Layout Result{tree};

}  // namespace lyo::gaoguadenglong::denglongItem
