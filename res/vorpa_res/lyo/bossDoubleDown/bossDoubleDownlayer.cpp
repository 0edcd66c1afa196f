// Double drops from bosses, a page of the combined events window. The logic writes "Text_time" and fills
// "ListView_award" with one copy of "Panel_model" per boss zone.
#include "layout_model/describe.h"

namespace lyo::bossDoubleDown::bossDoubleDownlayer {

constexpr std::string_view introduction = "活动期间斩妖除魔，神州妖魔，蛮荒禁地，虚无之地都享受双倍掉落哦！";

constexpr auto topBand = panel("Panel_top").size(958, 120).at(3, 361).followWidth().holds(
  label("Text_topDec", introduction, 16, colour::headingGold).at(90, 80).anchor(0, 0.5),
  label("Text_activeTime_0", "活动介绍:", 16, colour::paleBlueText).at(50, 80),  // "introduction"
  label("Text_activeTime", "活动时间:", 16, colour::paleBlueText).at(50, 48),
  label("Text_time", "00:00:00", 16, colour::headingGold).at(90, 48).anchor(0, 0.5));

// Parked below the page. In each copy the logic writes "Text_name" and fills "ListView_item" with the zone's rewards.
constexpr auto zoneTemplate = panel("Panel_model").size(910, 75).at(0, -258).touch().holds(
  image("Image_bg", "bossDoubleDown/item.png"_frame)
    .size(910, 75).at(455, 37.5).followXY().followSize().nineSlice(126, 17, 693, 48),
  image("Image_nameBg", "bossDoubleDown/nameBg.png"_frame)
    .size(106, 53).at(68, 37.5).followY().nineSlice(34, 17, 38, 19),
  label("Text_name", "神州妖魔", 20).at(68, 37.5),
  label("Text_dec", "神州妖魔", 20).at(130, 37.5).anchor(0, 0.5).hidden(),
  horizontalList("ListView_item").size(640, 70).at(130, 2.5).gravity(Gravity::centreY).itemMargin(5),
  button("Button_goto", "common_2/btn_08.png"_frame)
    .size(92, 50).at(840, 37.5).nineSlice(15, 11, 62, 28).title("前往击杀", 18, colour::bronzeCaption));

constexpr auto tree = sizedRoot(958, 510).holds(
  panel("mainpanel").size(958, 510).touch().nineSlice(-218, -211, 495, 422).holds(
    panel("Panel_right").size(958, 485).followWidth().touch().clip().holds(
      topBand,
      verticalList("ListView_award")
        .size(939, 365).at(479, 16).anchor(0.5, 0).followX().gravity(Gravity::centreX).itemMargin(5)),
    zoneTemplate));

extern constexpr Layout Result{tree};

}  // namespace lyo::bossDoubleDown::bossDoubleDownlayer
