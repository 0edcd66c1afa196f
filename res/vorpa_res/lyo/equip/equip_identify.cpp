// A piece of unidentified equipment, to be sold or identified. The logic writes "text_name", "text_count",
// "text_level", "text_desc" and the cost "text_money_tips".
#include "layout_model/describe.h"

namespace lyo::equip::equip_identify {

// The anchor is the left edge at mid-height, so a text that the logic makes longer grows to the
// right and its start stays put.
constexpr auto line(Name name, std::string_view text, int fontSize = 20) {
  return label(name, text, fontSize, colour::charcoalText).anchor(0, 0.5);
}

// "text_1" is 43 wide from 102.4 and so ends near 145.4, where "text_count" begins at 144.4. The
// two read as one phrase, and a longer caption would run into the count.
constexpr auto head = panel("top_panel").tag(66).size(350, 110).at(61.0676, 184.7142).touch().holds(
  line("text_1", "拥有").tag(67).size(43, 23).at(102.358, 55.5933),  // "owned"
  line("text_name", "装备名称", 24).tag(68).size(99, 28).at(100.4097, 90.2026),
  line("text_count", "3件").tag(69).size(34, 23).at(144.3581, 55.5927));

// Anchored by its lower left corner, it reaches 493 across and 338 up, past the 485 by 320 panel.
// Clipping that panel would cut it.
constexpr auto closeButton = button("btn_close", picture::closeButton).tag(64)
  .size(72, 69).at(421.248, 269.3768).anchor(0, 0).nineSlice(15, 11, 42, 47);

constexpr auto levelAndYield = panel("Panel_3").tag(70).size(400, 75).at(40.4617, 106.3603).touch()
  .background(picture::innerBackdrop).nineSlice(16, 19, 18, 6).holds(
  line("Text_8", "鉴定等级:").tag(88).size(87, 23).at(19.9376, 52.7261),  // "identification level"
  line("text_level", "Text Label").tag(89).size(84, 23).at(116.9376, 52.7261),
  line("Text_8_0", "鉴定后获得").tag(90).size(103, 23).at(19.9376, 18.7269),  // "after identification you get"
  line("text_desc", "Text Label").tag(91).size(84, 23).at(124.9382, 18.7269));

constexpr auto actionButton(Name name, std::string_view caption) {
  return button(name, picture::blueButton)
    .size(137, 57).nineSlice(15, 11, 107, 35).title(caption, 24, colour::offWhiteText);
}

// "btn_sale" is placed by its corner and "btn_test" by its centre, so their coordinates cannot be
// compared directly: the first has its centre near (137, 69.5).
constexpr auto buttons = siblings(
  actionButton("btn_sale", "出售").tag(71).at(68.5587, 40.9993).anchor(0, 0),
  actionButton("btn_test", "鉴定").tag(72).at(331.5599, 73.2724));  // "identify"

// The parts meet edge to edge under "btn_test": the caption ends at 343.5, the icon spans 343.8 to
// 373.8 and the figure starts at 374.2.
constexpr auto cost = siblings(
  label("text_345", "鉴定消耗:", 20, colour::charcoalText).tag(87).size(87, 23).at(299.9967, 27.9993),
  image("Image_1", picture::moneyIcon).tag(649).size(30, 30).at(358.8017, 29.0572),
  line("text_money_tips", "100").tag(651).size(32, 23).at(374.1999, 28.0876));

constexpr auto tree = sizedRoot(444, 290).slotted().holds(
  panel("Panel_1").tag(63).size(485, 320).at(222, 145).anchor(0.5, 0.5).touch()
    .background(picture::dialogBackdrop).nineSlice(51, 37, 294, 210).holds(
    head,
    closeButton,
    levelAndYield,
    buttons,
    cost));

// A constexpr variable at namespace scope has internal linkage by default; extern lets other
// source files refer to this one.
extern constexpr Layout Result{tree};

}  // namespace lyo::equip::equip_identify
