// The magic-treasure dungeon's entry window. The logic puts the introduction in "panel_desc" and the drops in
// "panel_award", and writes "Text_left_count".
#include "layout_model/describe.h"

namespace lyo::fabaofb::fabaofb_win {

// Builds a framed window whose content panel holds two headed sections, a start button and a
// counter of the tries left. A shared helper makes both sections, each a panel with a heading
// strip near its top. Drops go into a separate panel nested in the second section, so filling or
// clearing it leaves the heading alone.
constexpr auto section(Name name, std::string_view heading) {
  return panel(name).size(280, 120).touch().holds(
    image("Image_7", "common_/title_pink.png"_frame).size(216, 43).at(112.7854, 93.4222).holds(
      label("Text_27", heading, 22).size(91, 25).at(60, 21.5).followY()));
}

// The count is centred on its position, so a wider number grows both ways, towards the caption
// too.
constexpr auto triesLeft = image("Image_38", "vorpa_res/ui/fabaofb/fb_bg.png"_file).tag(310)
  .size(225, 85).at(129.0849, 77.0344).holds(
  label("Text_27_0", "剩余次数：", 20, colour::highlightYellow).tag(311).size(90, 23).at(84.8835, 31.6861),
  label("Text_left_count", "2", 20, colour::highlightYellow).tag(312).size(13, 23).at(139.4274, 31.19));

// Placed by its bottom centre, it spans x 59.6 to 1059.6. "panel_award" reaches from y -10 to 70,
// just under the heading strip, which starts near 72.
constexpr auto content = panel("panel_hero").tag(233).size(1000, 500).at(559.5745, 64.6548).anchor(0.5, 0).touch()
  .background("vorpa_res/ui/jpg/fabaofb/bg.png"_file).holds(
  section("panel_desc", "副本简介").at(276.1144, 323.4128).tagsFrom(302),
  section("panel_award444", "副本掉落").at(273.0637, 157.1943).tagsFrom(306).holds(
    panel("panel_award").tag(367).size(200, 80).at(10.001, -9.9995).touch()),
  button("btn_dotask", picture::pinkButton).tag(309)
    .size(137, 57).at(888.7925, 81.6476).nineSlice(15, 11, 107, 35).title("挑战", 22),  // "challenge"
  triesLeft);

// The close button overlaps the top right corner of the content, which takes touches itself, so it
// has to come after it.
constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("Panel_1").tag(229).size(1136, 640).followXY().touch()
    .background(picture::windowFrame).nineSlice(277, 208, 641, 224).holds(
    image("Image_title", "vorpa_res/ui/fabaofb/title.png"_file).tag(230).size(170, 46).at(133.2528, 604.928).followXY(),
    content,
    button("Button_break", picture::alternateCloseButton).tag(231)
      .size(72, 69).at(1061.459, 565.6064).followXY().nineSlice(15, 11, 42, 47)));

extern constexpr Layout Result{tree};

}  // namespace lyo::fabaofb::fabaofb_win
