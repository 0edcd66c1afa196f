// "Washing complete": the old attribute against the new, to be confirmed or, at a price, restored. It has no close
// button. The logic writes "text_old_attr", "text_new_attr" and the price "text_menoy".
#include "layout_model/describe.h"

namespace lyo::equip::equip_wash_result {

// Builds the dialog at compile time from three blocks that stand one above another: buttons,
// comparison, title. The comparison and the buttons have panels of their own, while the title's
// two widgets sit directly in the dialog panel's coordinates. The logic reaches the widgets by
// name, so a rename here has to be matched there.
constexpr Colour headingYellow{255, 241, 76};

constexpr auto comparison = panel("Panel_3").tag(312).size(415, 110).at(41.6292, 123.7881).touch()
  .background(picture::innerBackdrop).nineSlice(16, 19, 18, 6).holds(
  image("Image_7", "common_/rect_left.png"_frame).tag(327).size(216, 60).at(111.0764, 77.3366),
  image("Image_8", "common_/rect_right.png"_frame).tag(329).size(214, 60).at(305.0072, 76.3259),
  label("Text_5", "原属性", 20, headingYellow).tag(330).size(63, 23).at(115.0765, 76.3074),  // "old attribute"
  label("Text_5_0", "新属性", 20, headingYellow).tag(331).size(63, 23).at(302.0551, 77.3342),  // "new attribute"
  label("text_old_attr", "原属性", 20, colour::charcoalText).tag(332).size(63, 23).at(114.9469, 25.122),
  label("text_new_attr", "原属性", 20, {59, 140, 81}).tag(333).size(63, 23).at(302.6262, 25.7999),
  sprite("green_arrow_4", picture::gainArrow).tag(335).size(41, 52).at(204.6375, 25.3716));

constexpr auto title = siblings(
  image("Image_1", picture::titleStrip).tag(523).size(165, 40).at(251.3217, 278.3247).nineSlice(65, 12, 35, 16),
  label("text_title", "洗练完成", 20).tag(522).size(83, 23).at(256.1225, 282.4564));

constexpr auto actionButton(Name name, std::string_view caption) {
  return button(name, picture::blueButton)
    .size(137, 57).nineSlice(15, 11, 107, 35).title(caption, 23, colour::offWhiteText);
}

// Strip, coin and price are children of "btn_return", so they move and hide with it, just above
// its 57-high face. The price is anchored by its left edge at 51.3 and the coin ends at 30.1 + 15
// = 45.1, so a longer figure grows away from the coin.
constexpr auto buttons = panel("Panel_2").tag(524).size(400, 100).at(50.9587, 11.9787).touch().holds(
  actionButton("btn_sure", "确定").tag(324).at(297.7979, 37.1908),
  actionButton("btn_return", "还原").tag(411).at(95.8374, 37.5939).holds(  // "restore"
    image("Image_35", "equip/back_bg.png"_frame).tag(527).size(116, 32).at(68.0497, 76.1599),
    image("coin_img", "vorpa_res/icon/money/s3.png"_file).tag(525).size(30, 30).at(30.1481, 76.0801),
    label("text_menoy", "0", 20, colour::offWhiteText).tag(526).size(14, 23).at(51.3253, 74.6955).anchor(0, 0.5)));

// The panel is wider than the root: 500 centred on x = 225 runs from -25 to 475, past both edges
// of the 444.
constexpr auto tree = sizedRoot(444, 300).holds(
  panel("Panel_1").tag(310).size(500, 300).at(225, 150).anchor(0.5, 0.5).touch()
    .background(picture::dialogBackdrop).nineSlice(32, 28, 328, 234).holds(
    comparison,
    title,
    buttons));

extern constexpr Layout Result{tree};

}  // namespace lyo::equip::equip_wash_result
