// A card that presents a feature which opens at a later level. The logic writes the level and the description, and
// shows the feature as an icon or as a model: the two share one place.
#include "layout_model/describe.h"

namespace lyo::functionalPreview::previewOpenSysWin {

constexpr auto card = image("Image_bg", "functionPreview/bg.png"_frame)
  .size(648, 519).at(200, 215).followXY().nineSlice(141, 157, 366, 205).holds(
  image("Image_title", "functionPreview/preview_1.png"_frame).size(216, 96).at(324, 455).followXY(),
  image("Image_levelBg", "functionPreview/titleBg.png"_frame).size(191, 33).at(324, 380),
  label("Text_levelTips", "10级开启", 20, colour::slateTextTwin).size(80, 23).at(324, 380),
  image("Image_icon", "vorpa_res/icon/sysopen/6.png"_file).size(90, 88).at(324, 144.8).anchor(0.5, 0).followX(),
  panel("Panel_model").size(200, 200).at(324, 234.9).anchor(0.5, 0.5).followXY().touch(),
  label("Text_dec", "御剑飞行遨游天地之间，还可大幅提升角色战力", 20, colour::slateTextTwin)
    .size(423, 23).at(324, 80).followX());

constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("Panel_main").size(1136, 640).pinAll().stretch().touch().fill(colour::black, 178).holds(
    panel("Panel_content").size(400, 430).at(568, 320).anchor(0.5, 0.5).followXY().touch().holds(card)));

extern constexpr Layout Result{tree};

}  // namespace lyo::functionalPreview::previewOpenSysWin
