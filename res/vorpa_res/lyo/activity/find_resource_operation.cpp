// The retrieval dialog, where the player chooses how many times to retrieve one missed activity. The logic writes
// "text_find_name" and "text_find_count", fills "LoadingBar", and puts the price into "panel_cost_num".
#include "layout_model/describe.h"

namespace lyo::activity::find_resource_operation {

// These pieces are siblings, so the backdrop carries nothing with it: it spans 293 to 843 by 160
// to 480, and the other groups are placed to fit that area by their own numbers.
constexpr auto frame = siblings(
  image("Image_7", picture::dialogBackdrop).tag(109).size(550, 320).at(568, 320).followXY().nineSlice(40, 30, 316, 224),
  image("Image_2", picture::smallFlower).tag(667).size(57, 66).at(311.9998, 186.9999),
  image("Image_3", picture::bigFlower).tag(668).size(191, 112).at(363.9999, 466.9997),
  image("Image_10", picture::innerBackdrop).tag(227).size(500, 170).at(568, 341).nineSlice(16, 14, 18, 16));

// The count caption and the activity's name are anchored at their right edge. The name ends at
// 547.5 and the retrievals left start at 556.9, so a longer name grows to the left and keeps the
// gap.
constexpr auto captions = siblings(
  label("Text_count", "次数:", 20, colour::charcoalText).tag(229).size(47, 23).at(415, 344).anchor(1, 0.5),
  label("text_find_name", "恶魔深渊", 22, colour::charcoalText).tag(121)
    .size(90, 25).at(547.5303, 384.5903).anchor(1, 0.5),
  // "Retrieved entries lapse at midnight and cannot be retrieved again."
  label("text_special_tip", "找回的次数，次日凌晨0点后失效，不可再找回", 20, {185, 29, 17}).tag(119)
    .size(413, 23).at(367.5682, 265.64).anchor(0, 0.5).hidden());

constexpr auto titleBar = siblings(
  image("Image_1", picture::titleStrip).tag(753).size(165, 40).at(570.6362, 460.1053),
  label("Text_16_0_0_1", "资源找回", 24).tag(754).size(98, 28).at(571, 460),  // "resource retrieval"
  button("btn_close", picture::closeButton).tag(755).size(72, 69).at(835, 475).nineSlice(15, 11, 42, 47));

// The panel and the hidden label have the same place and size. Showing the label while the panel
// has content would draw one over the other.
constexpr auto retrievalsLeft = siblings(
  panel("Panel_can_find").tag(228).size(138, 24).at(556.88, 384.59).anchor(0, 0.5).touch(),
  label("text_can_find", "（可找回2次）", 22, colour::charcoalText).tag(756)
    .size(138, 25).at(556.8761, 384.5903).anchor(0, 0.5).hidden());

constexpr auto stepButton(Name name, Picture picture) {
  return button(name, picture).size(39, 39).nineSlice(15, 11, 9, 17);
}

// The fill is 188 wide from x = 477.5, inside a trough from 473.9 to 668.9, which leaves a rim of
// about 3.5 at each end. The four tags run from 757 to 760, and the cost panel has 761, so another
// widget here would collide with it.
constexpr auto countChooser = siblings(
  stepButton("btn_add", picture::plusButton).at(704.4807, 343.5),
  stepButton("btn_cut", picture::minusButton).at(438.7773, 343.5),
  image("image_bg", "common_2/bd_loading_01.png"_frame).size(195, 24).at(571.4102, 341.2592).nineSlice(11, 3, 21, 15),
  progressBar("LoadingBar", "common_2/loading_01.png"_frame).size(188, 17).at(477.5, 341.3113).anchor(0, 0.5))
  .tagsFrom(757);

constexpr auto actionButton(Name name, Picture picture, std::string_view caption, Colour colour) {
  return button(name, picture).size(97, 47).nineSlice(15, 11, 67, 25).title(caption, 18, colour);
}

// "text_find_count" comes last because it is written across the middle of the bar and would be
// hidden beneath it if listed earlier. The cost panel is placed by its lower left corner, so it
// spans x = 469.5 to 669.5, roughly centred under the bar.
constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("panel_main").tag(108).size(1136, 640).followXY().followSize().holds(
    frame,
    captions,
    titleBar,
    retrievalsLeft,
    countChooser,
    panel("panel_cost_num").tag(761).size(200, 25).at(469.5382, 288.702).touch(),
    actionButton("btn_no", picture::cancelButton, "取消", colour::navyCaption).tag(762).at(460.5877, 218.47),
    actionButton("btn_sure", picture::confirmButton, "确定", colour::plumCaption).tag(763).at(685.3648, 217.47),
    label("text_find_count", "1/1", 16, colour::offWhiteText).tag(764).size(21, 18).at(572.5632, 340.4831)));

extern constexpr Layout Result{tree};

}  // namespace lyo::activity::find_resource_operation
