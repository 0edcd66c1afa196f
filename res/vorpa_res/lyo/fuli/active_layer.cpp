// The welfare window's gift-code page: the player types a code into "textField" and redeems it with "getBtn".
#include "layout_model/describe.h"

namespace lyo::fuli::active_layer {

constexpr auto codeBox = panel("Panel_3").tag(365).size(250, 38).at(503.7416, 180.3657).touch().holds(
  textInput("textField", "", 20, colour::valueBlue).tag(364)
    .size(460, 30).at(5.9669, 18.2545).anchor(0, 0.5).placeholder("请输入激活码").maxLength(50));

constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("Panel_active").tag(1231).size(840, 510).at(229.7798, 51.5706).touch().holds(
    sprite("Sprite_1", "vorpa_res/ui/jpg/welfare/welfare_01.png"_file).tag(1675).size(826, 486).at(416.0988, 235.5694),
    button("getBtn", picture::smallYellowButton).tag(366)
      .size(94, 47).at(628.1421, 109.9556).nineSlice(15, 11, 67, 25).title("领  取", 22, colour::plumCaption),
    codeBox));

extern constexpr Layout Result{tree};

}  // namespace lyo::fuli::active_layer
