// The double-energy page of the daily events window. The logic puts the event's time into "Panel_Time", whose opacity
// of 0 also reaches whatever it holds.
#include "layout_model/describe.h"

namespace lyo::doubleenergy::DoubleEnergy {

constexpr std::string_view description = "活动期间，神州妖魔活力大放送，疲劳值直升6点，降妖除魔，快来战个痛快。";

constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("Panel_1").tag(628).size(830, 510).at(0, 13.68).touch().clearFill().holds(
    label("Text_1", description, 20, {199, 227, 255}).tag(415).size(683, 23).at(391.15, 441.3),
    image("Image_master", "async_ui/wonderfulActivity/dragon.png"_file).tag(613).size(874, 420).anchor(0, 0).followXY(),
    panel("Panel_Time").tag(646).size(300, 50).at(49.6502, 376.9177).touch().opacity(0).fill(colour::editorBlue, 102),
    button("Button_goto", "common_2/common2_btn3.png"_frame).tag(614).size(112, 45).at(415, 61.914).followXY()
      .nineSlice(15, 11, 82, 23).title("前往击杀", 18, colour::bronzeCaption)));  // "go and kill"

extern constexpr Layout Result{tree};

}  // namespace lyo::doubleenergy::DoubleEnergy
