// The comet-star page of the equipment window. The logic lists the player's equipment in "listview_equip", and the
// chosen piece's star slots in "ListView_huixing". The feature's sheet folder is spelt with a lower-case j.
#include "layout_model/describe.h"

namespace lyo::equipXianJieHuiXing::equip_huixing {

// Describes a page with an equipment column on the left and a horizontal list of star slots on the
// right, above three buttons. The slot list starts empty; its cards are copies of a template that
// stands outside the page panel. One arrow picture serves three places: as it is, mirrored, and
// given a quarter turn under the equipment list.
constexpr Picture arrow = "common_2/common2_arrow.png"_frame;

// The list starts at y = 33 to leave a strip for the arrow below it. Turned and scaled, the arrow
// is 28 × 0.8 = 22.4 high and, centred on 18.5, ends at 29.7.
constexpr auto equipmentColumn = panel("Panel_left")
  .size(240, 465).at(68.9463, 68.9998).touch().nineSlice(-16, -14, 32, 28).holds(
  image("Image_listBg", picture::innerBackdrop)
    .size(240, 465).at(120, 0).anchor(0.5, 0).followXY().followSize().nineSlice(16, 14, 18, 16),
  verticalList("listview_equip")
    .size(230, 426).at(5.3675, 32.9999).nineSlice(-25, -14, 50, 28).gravity(Gravity::centreX).itemMargin(2),
  image("Image_arrow", arrow).size(28, 41).at(124.495, 18.5383).scale(0.8).rotate(-90));

constexpr auto dialogButton(Name name, std::string_view caption) {
  return button(name, "common_2/btn_3.png"_frame)
    .size(97, 47).nineSlice(15, 11, 67, 25).title(caption, 20, colour::plumCaption);
}

// The list's width fits three cards exactly: 3 × 190 plus two margins of 5 makes 580. It spans 35
// to 615, just between the two arrows, so a change to the card's width or the margin upsets both.
constexpr auto slotArea = panel("Panel_right").size(650, 490).at(315.808, 51.3022).followX().holds(
  image("Image_bg", "equipXianjieHuiXing/bg.png"_frame).size(655, 452).at(322.985, 255.976).followXY().holds(
    image("Image_arrowLeft", arrow).size(28, 41).at(22.6698, 242.548),
    image("Image_arrowRight", arrow).size(28, 41).at(633.7859, 242.548).flipX()),
  image("Image_titleBg", "equipXianjieHuiXing/titleBg.png"_frame).size(235, 45).at(325.975, 430.9951).followX().holds(
    label("Text_title", "仙界彗星", 18).size(75, 21).at(118.5105, 20.286).followXY()),
  horizontalList("ListView_huixing")
    .size(580, 300).at(325, 108).anchor(0.5, 0).followX().gravity(Gravity::centreY).itemMargin(5),
  dialogButton("Button_suixing", "碎 星").at(126.42, 68.1239),    // "shatter stars"
  dialogButton("Button_juxing", "聚 星").at(322.8061, 68.1239),   // "gather stars"
  dialogButton("Button_xingpu", "星 谱").at(519.1921, 68.1239));  // "star atlas"

// Its corner overlaps the equipment column's, so it comes last in the page panel to stay on top.
constexpr auto ruleButton =
  button("Button_rule", picture::helpButton).tag(181).size(45, 45).at(53.4569, 57.3295).nineSlice(15, 11, 15, 23);

// Parked right of the canvas, for the logic to copy once per slot.
constexpr auto slotCardTemplate = panel("Panel_equip").size(190, 290).at(1773.257, 31.6809).touch().holds(
  image("Image_bg", "equipXianjieHuiXing/xiangQianItemBg.png"_frame).size(195, 275).at(95, 145).followXY(),
  panel("Panel_slot").size(80, 80).at(95, 235.998).anchor(0.5, 0.5).followX().touch(),
  label("Text_name", "回填美得名字", 16, colour::plumCaption).size(99, 18).at(95, 166.0006).followX(),
  panel("Panel_dec").size(130, 60).at(29.0129, 148.7377).anchor(0, 1),
  label("Text_useDec", "已生效", 16, {0, 128, 0}).size(51, 18).at(94.943, 66.2037).followX(),  // "in effect"
  image("Image_add", "equipXianjieHuiXing/add.png"_frame).size(30, 31).at(96.1068, 237.7382));

// The card template is not hidden; only its x of 1773, beyond the 1136 canvas, keeps it out of
// view, so a copy is visible at once. Its seven widgets take the tags 148 to 154, right before the
// page's 155, so an eighth would run into that range.
constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("Panel_xianCheng").size(1136, 640).followWidth().nineSlice(-218, -211, 495, 422).holds(
    equipmentColumn,
    slotArea,
    ruleButton).tagsFrom(155),
  slotCardTemplate.tagsFrom(148));

extern constexpr Layout Result{tree};

}  // namespace lyo::equipXianJieHuiXing::equip_huixing
