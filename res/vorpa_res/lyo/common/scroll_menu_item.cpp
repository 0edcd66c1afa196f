// One entry of a menu column at the left of a window: a long button, its name in "Text_1", and a down arrow.
#include "layout_model/describe.h"

namespace lyo::common::scroll_menu_item {

constexpr auto tree = sizedRoot(164, 62).holds(
  panel("item_panel").tag(324).size(164, 62).touch().holds(
    image("Image_1", "vorpa_res/ui/common_/long_btn_normal.png"_file).size(166, 62).at(-1, 0).anchor(0, 0),
    label("Text_1", QvtString2{191}, 23, colour::chestnutText).size(48, 26).at(85.1093, 30.9068),
    image("Image_2", "vorpa_res/ui/common_/menu_down_arrow.png"_file).size(26, 20).at(125.9345, 30.0806)));

extern constexpr Layout Result{tree};

}  // namespace lyo::common::scroll_menu_item
