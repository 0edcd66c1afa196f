// Role creation over a still background: a new player picks a sex, sees the hero, and types or rolls a name.
// The logic shows the models in "panel_hero1" and "panel_hero2", and reads the name from "inp_name".
#include "layout_model/describe.h"

namespace lyo::create_role::create_role {

constexpr auto background = panel("Panel_roll_bg").size(1136, 640).pinAll().stretch().touch()
  .background("vorpa_res/ui/jpg/create_role/role_man_bg.jpg"_file);

// One holder for each sex's model, one over the other.
constexpr auto heroHolder(Name name) {
  return panel(name).size(300, 640).at(150, 320).anchor(0.5, 0.5).followXY().followSize().touch().fillOpacity(255);
}

constexpr auto heroes = panel("Panel_2")
  .size(300, 640).at(568, 320).anchor(0.5, 0.5).followXY().followHeight().touch().holds(
  heroHolder("panel_hero1"),
  heroHolder("panel_hero2"));

// A vertical line of text in a clipping frame, so that the logic can unroll it.
constexpr auto descriptionStrip(int number, Picture text) {
  return panel(numbered("Panel_text_effect", number)).size(24, 165).anchor(1, 1).pinRight().pinTop().clip().holds(
    image(numbered("text_desc", number), text).size(22, 164).at(12, 82).followXY());
}

constexpr auto titleColumn = panel("Panel_3")
  .size(350, 640).at(786, 0).pinRight().pinBottom().pinTop().stretchHeight().holds(
  image("image_title", "create_role/pelandu.png"_frame).size(94, 311).at(220, 320).anchor(0.5, 0).pinRight().pinTop(),
  descriptionStrip(1, "create_role/desc_01_0.png"_frame).at(185, 560),
  descriptionStrip(2, "create_role/desc_01_1.png"_frame).at(157, 520));

constexpr auto createButton = button("btn_create_role", "create_role/btn_create.png"_frame)
  .size(227, 62).at(961, 42).anchor(0.5, 0).pinRight().nineSlice(15, 11, 197, 40).titleStyle(20, colour::ochreText);

constexpr auto nameField = panel("Panel_5").size(250, 150).at(836, 110).pinRight().holds(
  image("Image_11", "create_role/name_bg.png"_frame).size(315, 45).at(125, 75).followXY().nineSlice(13, 10, 289, 26),
  button("btn_random", "create_role/role_random.png"_frame).size(56, 56).at(255, 75).scale(1.2).followXY(),
  textInput("inp_name", "", 18, colour::paleBlueText)
    .size(181, 21).at(20, 75).anchor(0, 0.5).followX().placeholder("请输入名字").maxLength(6));

constexpr auto sexButton(Name name, Picture face) {
  return image(name, face).size(104, 103).pinLeft().pinBottom().touch();
}

constexpr auto selectionLine(Name name) {
  return image(name, "create_role/line_select.png"_frame).size(58, 166).hidden().followXY();
}

// The group hangs from the top of the screen, whatever its height.
constexpr auto sexChoice = panel("Panel_1").size(300, 640).followY().followHeight().holds(
  panel("Panel_4").size(200.01, 300).at(0.0001, 640).anchor(0, 1).followY().touch().holds(
    sexButton("Image_woman_btn", "create_role/woman_unselect.png"_frame).at(100, -108),
    sexButton("Image_man_btn", "create_role/man_unselect.png"_frame).at(100, 40),
    image("Image_5", "create_role/line.png"_frame).size(115, 355).at(0, 157).anchor(0, 1).pinLeft().pinBottom(),
    selectionLine("image_select_line_1").at(29, -92),
    selectionLine("image_select_line_2").at(29, -238),
    button("btn_return", "create_role/return_btn.png"_frame).size(67, 39).at(45, 270).followXY()
      .nineSlice(15, 11, 37, 17)));

constexpr auto tree = sizedRoot(1136, 640).holds(background, heroes, titleColumn, createButton, nameField, sexChoice);

constexpr ClipDescription clips[] = {{"animation0", 0, 95}};

extern constexpr Layout Result{tree, {.clips = clips}};

}  // namespace lyo::create_role::create_role
