// The notice that a feature has just opened; a tap anywhere ends it. The logic sets "Image_icon", writes
// "Text_txtSysName" and plays an effect in "Panel_effect".
#include "layout_model/describe.h"

namespace lyo::functionalPreview::previewOpenTips {

constexpr auto notice = panel("Panel_content").size(400, 400).at(568, 320).anchor(0.5, 0.5).followXY().holds(
  panel("Panel_effect").size(200, 200).at(200, 200).anchor(0.5, 0.5).followXY(),
  image("Image_icon", picture::placeholder).size(46, 46).at(200, 200).followXY(),
  label("Text_txtSysName", "", 20, colour::slateTextTwin).at(200, 17).followXY(),
  label("Text_txt", "点 击 任 意 界 面 退 出", 20).size(197, 23).at(200, -74).followXY());

constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("Panel_main").size(1136, 640).at(568, 321.3158).anchor(0.5, 0.5).pinAll().stretch().touch()
    .fill(colour::black, 178).holds(notice),
  panel("Panel_act").size(1136, 640).at(568, 318.3071).anchor(0.5, 0.5).pinAll().stretch());

extern constexpr Layout Result{tree};

}  // namespace lyo::functionalPreview::previewOpenTips
