// The bag window. The logic fills "Panel_equip" with the worn equipment and "panel_listview" with the item grid, writes
// the three currencies and the bag space, and makes the tabs take touches.
#include "layout_model/describe.h"

namespace lyo::bag::bag_win {

// Lays out the bag window on a 1136 by 640 sheet: the frame comes first and lies under the
// equipment panel, the grid area and the tabs. No node has a tag, so names are what tells them
// apart, and some names repeat. The equipment and list panels are empty areas that set only the
// place and size of what is put in them.
constexpr auto frame = image("Image_bg", picture::windowFrame)
  .size(1136, 640).at(568, 320).followXY().followSize().nineSlice(277, 208, 641, 224).holds(
  image("Image_42", "winName/win_bag.png"_frame).size(136, 40).at(200, 578),
  image("Image_44", picture::tabColumn).size(188, 517).at(974.5732, 306.1777),
  button("Button_break", picture::closeButton).size(72, 69).at(1063.9777, 565.76).followXY().nineSlice(15, 11, 42, 47));

// The left anchor makes x the box's left edge, so its width can change without moving the icon and
// amount inside.
constexpr auto currencyBox(Name name, double width) {
  return image(name, picture::checkBox).size(width, 34).anchor(0, 0.5).nineSlice(16, 10, 1, 9);
}

// Anchored at its right edge, so the coin scaled to 0.8 still ends at x = 34, 4 before the amount.
// The name is the same in all three boxes: look it up from its box.
constexpr auto currencyIcon(Picture icon) {
  return image("coin_img", icon).size(32, 32).at(34, 17).anchor(1, 0.5).followY();
}

constexpr auto amount(Name name) {
  return label(name, "0", 20, colour::creamText).size(14, 23).at(38, 17).anchor(0, 0.5).followY();
}

// Hung by its top, but its children count from its bottom. The list starts at y = 80, and the
// upper currency boxes end at 58 + 17 = 75, just below it.
constexpr auto gridArea = panel("Panel_7").size(370, 500).at(599.9997, 546.9993).anchor(0, 1).holds(
  image("Image_1", "async_ui/role/bg.png"_file).size(295, 521).at(152.4992, 254.0294),
  panel("panel_listview").size(340, 415).at(17.9991, 80).touch(),
  label("Text_bag1", "背包空间:", 20, colour::slateText).size(87, 23).at(180, 20).anchor(0, 0.5),  // "bag space"
  label("gridcount_txt", "Text Label", 20, colour::slateText).size(84, 23).at(270, 20).anchor(0, 0.5),
  currencyBox("Image_35", 140).at(18, 58).holds(currencyIcon(picture::ingot), amount("text_yuanbao")),
  currencyBox("Image_35_0", 145).at(180, 58).holds(currencyIcon(picture::coin).scale(0.8), amount("text_menoy")),
  currencyBox("Image_35_0_0", 140).at(18, 20).holds(
    currencyIcon("common_/bind_yuanbao.png"_frame),
    amount("text_yuanbao_bind").scale(0.9502, 1)));

constexpr auto tab(int number, double top, std::string_view caption, double captionWidth) {
  return siblings(
    image(numbered("tag_", number), picture::sideTab).size(109, 73).at(1024.7303, top).anchor(0.5, 1),
    label(numbered("txt_", number), caption, 20, colour::offWhiteText).size(captionWidth, 23).at(1015, top - 36.5));
}

// There is one red dot for the whole column, placed at the top of the first tab and listed last so
// that it lies over it.
constexpr auto tabs = siblings(
  tab(1, 521.22, "背包", 43),      // "bag"
  tab(2, 450.1475, "熔炼", 43),    // "smelting"
  tab(3, 374.97, "道具合成", 83),  // "item compose"
  tab(4, 298.7, "红装合成", 83),   // "red-equipment compose"
  image("Img_redpoint", picture::redDot).size(17, 17).at(1060.3803, 521.22).hidden());

constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("Panel_1").size(1136, 640).followXY().touch().holds(
    frame,
    panel("Panel_equip").size(200, 500).at(115.03, 298.4897).anchor(0, 0.5).touch(),
    gridArea,
    tabs));

extern constexpr Layout Result{tree};

}  // namespace lyo::bag::bag_win
