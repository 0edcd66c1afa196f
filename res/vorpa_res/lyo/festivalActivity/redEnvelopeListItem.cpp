// One envelope on the red-envelope wall: who sent it, its kind, and a button to grab it. The logic shows either "desc"
// with "count" (the grabs left) or "empty" (all grabbed), which share one place.
#include "layout_model/describe.h"

namespace lyo::festivalActivity::redEnvelopeListItem {

constexpr auto tree = sizedRoot(310, 88).holds(
  panel("Panel_item").tag(302).size(310, 88).touch().holds(
    image("bg", "async_ui/festivalActivity/redEnvelopeListItemBg.png"_file).size(310, 88).anchor(0, 0),
    button("robBtn", "festivalActivity/rob.png"_frame).size(66, 67).at(262.6, 42.6).nineSlice(15, 11, 36, 45),
    label("sender", "玩家名字发了", 18, colour::creamText)
      .area(220, 23).at(8, 55).anchor(0, 0).alignCentre().alignMiddle(),
    label("redEnvelope", "吉祥包", 18, colour::creamText).area(84, 23).at(117, 42).alignCentre().alignMiddle(),
    label("count", "10/10", 16, colour::lightGreen).size(40, 18).at(139, 20).anchor(0.4805, 0.5309).alignMiddle(),
    label("desc", "剩余：", 16, colour::creamText).size(41, 18).at(90, 20).alignMiddle(),
    label("empty", "被抢光", 16, colour::lightGreen)
      .size(51, 18).at(117, 20).alignCentre().alignMiddle()).tagsFrom(266));

extern constexpr Layout Result{tree};

}  // namespace lyo::festivalActivity::redEnvelopeListItem
