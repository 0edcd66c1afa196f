// The welfare window's boss gift packs, won by dealing the most damage to a floor's boss. A tab picks the place, and
// the logic fills "ListView_item" with a bossItem per floor and shows a tab's red dot while a pack waits there.
#include "layout_model/describe.h"

namespace lyo::fuli::shouling_layer {

constexpr auto cardList = siblings(
  image("Image_bg", "vorpa_res/ui/jpg/welfare/welfare_leaderBg.png"_file).tag(286)
    .size(828, 348).at(8.5319, 4).anchor(0, 0).nineSlice(273, 114, 282, 120),
  horizontalList("ListView_item").tag(1295).size(820, 312).at(12.7222, 7.5145).itemMargin(3));

constexpr Picture tabAtRest = "common_2/welfare_btn2.png"_frame;

constexpr auto tab(Name name, double x) {
  return button(name, tabAtRest).size(118, 52).at(x, 371.2448)
    .pressed("common_2/welfare_btn1.png"_frame).disabled(tabAtRest).nineSlice(15, 11, 88, 30)
    .titleStyle(20, colour::creamText);
}

constexpr auto redDot(Name name) { return image(name, picture::redDot).size(24, 24).hidden(); }

constexpr auto caption(Name name, std::string_view text) {
  return label(name, text, 20, colour::slateTextTwin).followXY();
}

// The red dots are numbered as the tabs stand on screen, from the left.
constexpr auto tabs = siblings(
  tab("Button_shouling", 306.2394).tag(871).holds(
    redDot("Image_notice_3").tag(49).at(106.6217, 39.9561),
    caption("Text_des_0", "野外首领").tag(545).size(83, 23).at(59, 26)),  // "field bosses"
  tab("Button_zhenyao", 67.0407).tag(872).holds(
    redDot("Image_notice_1").tag(50).at(105.8961, 39.4318),
    caption("Text_des_0_0", "镇妖塔").tag(546).size(63, 23).at(57, 26.9999)),  // "Demon-suppressing Tower"
  tab("Button_fengmo", 186.6401).tag(873).holds(
    redDot("Image_notice_2").tag(51).at(106.3783, 40.4327),
    caption("Text_des_0_0", "封魔坛").tag(547).size(63, 23).at(59, 26)));  // "Demon-sealing Altar"

constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("Panel_online").tag(1231).size(840, 510).at(225.6971, 50.5706).touch().holds(
    image("Image_1", "welfare/welfare_leader_1.png"_frame).tag(707).size(819, 236).at(422.0001, 469.2751),
    cardList,
    tabs,
    label("Text_des", "击败每层首领是获得输出排名第一，可获得礼包", 18, colour::slateTextTwin).tag(874)
      .size(381, 21).at(16.5521, 330.7912).anchor(0, 0.5).followXY()));

extern constexpr Layout Result{tree};

}  // namespace lyo::fuli::shouling_layer
