// The page of an adopted pet: its name, form and model on the left; its growth, state and support skill on the right.
// The state rows repeat their children's names, so the logic finds the row first.
#include "layout_model/describe.h"

namespace lyo::CutePet::PetDataPanel {

// The alignment centres the text inside the label's own box. It is independent of the anchor,
// which says what point of that box lies at the given position, so callers can still chain another
// anchor.
constexpr auto centredLabel(Name name, std::string_view text, int fontSize, Colour colour = {}) {
  return label(name, text, fontSize, colour).alignCentre().alignMiddle();
}

// The form caption ends at x 209.1 and "text_grade" starts at 214.1, so a longer grade grows to
// the right and leaves the caption alone. "panel_grade_show" sets its anchor because a panel is
// otherwise placed by its lower left corner, as "panel_pet_show" is.
constexpr auto showcase = panel("Panel_5").tag(450).size(450, 530).at(25, 0).touch().holds(
  image("image_pet_show_bg", "async_ui/CutePet/pet_bg.png"_file).size(412, 325).at(210.8, 188.8),
  panel("panel_pet_show").size(200, 200).at(111.2, 95.4).touch(),
  centredLabel("text__0_0", "形态等级：", 20, colour::slateText)  // "form level"
    .size(90, 23).at(209.1, 398.4).anchor(1, 0.5),
  centredLabel("text_grade", "五阶宠物", 20, colour::valueBlue).size(83, 23).at(214.1, 398.4).anchor(0, 0.5),
  image("Image_2", "CutePet/title_bg.png"_frame).size(234, 29).at(212.7, 467.3),
  centredLabel("text_pet_name", "萌萌哈士奇", 20, colour::slateText).size(103, 23).at(210.5, 466.1),
  panel("panel_grade_show").size(200, 25).at(212.1, 433.5).anchor(0.5, 0.5).touch()).tagsFrom(1887);

constexpr auto heading = siblings(
  image("Image_27", "CutePet/name_bg.png"_frame).size(145, 36).at(245.8, 444.6),
  centredLabel("text__0_0_0", "状态属性", 18, colour::slateText).size(75, 21).at(245.4, 439.9));  // "state attributes"

// The level starts at x 82 and the growth bar at 141.2, so the text has about 59 to grow into
// before it touches the bar.
constexpr auto growthLevel = siblings(
  centredLabel("text__0_0_0_0", "成长", 18, colour::slateText).size(39, 21).at(56.7, 394.4),
  centredLabel("text_level", "Lv. 99", 18, colour::valueBlue).size(47, 21).at(82, 394.6).anchor(0, 0.5));

constexpr auto description = siblings(
  image("Image_66", picture::innerBackdrop).size(415, 73).at(250.5, 339).nineSlice(16, 14, 18, 16),
  label("text_pet_desc", "哈士奇哈哈哈哈哈哈哈哈哈哈哈哈哈哈哈哈哈哈哈哈哈哈哈哈哈哈哈哈哈哈哈哈哈", 15,
    colour::slateText).area(400, 60).at(249.7, 338.3));

// The children use the frame's coordinates: the bar is 312 by 18 inside 320 by 24, which leaves a
// rim of about 4 at the sides and 3 above and below. The number comes after the bar so that it
// lies over the fill.
constexpr auto growthBar = image("image_loading_bg", "common_/progressbg1.png"_frame)
  .size(320, 24).at(301.2, 396.3).nineSlice(11, 8, 14, 1).holds(
  progressBar("grow_loading", "common_/progress1.png"_frame).size(312, 18).at(159.8, 12.2),
  label("text_grow_num", "(0/0)", 18, colour::slateText).size(38, 21).at(160, 10.9992).followXY());

// Gives only what the five rows share. The caller adds the position and the children.
constexpr auto stateRow(Name name) {
  return panel(name).size(207, 29).touch().background("CutePet/state_bg.png"_frame);
}

// The two values grow away from the slash, which belongs to the total.
constexpr auto gaugeRow(Name name, Picture icon, Size iconSize, std::string_view state, double stateWidth) {
  // The bar ends at x 144.9 and the state text is centred on 173.5, so "stateWidth" can reach
  // about 57 before the two meet; the widest in use, 51, starts at 148. An icon has about 44
  // before it touches the bar at 44.9.
  return stateRow(name).holds(
    button("btn_tip", icon).size(iconSize.width, iconSize.height).at(22.3, 14.4),
    progressBar("attr_loading", "CutePet/state_loading.png"_frame).size(100, 19).at(44.9, 15.2).anchor(0, 0.5),
    centredLabel("text_state", state, 16).size(stateWidth, 18).at(173.5, 14.6),
    centredLabel("text_total_value", "/600", 16).size(37, 18).at(91.9, 14).anchor(0, 0.5),
    centredLabel("text_cur_value", "600", 16).size(30, 18).at(93.3, 14).anchor(1, 0.5));
}

// The rows are listed neither by number nor by place, so go by name. "attr_5" has no bar and no
// values, and code that loops over the five rows must allow for that. The closing tagsFrom belongs
// to "attr_5" alone.
constexpr auto stateRows = siblings(
  gaugeRow("attr_4", "CutePet/food.png"_frame, {38, 24}, "过饱腹", 51).at(41.2, 260.2),  // satiety
  gaugeRow("attr_2", "CutePet/mood.png"_frame, {29, 29}, "愉悦", 35).at(252.8, 260.2),  // mood
  gaugeRow("attr_1", "CutePet/body.png"_frame, {24, 22}, "死亡", 35).at(40.1, 220.2),  // health
  gaugeRow("attr_3", "CutePet/man_feel.png"_frame, {35, 26}, "熟悉", 35).at(40.3, 179.1),  // familiarity
  stateRow("attr_5").at(254.1, 220.2).holds(  // whereabouts
    button("btn_tip", "CutePet/pos.png"_frame).size(17, 23).at(18.3, 14.4),
    centredLabel("text_state", "我在外面玩", 16).size(83, 18).at(47.1, 14.2).anchor(0, 0.5252)).tagsFrom(1936));

// The horizontal scale shortens the line from 426 to about 212; the vertical 1 keeps it one unit
// thick.
constexpr auto separator(Name name) {
  return image(name, "common_2/line.png"_frame).size(426, 1).scale(0.4967, 1).nineSlice(69, 0, 288, 1);
}

// The skill that is active while the pet is taken out.
constexpr auto petSupport = siblings(
  separator("Image_69_0").at(245.8, 158.5),
  separator("Image_69_0_0").at(245.8, 75.5),
  label("text_pet_desc_0", "萌宠支援", 15, colour::slateText).size(63, 17).at(76.4, 142.4),
  image("image_skill_icon", "vorpa_res/icon/skill/399999.png"_file).size(65, 65).at(158.3, 117.2),
  label("text_skill_tip", "携带萌宠外出可激活支援效果", 15, colour::slateText).area(200, 70).at(299.2, 116.8),
  image("image_active_flag", "common_2/active.png"_frame).size(52, 52).at(361.5, 106.1)).tagsFrom(1939);

constexpr auto buttons = siblings(
  button("btn_keepsake", picture::confirmButton).tag(1945).size(98, 48).at(343.6, 23.54).anchor(0.4542, 0.1496)
    .nineSlice(15, 11, 67, 25).title("信 物", 18, colour::plumCaption),
  button("btn_find_pet", picture::cancelButton).tag(1946).size(98, 48).at(160.5, 40.5)
    .nineSlice(15, 11, 67, 25).title("前往萌宠", 18, colour::navyCaption));

// "panel_attr" starts at x 470, 5 before the showcase ends, but its backdrop is inset by 10, so
// the visible column begins at 480.
constexpr auto tree = sizedRoot(1020, 530).holds(
  panel("panel_pet").tag(1886).size(1020, 530).followSize().touch().holds(
    showcase,
    panel("panel_attr").size(494, 487).at(470, 1).touch().holds(
      image("image_bg", picture::columnBackdrop).size(480, 487).at(10, 0).anchor(0, 0).followHeight(),
      heading,
      growthLevel,
      description,
      growthBar,
      stateRows,
      petSupport,
      buttons).tagsFrom(1895)));

// With extern the layout gets external linkage, while the pieces above it stay local to this
// source file.
extern constexpr Layout Result{tree};

}  // namespace lyo::CutePet::PetDataPanel
