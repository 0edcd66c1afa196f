// The notice strip that hangs from the top of the screen. The logic moves the notice's text through "Panel_18".
#include "layout_model/describe.h"

namespace lyo::chat::chat_notice {

constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("Panel_17").size(420, 28).at(735.9273, 640).anchor(0.5, 1).followXY().clip().holds(
    image("notice_bg", "common_/notice_bg.png"_frame).size(420, 28).at(210, 14).followXY().nineSlice(67, 14, 46, 1),
    panel("Panel_18").size(395, 28).at(12.138, 14).anchor(0, 0.5).followXY().clip()));

extern constexpr Layout Result{tree};

}  // namespace lyo::chat::chat_notice
