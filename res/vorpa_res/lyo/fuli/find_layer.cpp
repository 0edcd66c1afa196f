// The welfare window's retrieval page: buy back, with coins or ingots, the rewards of the activities missed yesterday.
// The logic places the page beside the menu and fills "ListView_1" with a find_item per activity.
#include "layout_model/describe.h"

namespace lyo::fuli::find_layer {

constexpr auto activityList = panel("Panel_38").tag(1278).size(833, 254).at(2.9989, 73.9996).touch()
  .background("common_/bg_4.png"_frame).nineSlice(25, 25, 2, 2).holds(
  label("Text_109", "请选择一种找回方式", 19, colour::offWhiteText).tag(1279)  // "choose a retrieval method"
    .size(174, 22).at(88.7697, -20.3523),
  verticalList("ListView_1").tag(1280).size(831, 250).at(1.9993, 2));

// A way to pay has no size and no art of its own: only its caption and its frame show.
constexpr auto method(Name name) { return image(name, picture::placeholder).anchor(0, 0); }

constexpr auto caption(Name name, std::string_view text) {
  return label(name, text, 18, colour::offWhiteText).size(345, 21);
}

constexpr auto frame(Name name) {
  return image(name, "common_/prop_add_bg_alpha.png"_frame).size(408, 170).nineSlice(33, 33, 34, 34);
}

constexpr auto withCoins = method("Image_find_normal").tag(1281).at(426, 336.824).holds(
  caption("Text_1_0", "使用仙币找回昨日未参加活动的经验和奖励").tag(94).at(222.8767, 18.4141),
  frame("Image_4").tag(801).at(202.2176, 84.7936));

constexpr auto withIngots = method("Image_find_prefect").tag(1282).at(10, 337.449).holds(
  caption("Text_1", "使用元宝找回昨日未参加活动的经验和奖励").tag(93).at(221.586, 18.6284),
  frame("Image_5").tag(802).at(201.4287, 83.179));

constexpr auto tree = sizedRoot(840, 510).holds(
  panel("Panel_level_upgrade").tag(1277).size(840, 510).touch().holds(
    activityList,
    withCoins,
    withIngots,
    button("Button_getback", picture::pinkButton).tag(234)
      .size(137, 57).at(743.8167, 37.0879).nineSlice(15, 11, 107, 35).title("一键找回", 24)));  // "retrieve all"

extern constexpr Layout Result{tree};

}  // namespace lyo::fuli::find_layer
