// The spending gifts page of the Combined events window. The logic writes the ingots spent into "haveChargeNum" and
// the time left into "Text_remain_time", and puts a copy of "itemModel" into "itemList" for each reward bracket.
#include "layout_model/describe.h"

namespace lyo::consume_gift::consume_gift_layer {

constexpr auto caption(Name name, std::string_view text) {
  return label(name, text, 18, colour::paleBlueText).anchor(0, 0.5);
}

constexpr auto value(Name name, Colour colour) { return label(name, "0", 18, colour).size(13, 21).anchor(0, 0.5); }

constexpr auto splitLine(Name name) {
  return image(name, "common_2/split3.png"_frame).size(739, 2).nineSlice(6, 0, 727, 2);
}

constexpr auto eventTime = siblings(
  value("Text_time", colour::paleBlueText).tag(118).at(97.3603, 402.7517).hidden(),
  caption("Text_60", "活动时间：").tag(122).size(81, 21).at(10.6302, 403.166).hidden());

constexpr auto amountSpent = siblings(
  caption("Text_60_0", "活动期间已消费：").tag(102).size(135, 21).at(10.6, 377.1),
  image("yuanbao", "common_2/yuanbao.png"_frame).tag(374).size(32, 32).at(165.9813, 378.9418),
  value("haveChargeNum", colour::headingGold).tag(103).at(182.57, 375.93));

constexpr auto timeLeft = siblings(
  value("Text_remain_time", colour::headingGold).tag(1300).at(480.3868, 375.93),
  caption("Text_60_1", "活动剩余时间：").tag(1301).size(117, 21).at(361.5713, 377.12));

// It lies over the list, showing both the claim button and the claimed stamp, until the logic puts it away.
constexpr auto rowTemplate = panel("itemModel").size(829.3708, 102.982).at(4.1131, 238.3056).touch().holds(
  splitLine("Image_50_0").at(426.8347, 5),
  panel("rewardPanel").size(64.0437, 47.2401).at(189.4228, 30.5524).touch(),
  button("getBtn", "common_2/btn_08.png"_frame)
    .size(92, 50).at(632.5321, 53.6522).nineSlice(15, 11, 62, 28).title("领取", 20, colour::bronzeCaption),
  image("haveGetImg", "common_2/haveGet.png"_frame).size(79, 39).at(634.1021, 54.5609).nineSlice(6, 0, 67, 39));

constexpr auto tree = sizedRoot(958, 510).holds(
  image("Image_34", "async_ui/wonderfulActivity/bg_5.png"_file).tag(101)
    .size(1136, 640).at(348.3322, 267.1629).hidden(),
  panel("Panel_main").tag(113).size(840, 510).touch().holds(
    image("roleImg", "async_ui/wonderfulActivity/role_4.png"_file).tag(105).size(416, 577).at(747.7612, 273.4445),
    image("Image_activity_bg", "async_ui/wonderfulActivity/title_7.png"_file).tag(115)
      .size(225, 42).at(11.4555, 443.3562).anchor(0, 0.5).pinTop(),
    eventTime,
    splitLine("Image_50").tag(123).at(416.8347, 359.6801),
    amountSpent,
    verticalList("itemList").tag(104).size(830.7171, 361.9254).at(4.2684, -5.8651),
    timeLeft),
  rowTemplate.tagsFrom(106));

extern constexpr Layout Result{tree};

}  // namespace lyo::consume_gift::consume_gift_layer
