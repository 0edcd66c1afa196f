// The compose page, laid over the bag window left of its tabs. The logic fills the menu column "Panel_13" and the two
// slots, and writes the names, the counts, the chance of success and the coins.
#include "layout_model/describe.h"

namespace lyo::compose::compose_layer {

// Lays out the page from three helpers for the parts that recur and five groups of siblings, which
// "tree" gathers in "Panel". The groups have no holder of their own, so their positions are those
// of the page, while parts inside a slot or heading count from its corner. Two centre lines, x =
// 425 for the material and x = 785 for the preview, tie slots, headings and names together; move
// them as one.
constexpr auto stepperButton(Name name, Picture normal) {
  return button(name, normal).disabled(picture::disabledPlaceholder);
}

// The caller gives size and place, and must list the underlay before the text that it lies
// beneath.
constexpr auto underlay(Name name) { return image(name, picture::innerBackdrop).nineSlice(16, 14, 18, 16); }

// Minus and plus stand 119.5 to either side of the count at 605. "input_count" is a plain label,
// not a text input, so it offers no typing of its own.
constexpr auto stepper = siblings(
  stepperButton("btn_add", picture::plusButton).size(39, 39).at(724.5, 160).nineSlice(15, 11, 9, 17),
  stepperButton("btn_down", picture::minusButton).size(39, 39).at(485.5, 160).nineSlice(15, 11, 9, 17),
  underlay("count_bg").size(165, 30).at(605, 160),
  stepperButton("btn_max", "common_2/btn_06.png"_frame)
    .size(59, 32).at(806.5, 160).nineSlice(15, 11, 29, 10).title("最大", 18, colour::navyCaption),
  label("input_count", "9999", 24, colour::offWhiteText).size(55, 28).at(605, 160));

// The amounts are held by their right edge at 890, just short of the coins, which begin at 908 -
// 16 = 892. They grow to the left over an underlay that starts at 800. Four digits take 47, so
// about seven fit in the 90 available.
constexpr auto coinRows = siblings(
  underlay("Image_10_0").size(120, 28).at(860, 108),
  underlay("Image_10_0_0").size(120, 28).at(860, 76),
  label("equip_nane_text_0", "消耗:", 20, colour::slateText).size(47, 23).at(772.5, 108),   // "cost"
  label("equip_nane_text_0_0", "拥有:", 20, colour::slateText).size(47, 23).at(772.5, 76),  // "owned"
  label("Text_money", "9999", 20, colour::offWhiteText).size(47, 23).at(890, 108).anchor(1, 0.5),
  label("Text_has_money", "9999", 20, colour::offWhiteText).size(47, 23).at(890, 76).anchor(1, 0.5),
  sprite("coin_1", picture::coin).size(32, 32).at(908, 108),
  sprite("coin_1_0", picture::coin).size(32, 32).at(908, 76));

// The frames are larger than the slots that hold them: 225 against 100 leaves 62.5 over on each
// side. Clipping these panels would cut the frames off.
constexpr auto slots = siblings(
  label("equip_suc_per", "成功概率:100%", 18, colour::slateText).size(123, 21).at(605, 420).followXY(),
  sprite("arrow_3_3", "equip/strong_arrow.png"_frame).size(80, 46).at(605, 365),
  panel("Panel_slot2").size(100, 100).at(785, 365).anchor(0.5, 0.5).holds(
    sprite("gem_rect_normal_4", "equip/strong_big_bg.png"_frame).size(225, 226).at(50, 50)),
  panel("Panel_slot1").size(100, 100).at(425, 365).anchor(0.5, 0.5).holds(
    sprite("gem_rect_normal_4_0", "equip/strong_small_bg.png"_frame).size(148, 134).at(50, 50)));

constexpr auto heading(Name plate, Name caption, std::string_view text) {
  return panel(plate).size(138, 29).touch().background("common_/title_bg5.png"_frame).holds(
    label(caption, text, 18, colour::slateText).size(39, 21).at(69, 14.5));
}

// A heading is placed by its lower left corner, so half its width of 138 has to be taken off: 425
// - 69 = 356 and 785 - 69 = 716.
constexpr auto headings = siblings(
  heading("Panel_title1", "text_0_1", "材料").at(356, 490),       // "material"
  heading("Panel_title1_0", "text_0_1_0", "预览").at(716, 490));  // "preview"

// The material's count reads "owned/needed".
constexpr auto namesAndCounts = siblings(
  label("text_0_1_1", "/", 18, colour::slateText).size(10, 21).at(425, 210),
  label("Text_count_has", "99999", 18, colour::slateText).size(53, 21).at(420, 210).anchor(1, 0.5),
  label("Text_name1", "下级", 18, colour::valueBlue).size(39, 21).at(425, 238),
  label("Text_name2", "中级", 18, colour::valueBlue).size(39, 21).at(785, 238),
  label("Text_count1", "1", 18, colour::slateText).size(10, 21).at(430, 210).anchor(0, 0.5),
  label("Text_count2", "x1", 18, colour::slateText).size(18, 21).at(785, 210));

// "Image_1" is also placed by its corner and spans x from 285 to 944. It comes first, so that the
// groups are drawn on it. The menu column ends at 82 + 164 = 246, clear of it.
constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("Panel").size(1136, 640).followWidth().holds(
    image("Image_1", "equip/bg_strong.png"_frame).size(659, 430).at(285, 115).anchor(0, 0),
    panel("Panel_13").size(164, 480).at(82, 60).touch().background(picture::innerBackdrop).nineSlice(25, 14, 1, 16),
    button("btn_compose", picture::confirmButton)
      .size(137, 57).at(605, 95).nineSlice(15, 11, 67, 25).title("批量合成", 20, colour::plumCaption),
    stepper,
    coinRows,
    slots,
    headings,
    namesAndCounts));

// Being constexpr, it needs every helper above to work at compile time; a call that cannot stops
// the build.
extern constexpr Layout Result{tree};

}  // namespace lyo::compose::compose_layer
