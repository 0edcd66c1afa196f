// The Double Eleven pill exchange: seven tabs over a list of offers, two to a row. The logic writes "countDownTime",
// drives the tabs, and fills "ListView" with copies of "itemModel".
#include "layout_model/describe.h"

namespace lyo::doubleEleven::PillExchangeLayer {

constexpr auto countdown = siblings(
  label("Text_1", "活动结束倒计时:", 16, colour::offWhiteText).tag(284).at(345.5, 469.4).anchor(0, 0.5),
  label("countDownTime", "10天", 16, colour::lightGreen).tag(285).at(461.9, 470).anchor(0, 0.5));

constexpr auto tab(int number, double x, std::string_view caption, Vec2 captionPlace) {
  return siblings(
    image(numbered("tag_", number), "common_/tab_top1.png"_frame).size(156, 62).at(x, 425).scale(0.85),
    label(numbered("txt_", number), caption, 20).at(captionPlace).scale(0.85));
}

constexpr auto tabs = siblings(
  tab(1, 107.9, "信  息", {104, 419.5}).tags(406, 405),  // "information"
  tab(2, 233.1, "成  员", {232.1, 419.1}).tags(404, 403),  // "members"
  tab(3, 357.5, "建  筑", {355.5, 418.9}).tags(402, 401),  // "buildings"
  tab(4, 481, "建  筑", {478.9, 417.8}),
  tab(5, 604.8, "建  筑", {602.8, 417.7}),
  tab(6, 728, "建  筑", {726, 418.3}),
  tab(7, 851.4, "建  筑", {849.4, 418.5})).tagsFrom(407);

constexpr auto page = panel("Panel_main").tag(528).size(945, 560).touch().holds(
  image("Image_2", picture::headingLine).tag(823).size(758, 20).at(414.2, 404),
  countdown,
  tabs,
  panel("Panel_52").tag(824).size(930, 360).at(15.5, 26.2).touch().holds(
    verticalList("ListView").tag(825).size(930, 360).followSize().noClip().gravity(Gravity::centreX)));

// It reads "item = item + item": the logic draws the three items into the gaps around the signs.
constexpr auto offer(int number, Vec2 backdropPlace, Vec2 exchangesLeftPlace) {
  return panel(numbered("item_", number)).size(458, 116).touch().holds(
    image(numbered("bg_", number), "async_ui/hunrentehui/bg2.png"_file).size(458, 116).at(backdropPlace),
    button("Button_duihuan", picture::blueButton)
      .size(137, 57).at(371.7, 45.5).followY().nineSlice(15, 11, 107, 35).title("兑换", 20, colour::offWhiteText),
    label("Text_cishu", "可兑换次数：1", 16, colour::charcoalText).at(exchangesLeftPlace),
    image("Image_dengyu", "async_ui/jubaoge/dengyu.png"_file).size(22, 16).at(91.6, 55.7).anchor(0, 0.5),
    image("Image_add", "async_ui/jubaoge/add.png"_file).size(22, 21).at(201.5, 57.4).anchor(0, 0.5));
}

// Parked right of the canvas.
constexpr auto rowTemplate = panel("itemModel").tag(908).size(930, 116).at(1162.1, 209.1).touch().holds(
  offer(1, {228.4, 56.8}, {380.1, 84.7}).tags(909, 1183, 828, 829, 830, 831).at(3.3, -1.8),
  offer(2, {231.5, 57.9}, {379.1, 87.7}).tags(923, 1184, 924, 925, 926, 927).at(472.2, -2.2));

constexpr auto tree = sizedRoot(1136, 640).holds(page, rowTemplate);

extern constexpr Layout Result{tree};

}  // namespace lyo::doubleEleven::PillExchangeLayer
