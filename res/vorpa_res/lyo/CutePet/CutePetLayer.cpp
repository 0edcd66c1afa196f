// The frameless host of the pet pages, for embedding in another window. The logic puts a page into "panel_main".
#include "layout_model/describe.h"

namespace lyo::CutePet::CutePetLayer {

constexpr auto tree = sizedRoot(1020, 530).holds(
  panel("panel_main").tag(144).size(1020, 530).followXY().followSize().holds(
    button("btn_rule", picture::helpButton).tag(145).size(46, 46).at(-11.26, 14.32).nineSlice(15, 11, 15, 23)));

extern constexpr Layout Result{tree};

}  // namespace lyo::CutePet::CutePetLayer
