// Asks whether to extend the formation for more inlay slots, at one of two prices. Both ticks start shown: the logic
// hides the one not chosen, and writes "money_value_1" and "money_value_2".
#include "layout_model/describe.h"

namespace lyo::fabao::ExtendTipsWin {

constexpr auto tickBox(Name name, Vec2 tickPosition) {
  return image(name, picture::checkBox).size(28, 28).holds(
    image("selectImage", picture::tick).size(30, 30).at(tickPosition));
}

constexpr auto options = siblings(
  tickBox("unselectImage_1", {16.4922, 17.8042}).at(72.2323, 153.214),
  tickBox("unselectImage_2", {16.7618, 17.442}).at(285.7509, 151.1308),
  label("money_value_1", "500", 20, colour::charcoalText).at(110.2979, 149.6684),
  label("money_value_2", "500", 20, colour::charcoalText).at(328.0642, 148.92),
  image("yuanbao_1", picture::ingot).size(32, 32).at(149.4816, 152.2754),
  image("yuanbao_2", picture::ingot).size(32, 32).at(366.1208, 153.2887));

constexpr auto actionButton(Name name, Picture face, std::string_view caption) {
  return button(name, face).size(137, 57).pressed(face).nineSlice(15, 11, 107, 35).title(caption, 22);
}

constexpr auto tree = sizedRoot(450, 320).holds(
  panel("Panel_1").size(450, 320).touch().background(picture::dialogBackdrop).nineSlice(42, 33, 312, 219).holds(
    image("Image_2", picture::titleStrip).size(165, 40).at(225, 299.75).followX().holds(
      label("Text_1", "提示", 22).at(82.5, 22).followX()),  // "notice"
    panel("Panel_2").size(420, 160).at(12.4235, 99.5172).touch()
      .background(picture::innerBackdrop).nineSlice(16, 14, 18, 16),
    label("Text_1_0", "扩展将开启新的阵法,拥有更多法宝镶嵌\n位,是否扩阵?", 22, colour::charcoalText)
      .size(384, 50).at(27.7854, 190.7637).anchor(0, 0),
    options,
    actionButton("cancelBtn", picture::blueButton, "取消").at(114.7232, 55.8878),
    actionButton("okBtn", picture::pinkButton, "确定").at(335.9022, 55.4234)));

extern constexpr Layout Result{tree};

}  // namespace lyo::fabao::ExtendTipsWin
