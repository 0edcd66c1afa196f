// The daily page of the activity window. The logic adds one activity_smallItem to the list for each activity.
#include "layout_model/describe.h"

namespace lyo::activity::dailyActivityLayer {

constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("Panel_main").tag(356).size(900, 510).holds(
    verticalList("ListView_activity2").tag(362).size(870, 477.9111).at(17.0001, 490).anchor(0, 1)));

extern constexpr Layout Result{tree};

}  // namespace lyo::activity::dailyActivityLayer
