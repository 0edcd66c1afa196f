// One day of the god-of-wealth return: the logic writes the day and the ingots that it pays. "Image_get", a panel
// despite its name, takes the tap that claims them; the claimed stamp "Image_newGet" starts shown.
#include "layout_model/describe.h"

namespace lyo::caishenjubao::caishenitem {

constexpr auto tree = bareRoot().holds(
  panel("Panel_1").tag(372).size(115, 150).touch().holds(
    panel("Image_get").tag(45).size(115, 150).touch(),
    image("Image_icon", "caishenjubao/itemBg.png"_frame).tag(33)
      .size(100, 100).at(57.5, 93.3).scale(0.7).followX().nineSlice(0, 0, 70, 70),
    image("Image_state", "caishenjubao/getBg.png"_frame).tag(32).size(63, 27).at(57.5, 16.6).followX(),
    panel("Panel_black").tag(360)
      .size(75, 75).at(57.5, 92).anchor(0.5, 0.5).followX().hidden().touch().fill(colour::black, 102),
    image("Image_newGet", "caishenjubao/gotBg.png"_frame).tag(46).size(52, 52).at(57.5, 93.173).followX(),
    label("Text_money", "1000元宝", 20, colour::headingGold).tag(35).size(83, 23).at(57.5, 42.6).followX(),
    label("Text_day", "第二日可领取", 16, colour::headingGold).tag(36).size(99, 18).at(60.5, 137.9)));

extern constexpr Layout Result{tree};

}  // namespace lyo::caishenjubao::caishenitem
