// The tip of a material, a consumable or a timed item. The logic fills and restacks the sections, which overlap as
// created, and puts a tips_btn for each action into "btns_panel".
#include "layout_model/describe.h"

namespace lyo::bag::material_tips {

constexpr auto header = panel("top_panel").size(300, 100).at(1.7, 245).anchor(0, 1).pinTop().touch().holds(
  label("text_1", "拥有", 16).size(35, 18).at(98, 38).anchor(0, 0.5),  // "owned"
  label("text_name", "物品名字", 20).size(83, 23).at(96, 68).anchor(0, 0.5),
  label("text_count", "3件", 16, colour::valueBlue).size(28, 18).at(133, 38).anchor(0, 0.5),
  image("Image_3", picture::headingLine).size(260, 20).at(141, 0).tint({230, 230, 250}));

constexpr auto composeCost = panel("Panel_coin").size(200, 40).at(70, -15).touch().holds(
  label("text_money_tips", "100", 18).size(33, 21).at(150, 20).anchor(0, 0.5),
  image("Image_1", picture::placeholder).size(23, 23).at(135, 20),
  label("text_345", "合成消耗:", 16, colour::creamText).size(70, 18).at(85, 20));

constexpr auto heading(Name name, std::string_view text) {
  return label(name, text, 16, colour::headingGold).size(92, 18).anchor(0.5, 1);
}

constexpr auto section(Name name, double left, double top, std::string_view title) {
  return panel(name).size(330, 60).at(left, top).anchor(0, 1).touch().holds(heading("Text_1", title).at(46, 60));
}

constexpr auto warehousePoints = panel("Panel_warehouse").size(280, 20).at(2, 3.25).touch().holds(
  label("Text_19", "兑换积分:", 16).size(70, 18).at(40, 10),  // "exchange points"
  label("Text_dupotScore", "0", 16).size(12, 18).at(77, 10).anchor(0, 0.5),
  label("Text_19_0", "存入积分:", 16).size(70, 18).at(175, 10),  // "deposit points"
  label("Text_dupotScorePut", "0", 16).size(12, 18).at(212, 10).anchor(0, 0.5));

constexpr auto sheet = panel("Panel_1").size(284, 245).touch()
  .background(picture::tipsBackdrop).nineSlice(64, 39, 135, 352).holds(
  header,
  composeCost,
  section("Panel_desc", 17, 131.66, "【道具说明】").fillOpacity(255),
  section("Panel_getpath", 16, 81.17, "【获取途径】"),
  panel("Panel_4").size(200, 20).at(0, -72.12).touch(),
  section("Panel_time", 15, 25, "【到期时间】"),
  warehousePoints);

// A side panel for the list of places where the item can be obtained.
constexpr auto obtainPaths = image("Image_link_bg", "common_2/tipsbg3.png"_frame)
  .size(107, 186).at(2, -154).anchor(0, 0).hidden().nineSlice(52, 43, 16, 100).holds(
  heading("Text_link_title", "【获取途径】").at(48.5031, 176).followX());

constexpr auto stamp = image("Image_4", picture::placeholder).size(86, 44).at(235.38, 126.52).hidden();

constexpr auto tree = sizedRoot(288, 196).holds(
  sheet,
  panel("btns_panel").size(100, 200).at(284.54, 148.92).pinBottom().holds(obtainPaths),
  stamp);

extern constexpr Layout Result{tree};

}  // namespace lyo::bag::material_tips
