// The scripture pavilion, a timed dice game. The logic lays `cangjingge_map` into "panel_main_show", moves the
// player's token over it, and writes the time, the counts and the floors.
#include "layout_model/describe.h"

namespace lyo::cangjingge::cangjingge_win {

constexpr Picture dieIcon = "cangjingge/saizi.png"_frame;

// The two currencies, scriptures and relics, hang under the strip. The logic writes each line whole.
constexpr auto timeStrip = image("image_time_bg", "cangjingge/time_bg.png"_frame).tag(143)
  .size(277, 44).at(939.9707, 527.9985).holds(
  label("text_time_des", "活动剩余时间：", 18).tag(354).size(117, 21).at(82.9811, 20.5378),
  label("text_time", "88:88:88", 18).tag(353).size(73, 21).at(147.4086, 20.1342).anchor(0, 0.5),
  label("text_cur_jing_wen", "当前经文:9999999", 18, colour::midBrownText).tag(232)
    .size(150, 21).at(20.543, -22.0179).anchor(0, 0.5),
  label("text_cur_she_li", "当前舍利:9999999", 18, colour::midBrownText).tag(233)
    .size(150, 21).at(20.7142, -52.1049).anchor(0, 0.5));

// The clipping is essential: the map's floors are 320 high and stacked about 322 apart, so without
// it the neighbouring floors would show above and below. Floor 2 starts at y = 321.6 in the map,
// so the map has to move down by about that much to show it. The token is a child of this panel
// too, and is cut off at the same edges.
constexpr auto boardHost = panel("panel_main_show").tag(380)
  .size(980, 320).at(638.3345, 255.7845).anchor(0.5, 0.5).clip().holds(
  image("image_role_head", "vorpa_res/icon/head/icon_head_0_0.png"_file).tag(537)
    .size(86, 96).at(963.8235, 24.5122).scale(0.7));

// Reads from left to right as caption, die, count. The count is anchored at its left edge, just
// past the icon's right edge at 187.5, so more digits grow away from the icon.
constexpr auto diceHeld = siblings(
  label("T_auto_1_0", "持有：", 18).tag(244).size(45, 21).at(106.5721, 41.4044).anchor(0, 0.5).scale(1, 1.1668),
  label("text_item_num", "999", 18).tag(246).size(33, 21).at(189.2646, 41.4871).anchor(0, 0.5),
  image("image_item_icon", dieIcon).tag(245).size(30, 30).at(172.5276, 45.3166).scale(1, 0.9277));

// Both check boxes name their caption "T_auto_1", so search for it from the box and not from the
// window. The caption's x is relative to the box and starts near its right edge, 35.2 of 37.
constexpr auto option(Name name, std::string_view caption) {
  return checkBox(name, picture::largeCheckBox, picture::tick).size(37, 37).holds(
    label("T_auto_1", caption, 18).size(75, 21).at(35.2199, 12.5122).anchor(0, 0.5));
}

constexpr auto autoBuyOption = option("check_box_auto", "自动购买").tagsFrom(378).at(790.8885, 45.7223);
constexpr auto skipAnimationOption = option("check_box_auto_jump", "跳过动画").tagsFrom(314).at(932.9261, 46.9894);

constexpr auto closeButton = button("closeBtn", "caishenjubao/closeBtn.png"_frame).tag(538)
  .size(53, 53).at(1070.241, 582.259).nineSlice(15, 11, 23, 31);

// The caption reads "reach floor 1" until the logic writes it. "image_is_get" is shown once the reward is claimed.
constexpr auto floorReward(Name name) {
  // The caption hangs below the button, outside its bounds, to leave room for the progress bar.
  // With the button's lower edge at 17.9 in the row, the caption's top comes to about 0.4, just
  // under the bar's lower edge at about 1.9.
  return button(name, "caishenjubao/itemBg.png"_frame).size(70, 70).nineSlice(15, 11, 40, 48).holds(
    image("image_is_get", "caishenjubao/gotBg.png"_frame).size(52, 52).at(35, 35).followXY().hidden(),
    label("text_floor_num", "到达第1层", 18, colour::midBrownText).size(85, 21).at(32.998, -28).followXY());
}

constexpr auto glow(Name name) { return image(name, "cangjingge/light.png"_frame).size(126, 128); }

// The buttons are created in the order 1, 2, 4, 6, 5, 3, so find them by name and not by child
// index. The bar does not end at the last reward: floor 1 stands at about 15% of its width and
// floor 6 at about 87%, so a fill of floor / 6 would not match the buttons. The glows come after
// the bar in order to lie over it.
constexpr auto floorRewards = panel("panel_floor_award").tag(215).size(730, 100).at(63.8633, 453.825).touch().holds(
  floorReward("btn_award_1").tags(216, 972, 234).at(111.558, 52.9),
  floorReward("btn_award_2").tags(219, 973, 235).at(219.5582, 52.9),
  floorReward("btn_award_4").tags(220, 974, 237).at(433.3222, 52.9),
  floorReward("btn_award_6").tags(221, 975, 239).at(645.6282, 52.9),
  floorReward("btn_award_5").tags(222, 976, 238).at(538.0785, 52.9),
  floorReward("btn_award_3").tags(223, 977, 236).at(326.2363, 52.9),
  image("Image_15", "cangjingge/loading_bg.png"_frame).tag(218).size(740, 19).at(371.0005, 11.0052),
  progressBar("loading_award", "cangjingge/loading.png"_frame).tag(224).size(740, 19).at(369.964, 11.3878),
  glow("image_light_1").tag(225).at(104.8854, 13.3266),
  glow("image_light_2").tag(226).at(210.9534, 13.5262),
  glow("image_light_3").tag(227).at(318.5127, 12.5991),
  glow("image_light_4").tag(228).at(423.6534, 12.726),
  glow("image_light_5").tag(229).at(532.3572, 12.0744),
  glow("image_light_6").tag(230).at(635.6244, 13.0015));

constexpr auto exchangeButton = button("btn_exchange", "cangjingge/btn_exchange.png"_frame).tag(231)
  .size(77, 77).at(1019.086, 468.3153).nineSlice(15, 11, 47, 55);

// The line breaks in the text set it vertically, so whatever is written here needs them too. The
// label hangs from its top edge, so extra lines grow downwards into the plate.
constexpr auto floorPlate = image("Image_22", "cangjingge/ceng_bg.png"_frame).tag(240)
  .size(68, 302).at(106.7837, 278.8181).holds(
  label("text_cur_floor_num", "第\n一\n层", 22, colour::slateText).tag(241)
    .size(26, 75).at(33.2374, 295.3902).anchor(0.5, 1));

// "btn_buy" has no title of its own: the cost and the caption are separate labels, so the cost can
// change alone.
constexpr auto throwButton(Name name) {
  return button(name, "cangjingge/btn_buy.png"_frame).size(145, 56).nineSlice(15, 11, 117, 37);
}

// Despite their names, these are "throw once" and "auto throw".
constexpr auto throwButtons = siblings(
  throwButton("btn_buy").tag(242).at(414.3362, 47.08).holds(
    image("image_btn_item_icon", dieIcon).tag(247).size(30, 30).at(51.4288, 50.2413).anchor(0.5673, 0.6395),
    label("text_need_item_num", "999", 18, colour::midBrownText).tag(248)
      .size(33, 21).at(65.9261, 41.0781).anchor(0, 0.5),
    label("text_need_item_num_0", "投掷一次", 18, colour::midBrownText).tag(249).size(75, 21).at(70.8601, 16.6054)),
  throwButton("btn_auto_buy").tag(243).at(658.3153, 47.08).title("自动投掷", 19, colour::midBrownText));

// The dice stand 120 to either side of the stage's middle, x = 300, which leaves 90 between their
// edges.
constexpr auto die(Name name) { return image(name, "loginkubaozang/s1.png"_frame).size(150, 150).followX().hidden(); }

// Lies over the board and takes its touches, even while both dice are hidden.
constexpr auto diceStage = panel("panel_action").tag(397).size(600, 200).at(271.07, 169.7278).touch().holds(
  die("image_saizi_1").tag(398).at(180, 104.9183),
  die("image_saizi_2").tag(399).at(420, 105.5727));

// Later children lie over earlier ones, so the background has to come first and the dice stage
// after the board. The stage starts at y = 169.7, well above the throw buttons, whose tops are at
// about 75, so it does not take their touches.
constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("Panel_1").tag(503).size(1136, 640).at(-1.3079, -1.3079).touch().holds(
    image("image_bg", "async_ui/cangjingge/bg.png"_file).tag(504).size(1136, 640).at(568, 320).followXY(),
    timeStrip,
    boardHost,
    diceHeld,
    autoBuyOption,
    closeButton,
    floorRewards,
    exchangeButton,
    floorPlate,
    throwButtons,
    diceStage,
    skipAnimationOption));

// Other layouts export the name Result as well; the namespace, which ends in the file's name,
// keeps them apart at link time.
extern constexpr Layout Result{tree};

}  // namespace lyo::cangjingge::cangjingge_win
