// The arena's tier details: a table of tiers, honour rewards and points, with two notes under it. The logic adds a
// duanweiNode per tier to "ListView_item", and its own entries to "ListView_btn".
#include "layout_model/describe.h"

namespace lyo::crossServerCcj::duanweiDetails {

constexpr auto frame = image("Image_81", picture::dialogBackdrop).tag(514)
  .size(640, 404).at(568, 320).nineSlice(40, 35, 314, 220).holds(
  image("Image_1", picture::smallFlower).tag(841).size(57, 66).at(19, 27),
  image("Image_2", picture::bigFlower).tag(842).size(191, 112).at(71, 390),
  image("Image_82", picture::titleStrip).tag(515).size(165, 40).at(320, 384).followX().holds(
    label("Text_85_0", "段位详情", 20).tag(516).at(82.5, 20).followXY()),
  image("Image_84", "common_2/dec_01.png"_frame).tag(517).size(112, 15).at(276.2, 73.6).holds(
    label("Text_prompt_title", "奖励说明", 20, colour::slateText).tag(518).at(1.2, 14.2).anchor(0, 0.5)),
  image("Image_prompt_bg", picture::innerBackdrop).tag(519).size(390, 250).at(418, 226).nineSlice(16, 14, 18, 16),
  button("Button_close_win", picture::closeButton).tag(521).size(72, 69).at(634.2, 390.4).nineSlice(15, 11, 42, 47));

constexpr auto columnHead(Name plate, Name caption, std::string_view text) {
  return image(plate, "shenjiefenghuo/list_titlebg.png"_frame).size(124, 34).holds(
    label(caption, text, 18, colour::slateText).at(62, 17).followXY());
}

// From the left they read tier, honour rewards, points.
constexpr auto columnHeads = siblings(
  columnHead("Image_Tag", "Text_duanwei", "段位").tags(522, 526).at(477, 450).anchor(0, 0.5).nineSlice(11, 14, 12, 6),
  columnHead("Image_split2", "Text_jifen", "积分").tags(524, 528)
    .at(730, 450).anchor(0, 0.5).nineSlice(10, 11, 14, 12),
  columnHead("Image_split1", "Text_zhangong", "段位荣誉奖励").tags(523, 527)
    .at(727, 450).anchor(1, 0.5).nineSlice(9, 11, 16, 12));

constexpr auto note(Name name, std::string_view text, double y) {
  return label(name, text, 20, colour::slateText).at(469.5, y).anchor(0, 0.5);
}

constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("Panel_5").tag(513).size(1136, 640).followSize().fill(colour::nearBlack, 102).holds(
    frame,
    columnHeads,
    note("Text_data1", "1.段位越高，领取的奖励越多", 169.1).tag(530),  // "the higher the tier, the more rewards"
    note("Text_data2", "2.每日0点发放段位奖励", 138).tag(531),  // "they are paid daily at 0:00"
    verticalList("ListView_btn").tag(532)
      .size(190, 331).at(368, 135).anchor(0.5, 0).gravity(Gravity::centreX).itemMargin(4),
    verticalList("ListView_item").tag(591).size(363, 213).at(666, 220).anchor(0.5, 0).gravity(Gravity::centreX)));

extern constexpr Layout Result{tree};

}  // namespace lyo::crossServerCcj::duanweiDetails
