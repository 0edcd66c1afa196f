// The cloud in which a pet on the play field speaks, with two answers beside it. The logic writes "text_data".
#include "layout_model/describe.h"

namespace lyo::CutePet::Bubble {

constexpr auto cloud = siblings(
  image("Image_1", "CutePet/yun.png"_frame).size(208, 128).at(104, 116),
  image("Image_2", "CutePet/yun2.png"_frame).size(63, 50).at(162.2, 44.8),
  image("Image_3", "CutePet/yun1.png"_frame).size(40, 34).at(125.1, 16.94)).tagsFrom(2918);

constexpr auto answer(Name name, std::string_view caption) {
  return button(name, "CutePet/btn_small_nomal.png"_frame)
    .size(58, 58).pressed("CutePet/btn_small_select.png"_frame).nineSlice(15, 4, 28, 50).holds(
    label("text_state", caption, 16)
      .size(36, 20).at(29, 29).followXY().alignCentre().alignMiddle().outline(colour::slateText));
}

constexpr auto tree = sizedRoot(260, 200).holds(
  panel("model").tag(3307).size(260, 200).nineSlice(-137, -29, 274, 58).holds(
    cloud,
    label("text_data", "主人， 我嗅到了宝藏的味道~哈哈一一一", 17, colour::slateText).tag(3158)
      .area(125, 60).at(101.6, 110.4).followXY(),
    panel("panel_btn").tag(306).size(100, 120).at(159.7, 79).touch().holds(
      answer("btn_1", "前往").at(67.7, 88.7).tags(3093, 3156),  // "go"
      answer("btn_2", "放弃").at(68.5, 32.1).tags(3091, 3157))));  // "give up"

extern constexpr Layout Result{tree};

}  // namespace lyo::CutePet::Bubble
