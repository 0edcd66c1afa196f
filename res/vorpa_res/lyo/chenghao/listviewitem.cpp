// One card of the titles window. The logic shows the title at "node_effect", lists its attributes, and writes how it is
// obtained in "Text_value2" and, for a timed title, the time left in "Text_value3".
#include "layout_model/describe.h"

namespace lyo::chenghao::listviewitem {

constexpr auto attributeStrip(Name name, Picture bar, std::string_view attribute, int attributeWidth, double valueX) {
  return image(name, bar).size(189, 29).hidden().holds(
    label("Text_type", attribute, 16, colour::slateText)
      .size(attributeWidth, 18).at(21.357, 14.5).anchor(0, 0.5).followXY(),
    label("Text_value", "+999999", 16, colour::valueBlue).size(66, 18).at(valueX, 14.5).anchor(0, 0.5).followXY());
}

// The two strips are templates: the logic copies one into the list for each attribute.
constexpr auto attributes = siblings(
  attributeStrip("Image_blue", picture::blueBar, "攻击", 35, 121.2435).tags(238, 212, 338).at(104.2615, 215.2052),
  attributeStrip("Image_yellow", "common_2/bg_item_txt2.png"_frame, "飞剑全属性", 83, 120.5064)
    .tags(239, 213, 206).at(104.9201, 179.9959),
  verticalList("ListView_attr").tag(237).size(200, 105).at(2.0001, 127.9995).gravity(Gravity::centreX).itemMargin(5));

constexpr auto howToObtain = siblings(
  label("Text_2", "获得途径：", 18, colour::slateText).tag(337).size(81, 21).at(105, 115).followX(),
  panel("Panel_desc").tag(1860).size(183, 42).at(11.508, 67).followX().touch().holds(
    label("Text_value2", "登录第四天即可以获得\n第二行", 18, colour::valueBlue).tag(339)
      .size(183, 42).at(91.5, 16.9999).followX().alignCentre().alignMiddle()));

// The logic shows the "not obtained" stamp or the "wear" button.
constexpr auto stampOrWearButton = siblings(
  image("Image_12", "clothes/unget.png"_frame).tag(468).size(86, 44).at(105, 40).followX(),
  button("Button_25", picture::smallYellowButton).tag(342).size(97, 47).at(105, 40).followX()
    .nineSlice(15, 11, 67, 25).title("佩戴", 23, colour::plumCaption));

constexpr auto tree = bareRoot().holds(
  panel("Panel_1").tag(302).size(210, 397).touch()
    .background("common_2/bg_item_common1.png"_frame).nineSlice(33, 21, 144, 352).holds(
    panel("Panel_11").tag(332).size(210, 397).at(3, 198.5).anchor(0, 0.5).followY().touch()
      .nineSlice(-19, -19, 38, 38).holds(
      anchorSlot("node_effect").tag(205).at(105, 320).followX(),
      attributes,
      howToObtain,
      label("Text_value3", "1时10分10秒", 20, colour::valueBlue).tag(341)
        .size(114, 23).at(105, 377.15).followXY().hidden()),
    stampOrWearButton));

extern constexpr Layout Result{tree};

}  // namespace lyo::chenghao::listviewitem
