// The three small dialogs of the pet feature. All start hidden and the logic shows one; none dims the screen or blocks
// touches outside its backdrop.
#include "layout_model/describe.h"

namespace lyo::CutePet::CutePetTipWin {

// A dialog's first answer is created between its backdrops and its wording, and any others come last.
constexpr auto backdrops = siblings(
  image("Image_bg", picture::dialogBackdrop).size(480, 316).at(577, 343.8).touch().nineSlice(163, 104, 70, 76),
  image("Image_1", picture::titleStrip).size(165, 40).at(581.8, 482.7).scale(1.0048, 1).nineSlice(65, 12, 35, 16),
  image("Image_bg2", picture::innerBackdrop).size(420, 180).at(577.4, 369.9).touch().nineSlice(15, 20, 20, 4));

constexpr auto wording(std::string_view message) {
  return siblings(
    label("Text_titile", "提示", 20, {255, 255, 240}).size(43, 23).at(581.7, 484.5).followX(),  // "notice"
    image("Image_10", picture::bigFlower).size(191, 112).at(409.3, 489.1),
    image("Image_10_0", picture::smallFlower).size(57, 66).at(357.2, 218.5),
    label("text_set_text", message, 20, colour::slateText)
      .area(400, 160).at(575.8, 368.7).followX().alignCentre().alignMiddle());
}

constexpr auto dialog(Name name) { return panel(name).size(1136, 640).followSize().hidden(); }

constexpr auto answer(Name name, Picture face = picture::confirmButton) {
  return button(name, face).size(98, 48).nineSlice(15, 11, 67, 25);
}

// The logic writes the message.
constexpr auto notice = dialog("panel_tip_1").tag(32).holds(
  backdrops.tags(33, 35, 36),
  answer("btn_ok").tag(37).at(583.4, 236.1).title("确定", 20, colour::plumCaption),
  wording("").tags(39, 2651, 2652, 1095));

// The pet ran off to the wild while the player was away: call it back, leave it, or use a spirit flute?
constexpr auto ranOff = dialog("panel_tip_2").holds(
  backdrops,
  answer("btn_call").at(434.7, 237.6).title("呼唤", 18, colour::plumCaption),
  wording("萌宠在你离开的时间段自己跑到野外去了\n\n是否要把萌宠呼唤回来？"),
  answer("btn_no_call").at(583.7, 236).title("不呼唤", 18, colour::navyCaption),
  answer("btn_use_item").at(733.2, 236).title("使用灵笛", 18, colour::plumCaption)).tagsFrom(1702);

// Put the pet back into the immortal mansion?
constexpr auto putBack = dialog("panel_tip_3").at(-1, 0).holds(
  backdrops,
  answer("btn_put").at(468.7, 237.6).title("安置", 18, colour::plumCaption),
  wording("是否把萌宠安置回仙府中"),
  answer("btn_not_put", picture::cancelButton).tag(2356)
    .size(97, 47).at(694.2, 237).title("不安置", 18, colour::navyCaption)).tagsFrom(2346);

constexpr auto tree = sizedRoot(1136, 640).holds(notice, ranOff, putBack);

extern constexpr Layout Result{tree};

}  // namespace lyo::CutePet::CutePetTipWin
