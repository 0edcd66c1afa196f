// Role creation over a wide background that the logic scrolls. The controls bear the same names as in create_role,
// but the name field and the create button stand inside the title column.
#include "layout_model/describe.h"

namespace lyo::create_role::create_role_roll {

constexpr auto background = siblings(
  panel("Panel_roll_bg").size(1136, 640).pinAll().stretch().touch(),
  image("Image_rolling", "vorpa_res/ui/jpg/create_role/rolling_bg.jpg"_file)
    .size(2300, 640).anchor(0, 0).followX().pinBottom().pinTop().stretchHeight());

// One holder for each sex's model, one over the other.
constexpr auto heroHolder(Name name) {
  return panel(name).size(300, 640).at(150, 320).anchor(0.5, 0.5).followXY().followSize().touch().fillOpacity(255);
}

constexpr auto heroes = panel("Panel_2")
  .size(300, 640).at(568, 320).anchor(0.5, 0.5).followXY().followHeight().touch().holds(
  heroHolder("panel_hero1"),
  heroHolder("panel_hero2"));

// A vertical line of text in a clipping frame, so that the logic can unroll it. The frame's top stays at the same
// share of the column's height.
constexpr auto descriptionStrip(int number, Picture text) {
  return panel(numbered("Panel_text_effect", number)).size(24, 165).anchor(1, 1).followY().clip().hidden().holds(
    image(numbered("text_desc", number), text).size(22, 164).at(12, 82).followXY());
}

constexpr auto nameField = panel("Panel_5").size(250, 150).at(50, 86).pinRight().holds(
  image("Image_11", "create_role/name_bg.png"_frame).size(200, 42).at(135, 75).followXY().nineSlice(13, 10, 16, 23),
  button("btn_random", "create_role/role_random.png"_frame).size(56, 56).at(233, 75).scale(1.2).followXY(),
  textInput("inp_name", "", 20, colour::paleBlueText)
    .size(181.0173, 20).at(42, 75).anchor(0, 0.5).followXY().placeholder("请输入名字").maxLength(6));

// The caption shares its tag with "Panel_roll_bg".
constexpr auto createButton = button("btn_create_role", "create_role/btn_create.png"_frame)
  .size(224, 69).at(188, 42).anchor(0.5, 0).pinRight().pinBottom()
  .pressed("create_role/btn_create_2.png"_frame).nineSlice(15, 11, 194, 47).titleStyle(20, colour::ochreText).holds(
  label("Text_title", "创建角色", 20, colour::ochreText).tag(2).size(83, 23).at(118, 31).followXY());

constexpr auto titleColumn = panel("Panel_3")
  .size(350, 640).at(786, 0).pinRight().pinBottom().pinTop().stretchHeight().holds(
  image("Image_2", "create_role/bg1.png"_frame).size(131, 465).at(220, 400).pinRight().pinTop(),
  image("image_title", "create_role/pelandu.png"_frame).size(220, 346).at(220, 467).pinRight().pinTop(),
  descriptionStrip(1, "create_role/desc_01_0.png"_frame).at(220, 560),
  descriptionStrip(2, "create_role/desc_01_1.png"_frame).at(243, 520),
  nameField,
  createButton);

constexpr auto selectionLine(Name name) {
  return image(name, "create_role/line_select.png"_frame).size(58, 166).hidden().followXY();
}

// The group hangs from the top of the screen, whatever its height.
constexpr auto sexChoice = panel("Panel_1").size(300, 640).followY().followHeight().holds(
  panel("Panel_4").size(200.01, 200).at(0, 640).anchor(0, 1).followY().touch().holds(
    image("Image_woman_btn", "create_role/woman_unselect.png"_frame).size(92, 92).at(62, -240).touch(),
    image("Image_man_btn", "create_role/man_unselect.png"_frame).size(92, 92).at(62, -92).touch(),
    image("Image_5", "create_role/line.png"_frame).size(58, 960).at(0, 200).anchor(0, 1),
    selectionLine("image_select_line_1").at(29, -92),
    selectionLine("image_select_line_2").at(29, -238),
    button("btn_return", "create_role/return_btn.png"_frame).size(73, 73).at(45, 155).followXY()
      .nineSlice(15, 11, 43, 51)));

constexpr auto tree = sizedRoot(1136, 640).holds(background, heroes, titleColumn, sexChoice);

constexpr ClipDescription clips[] = {{"animation0", 0, 95}};

extern constexpr Layout Result{tree, {.clips = clips}};

}  // namespace lyo::create_role::create_role_roll
