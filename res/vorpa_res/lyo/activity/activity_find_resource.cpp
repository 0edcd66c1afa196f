// The retrieval page of the activity window, where the player buys back what was missed of the activities. The logic
// adds one resource_item to "list_resource" for each, and keeps the tick of the chosen method: both start shown.
#include "layout_model/describe.h"

namespace lyo::activity::activity_find_resource {

constexpr auto note(Name name, std::string_view text, Colour colour, double width, double x) {
  return label(name, text, 20, colour).size(width, 23).at(x, 27.387).followXY();
}

// Each note leaves a gap of spaces for the blue figure that follows it: bound ingots retrieve about "50%" of the gains,
// ingots "almost all".
constexpr auto notesAndHelp = siblings(
  note("Text_86", "绑元只能找回近        收益", colour::charcoalText, 223, 217.17),
  button("btn_tip", picture::helpButton).size(46, 46).at(46.7899, 67.4988).hidden().nineSlice(15, 11, 16, 24),
  note("Text_86_0", "50%", colour::deepValueBlue, 39, 268.02),
  note("Text_86_1", "元宝找回可以找回                 收益", colour::charcoalText, 288, 635.94),
  note("Text_86_0_0", "几乎所有", colour::deepValueBlue, 83, 694.2599));

constexpr auto method(int number, std::string_view caption, double captionX, double boxX) {
  return siblings(
    label(numbered("dan_name_", number), caption, 23, colour::charcoalText)
      .size(94, 26).at(captionX, 68.0091).anchor(0, 0.6),
    image(numbered("select_buy_bg_", number), picture::checkBox).size(37, 37).at(boxX, 65.4091),
    image(numbered("image_select_", number), picture::tick).size(45, 35).at(boxX + 1, 65.4091));
}

constexpr auto methods = siblings(
  method(1, "绑元找回", 172.0587, 119.6812),  // with bound ingots
  method(2, "元宝找回", 558.1976, 505.9527),  // with ingots
  image("Image_113", "vorpa_res/icon/money/s2.png"_file).size(30, 30).at(157.183, 63.8715).anchor(0.5916, 0.4487),
  image("Image_113_0", picture::moneyIcon).size(30, 30).at(539.4666, 65.4091));

constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("panel_find_resource").size(900, 510).holds(
    verticalList("list_resource").size(840, 400).at(450, 294.9999).anchor(0.5, 0.5).followX(),
    image("Image_listviewbg", picture::translucentBackdrop)
      .size(989, 424).at(558.8506, 362.2099).hidden().nineSlice(42, 20, 46, 90),
    notesAndHelp,
    methods).tagsFrom(421));

extern constexpr Layout Result{tree};

}  // namespace lyo::activity::activity_find_resource
