// The five-day top-up rewards page of the Daily events window. The logic fills "ListView_feedback" with fiveDaysitem
// rows and shows a model in "Panel_hero".
#include "layout_model/describe.h"

namespace lyo::RechargeFeedback::FiveDaysRechargeLayer {

// Marks where the logic shows a figure. Its opacity of 0 also hides whatever is attached under it.
constexpr auto marker(Name name) { return panel(name).touch().opacity(0).fill(colour::editorBlue, 102); }

constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("Panel_1").tag(628).size(830, 510).at(0, 15).touch().clearFill().holds(
    panel("Panel_hero").tag(421).size(200, 200).at(971.669, 80.4514).anchor(0.5, 0).touch().clearFill(),
    image("Image_title", "async_ui/wonderfulActivity/title_8.png"_file).tag(301)
      .size(852, 344).at(84, 214).anchor(0, 0).followX(),
    verticalList("ListView_feedback").tag(630).size(830, 320).at(0, 10).clearFill(),
    marker("Panel_Time").tag(646).size(300, 50).at(372.6333, 331.1745),
    marker("Panel_Money").tag(647).size(200, 50).at(54, 331.2)));

extern constexpr Layout Result{tree};

}  // namespace lyo::RechargeFeedback::FiveDaysRechargeLayer
