// One attribute in either list of the awakening page. The logic writes "Text_Name" and "Text_Value", and shows the
// check box that picks it for replacement, the fighting-power gain and the "new attribute" mark as they apply.
#include "layout_model/describe.h"

namespace lyo::equip::atrributes_item {

constexpr auto powerGain = panel("Panel_add_fightValue").tag(1073)
  .size(100, 35).at(183, 0).hidden().touch().clearFill().holds(
  image("Image_23", picture::blueArrow).tag(1072).size(20, 35).at(0, 17.5).anchor(0, 0.5).scale(0.85).followY(),
  digitLabel("nextUpFightValue", "156", picture::gainDigits, 16, 25).tag(1071)
    .at(18, 14).anchor(0, 0.5).scale(0.75).followY());

constexpr auto tree = sizedRoot(189, 30).holds(
  panel("Panel_1").tag(353).size(189, 30).followWidth().touch().clearFill().holds(
    image("Image_bg", picture::blueBar).tag(357).size(189, 29).at(94.5, 15).followXY().nineSlice(40, 10, 87, 9),
    label("Text_Name", "生命", 18, colour::slateText).tag(355).size(39, 21).at(30, 13.5).anchor(0, 0.5).followY(),
    label("Text_Value", "+000", 18, colour::valueBlue).tag(356).size(44, 21).at(120, 13.5).anchor(0, 0.5).followY(),
    checkBox("is_check", picture::checkBox, picture::tick).tag(33).size(28, 28).at(14, 15).followY().hidden(),
    powerGain,
    label("Text_isNew", "(新属性)", 18, colour::gradeGreen).tag(60)
      .size(65, 21).at(169.2, 14.1).anchor(0, 0.5).hidden()));

extern constexpr Layout Result{tree};

}  // namespace lyo::equip::atrributes_item
