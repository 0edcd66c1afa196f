// The forge's enhancement page: power, level and attributes of the chosen piece now and after enhancing, and the cost
// of one step and of a one-tap run. The logic fills both lists and writes every figure.
#include "layout_model/describe.h"

namespace lyo::equip::equip_strong {

constexpr Picture moneyPicture = "common_2/common2_money1.png"_frame;

// The panel draws no fill of its own but still takes touches, so it can catch a tap in an area
// that looks empty.
constexpr auto block(Name name) { return panel(name).touch().clearFill(); }

constexpr auto moneyIcon(Name name) { return image(name, moneyPicture).size(32, 32).anchor(0, 0.5).scale(0.8); }

// It lies in the top bar of the window beneath.
constexpr auto ownMoney = block("Panel_have_money").size(131, 37).at(846.4, 575).holds(
  image("Image_72", "common_2/bd_moneyBg.png"_frame).size(131, 37).anchor(0, 0),
  moneyIcon("Image_89_0_0").at(6.1, 19.4),
  label("Text_my_money", "8000000", 17).size(66, 20).at(38.8, 15.2).anchor(0, 0.5)).tagsFrom(438);

// The panel clips and the list does not, so scrolled rows are cut at the panel's edges, 25 below
// and 45 above the list's own. Without the panel's clipping they would spill over the window.
// "Image_32" is declared after the list and so stays above rows that pass under it.
constexpr auto equipmentColumn = block("Panel_left").tag(160).size(165, 500).at(70.9, 51.9).clip().holds(
  verticalList("ListView_equip").tag(330).size(165, 430).at(0, 25).clearFill().noClip(),
  image("Image_32", "role_win/desc.png"_frame).tag(294).size(101, 19).at(80.9, 470));

// The digits are centred and 14 wide, so a longer number grows both ways. Eight digits take 112
// and cover 85.9 to 197.9, already touching the icon's edge at 91.1 and the arrow's at 194; nine
// digits on the right take 126, from 245.1 to 371.1. Larger powers need a narrower digit or more
// space.
constexpr auto fightingPower = block("Panel_fighting_value").tag(165)
  .size(390, 60).at(250, 428).anchor(0.5, 1).followX().holds(
  image("Image_bg", "equip/strong_title_bg.png"_frame).tag(166).size(385, 68).at(195, 30).followXY(),
  image("Image_18", "common_2/flight2.png"_frame).tag(167).size(82, 49).at(50.1, 30.2),
  image("Image_33", picture::largeArrow).tag(295).size(55, 60).at(221.5, 28.9),
  digitLabel("text_now_fightvalue", "10000000", picture::smallPowerDigits, 14, 18).tag(355).at(141.9, 28.2).followY(),
  digitLabel("text_next_fightvalue", "100000000", picture::smallPowerDigits, 14, 18).tag(356)
    .at(308.1, 27.9).followY());

// It has no tag because two kinds of row use it: the level row gives it 360, while in the
// attribute template it takes its number from the panel's run.
constexpr auto rowBar = image("Image_10", "common_2/bd_l.png"_frame)
  .size(296, 29).at(0, 14.5).anchor(0, 0.5).followY().nineSlice(34, 9, 249, 11);

// The current level ends at 136 and the next one starts at 248, so extra digits grow away from the
// space between them. "Text_max_strong_value" starts at 241.8, on top of the next level, so the
// two should not be visible together. The bar's own tag keeps it out of the run that starts at
// 413.
constexpr auto levelRow = block("Panel_strong_value").size(360, 29).at(29, 159).holds(
  rowBar.tag(360),
  label("Text_79", "强化等级：", 17, colour::slateText).size(77, 20).at(64.5, 12.2),
  label("Text_now_strong_value", "100", 17, colour::slateText).size(27, 20).at(136, 12.4).anchor(1, 0.5),
  label("Text_next_strong_value", "100", 17, colour::valueBlue).size(27, 20).at(248, 12.4).anchor(0, 0.5),
  label("Text_max_strong_value", "（150级）", 16, colour::valueBlue)
    .size(68, 18).at(241.8, 12.4).anchor(0, 0.5).hidden()).tagsFrom(413);

// The logic copies it into "ListView_attr_value", once per attribute. It starts in view, over the list's first row.
constexpr auto attributeRowTemplate = block("Panel_attr_model").size(365, 29).at(29, 123).holds(
  rowBar,
  label("Text_attr_name", "攻击：", 17, colour::slateText).size(43, 20).at(27, 13.2).anchor(0, 0.5),
  label("Text_now_attr_value", "999999", 17, colour::slateText).size(57, 20).at(136, 14).anchor(1, 0.5),
  label("Text_next_attr_value", "100000", 17, colour::valueBlue).size(54, 20).at(248, 14).anchor(0, 0.5),
  label("Text_max_attr_value", "（1000100）", 16, colour::valueBlue)
    .size(85, 18).at(283.8, 14).anchor(0, 0.5).hidden()).tagsFrom(421);

// The list hangs from its top edge at 156, just under the level row at 159, and uses the same left
// edge of 29 so that the columns agree. With rows of 29 and a margin of 2, three rows take 91 of
// its 110 units and a fourth would need 122, so beyond three the player has to scroll. The arrow
// follows the list in order to be drawn over its rows.
constexpr auto attributes = block("Panel_attribute").tag(357)
  .size(385, 230).at(250, 370).anchor(0.5, 1).followX().holds(
  label("Text_57", "当前", 17, colour::slateText).tag(358).size(37, 20).at(110.5, 210),  // "current"
  label("Text_57_0", "强化后", 17, colour::slateText).tag(359).size(54, 20).at(304, 210),  // "after enhancement"
  levelRow,
  verticalList("ListView_attr_value").tag(419).size(365, 110).at(29, 156).anchor(0, 1).clearFill().itemMargin(2),
  image("Image_attr_arrow", picture::largeArrow).tag(61).size(55, 60).at(221.5, 121),
  attributeRowTemplate,
  // "Changing equipment does not affect enhancement"
  label("Text_87", "更换装备不影响强化", 15, colour::slateText).tag(427).size(138, 17).at(189.8, 35),
  image("Image_69", picture::headingLine).tag(428).size(330, 20).at(189.8, 22.5));

// "Next level: 0. Enhance every equipment slot to level 150"
constexpr auto nextLevelLine = siblings(
  label("Text_next", "下一级：", 15, colour::slateText).tag(49).size(53, 17).at(41.6, 122.5).anchor(0, 0.5),
  label("Text_next_level", "0级", 15, colour::valueBlue).tag(50).size(26, 17).at(94, 122.5).anchor(0, 0.5),
  label("Text_max_num", "全部部位强化至150级", 15, colour::slateText).tag(63)
    .size(144, 17).at(234.6, 122.5).anchor(0, 0.5));

// "Cost:", hidden because the money icon stands in its place.
constexpr auto costCaption(Name name) {
  return label(name, "消耗：", 16, colour::slateText).size(41, 18).anchor(0, 0.5).hidden();
}

// The box fits five digits. For one step it runs from 65.2 to 105.2, and the reduction starts at
// 106.2, so a sixth digit would run into it unless the logic moves the reduction.
constexpr auto price(Name name) { return label(name, "10000", 14, colour::slateText).size(40, 16).anchor(0, 0.5); }

// It starts visible as "(0)", so a reduction of nothing is shown too unless the logic hides it.
constexpr auto reduction(Name name) { return label(name, "(0)", 14, colour::alertRed).size(17, 16).anchor(0, 0.5); }

// The left group prices a single step and the right group the one-tap run. They are about 193
// apart, the same distance as the two buttons below, so a group and its button should be moved
// together. Showing a hidden caption would cover the icon and the start of the price: the first
// spans 41.6 to 82.6.
constexpr auto prices = siblings(
  costCaption("Text_88").tag(430).at(41.6, 101.3),
  moneyIcon("Image_89").tag(432).at(41.2, 103),
  price("Text_once_use_money").tag(431).at(65.2, 101.1),
  reduction("Text_once_reduce_money").tag(152).at(106.2, 101.1),
  costCaption("Text_88_0").tag(433).at(234.6, 101.3),
  moneyIcon("Image_89_0").tag(434).at(234.1, 103),
  price("Text_max_use_money").tag(435).at(257.2, 101.1),
  reduction("Text_max_reduce_money").tag(153).at(294.2, 101.1));

// Anchored by the top edge at 163, it overlaps the lowest 23 units of the attribute block, which
// ends at 140, and is drawn over it. "Text_vipCard" is centred at a height of 2.21 and hangs about
// 6 below the panel, so clipping would cut it. It also starts visible, and stays so until the
// logic hides it.
constexpr auto costPanel = block("Panel_money").tag(429).size(385, 140).at(250, 163).anchor(0.5, 1).followX().holds(
  nextLevelLine,
  prices,
  button("Button_strong_once", picture::cancelButton).tag(436)
    .size(97, 47).at(91.4, 66.5).nineSlice(15, 11, 67, 25).title("强  化", 18, colour::navyCaption),
  button("Button_strong_max", picture::confirmButton).tag(437)
    .size(97, 47).at(284.8, 66.6).nineSlice(15, 11, 67, 25).title("一键强化", 18, colour::plumCaption),
  // "The enhancement level cannot exceed the character's level"
  label("Text_90", "装备强化等级无法超过当前人物等级", 15, colour::slateText).tag(51).size(243, 17).at(190.8, 22.2),
  label("Text_vipCard", "（仙尊卡特权已生效）", 14, colour::slateText).tag(105).size(137, 16).at(189.8, 2.21));

// "Image_bg" comes first to lie behind both columns. "Image_strong_result" is a child of the root
// and not of "Panel_1", so it is drawn over the whole page and does not disappear when "Panel_1"
// is hidden; it has to be hidden on its own.
constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("Panel_1").tag(313).size(1136, 640).followWidth().nineSlice(-218, -211, 495, 422).holds(
    image("Image_bg", "equip/strong_bg.png"_frame).tag(159).size(766, 476).at(592.5, 322.5),
    ownMoney,
    equipmentColumn,
    block("Panel_right").tag(163).size(500, 500).at(605, 52.3).anchor(0.5, 0).holds(
      image("Image_panel_bg", "common_2/bg_666.png"_frame).tag(164)
        .size(482, 453).at(250, 250).followXY().nineSlice(69, 72, 72, 76),
      fightingPower,
      attributes,
      costPanel)),
  image("Image_strong_result", picture::placeholder).tag(716).at(621.3, 349.3273));

extern constexpr Layout Result{tree};

}  // namespace lyo::equip::equip_strong
