// The adoption page, where the player and the partner choose a pet for 100 bound ingots. The logic puts one
// SelectPetItem for each pet into "scroll_select_pet", and shows "btn_sure" to confirm the adoption.
#include "layout_model/describe.h"

namespace lyo::CutePet::PetSelectPanel {

constexpr auto tree = sizedRoot(1020, 530).holds(
  panel("panel_select").size(1020, 530).followSize().touch().holds(
    scrollArea("scroll_select_pet").size(900, 412).at(50, 100).fillOpacity(112).horizontal().innerSize(900, 412),
    label("text_", "请选择你想要领养\n\n的萌宠哦~", 18, colour::slateText)  // "choose the pet you want to adopt"
      .size(147, 63).at(495, 430).alignCentre().alignMiddle(),
    button("btn_sure", picture::confirmButton)
      .size(98, 48).at(448.99, 83.36).hidden().nineSlice(15, 11, 67, 25).title("确定领养", 18, colour::plumCaption),
    label("cost_des", "领养萌宠需要消耗100绑元哦~", 18, colour::slateText)
      .size(237, 21).at(495, 45).alignCentre().alignMiddle(),
    button("btn_xinwu", "CutePet/xinwu_btn.png"_frame).tag(1407)  // keepsakes
      .size(80, 78).at(494, 330).nineSlice(15, 4, 50, 70)).tagsFrom(985));

extern constexpr Layout Result{tree};

}  // namespace lyo::CutePet::PetSelectPanel
