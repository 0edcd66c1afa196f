// The play window: a field with two pet homes, on which the logic sets PlayPetItem figures and their Bubbles, above a
// panel with the pet's growth, its state and the updates log.
// The state rows repeat their children's names, so the logic finds the row first.
#include "layout_model/describe.h"

namespace lyo::CutePet::PlayPetWin {

// Belongs to this namespace alone, so a change here does not reach the helper of the same name in
// PetDataPanel.
constexpr auto centredLabel(Name name, std::string_view text, int fontSize, Colour colour = {}) {
  return label(name, text, fontSize, colour).alignCentre().alignMiddle();
}

// Both pictures share a size and x, so one argument moves the whole home. They keep separate names
// so that the logic can address the back and the front individually.
constexpr auto home(Name back, Name front, double x) {
  return siblings(
    image(back, "async_ui/CutePet/home_bg.png"_file).size(277, 278).at(x, 297.9),
    image(front, "async_ui/CutePet/home.png"_file).size(277, 278).at(x, 297.3));
}

// The order is from back to front: field, mark, then homes. The homes are 277 wide and cover x
// 71.5 to 348.5 and 636.5 to 913.5, which leaves the middle of the field free.
constexpr auto playField = siblings(
  image("image_play_bg", "async_ui/CutePet/normal_bg.jpg"_file).tag(2666).size(926, 317).at(487.4, 304.4),
  image("image_play_mark", "async_ui/CutePet/bg.png"_file).tag(2667).size(990, 319).at(485.9, 324.6),
  home("image_home_bg", "image_home", 210).tagsFrom(2821),
  home("image_home_bg_2", "image_home_2", 775).tagsFrom(202));

// The level text starts at x 78.7 and the bar at 143, so the text can grow to about 64 wide. The
// closing tagsFrom covers the bar's frame and its two children only.
constexpr auto growth = siblings(
  centredLabel("text_level", "Lv. 99", 18, colour::valueBlue).tag(2766).size(47, 21).at(78.7, 22).anchor(0, 0.5),
  label("grow_rate", "成长速度：X1", 18, colour::valueBlue).tag(568).size(109, 21).at(280, 43),
  centredLabel("text__0_0_0_0", "成长", 18, colour::slateText).tag(2765).size(39, 21).at(53.4, 22),
  image("image_loading_bg", "common_/progressbg1.png"_frame).size(280, 24).at(283, 22).nineSlice(11, 8, 14, 1).holds(
    progressBar("grow_loading", "common_/progress1.png"_frame).size(272, 18).at(140, 12.2).followX(),
    label("text_grow_num", "(0/0)", 18, colour::slateText).size(38, 21).at(140, 10.9992).followXY()).tagsFrom(2769));

// Shared by the gauge rows, "attr_5" and "attr_6", so a new size or backdrop changes all six.
constexpr auto stateRow(Name name) {
  return panel(name).size(207, 29).touch().background("CutePet/state_bg.png"_frame);
}

// The two values grow away from the slash, which belongs to the total.
constexpr auto gaugeRow(Name name, Picture icon, Size iconSize, std::string_view state, double stateWidth) {
  // The total starts at x 91.9 and the current value ends at 93.3, near the bar's middle at 94.9.
  // Their opposite anchors keep the slash in place when either number gets longer. Both come after
  // the bar so that they lie over its fill.
  return stateRow(name).holds(
    button("btn_tip", icon).size(iconSize.width, iconSize.height).at(22.3, 14.4),
    progressBar("attr_loading", "CutePet/state_loading.png"_frame).size(100, 19).at(44.9, 15.2).anchor(0, 0.5),
    centredLabel("text_state", state, 16).size(stateWidth, 18).at(173.5, 14.6),
    centredLabel("text_total_value", "/600", 16).size(37, 18).at(91.9, 14).anchor(0, 0.5),
    centredLabel("text_cur_value", "600", 16).size(30, 18).at(93.3, 14).anchor(1, 0.5));
}

// The rows form a grid with columns near x 27, 239 and 452; "attr_5" and "attr_6" fill the rest of
// the lower line. Each row has six elements, so tags counted up from 2772 end at 2795, below the
// 2802 where the next row starts. Keep that gap in mind when adding elements.
constexpr auto gaugeRows = siblings(
  gaugeRow("attr_4", "CutePet/food.png"_frame, {38, 24}, "过饱腹", 51).at(26.5, 97.5),  // satiety
  gaugeRow("attr_2", "CutePet/mood.png"_frame, {29, 29}, "愉悦", 35).at(238.1, 97.5),  // mood
  gaugeRow("attr_1", "CutePet/body.png"_frame, {24, 22}, "死亡", 35).at(27.7, 58.4),  // health
  gaugeRow("attr_3", "CutePet/man_feel.png"_frame, {35, 26}, "熟悉", 35).at(452, 97.4)  // familiarity
).tagsFrom(2772);

// Has no bar or values, only a phrase that starts at x 47.1 and grows to the right, with about 160
// left in the row.
constexpr auto whereaboutsRow = stateRow("attr_5").at(240.8, 58.4).holds(
  button("btn_tip", "CutePet/pos.png"_frame).size(17, 23).at(18.3, 14.4),
  centredLabel("text_state", "我在外面玩", 16).size(83, 18).at(47.1, 14.2).anchor(0, 0.5252)).tagsFrom(2802);

// Names the pet that the player is interacting with; "btn_change" switches it.
constexpr auto interactionRow = stateRow("attr_6").tag(771).at(452, 58.4).holds(
  button("btn_tip_6", "CutePet/interact.png"_frame).tag(772).size(23, 23).at(22.3, 14.4),
  centredLabel("text_state_6", "自己的萌宠", 16).tag(774).size(83, 18).at(139, 14.6),
  centredLabel("text_des", "互动：", 16).tag(776).size(41, 18).at(87, 14).anchor(1, 0.5));

// The buttons reach up to y 54 and the lower line of rows starts at 58.4, so there is little room
// to raise them. They stand 12 apart.
constexpr auto buttons = siblings(
  button("btn_grow_up", picture::confirmButton).tag(2811)
    .size(98, 48).at(497, 30).nineSlice(15, 11, 67, 25).title("进 化", 18, colour::plumCaption),  // "evolve"
  button("btn_change", picture::cancelButton).tag(770)
    .size(98, 48).at(607, 30).nineSlice(15, 11, 67, 25).title("切换互动", 18, colour::navyCaption));

// Used for both the log's title and its "btn_up", which sit side by side. They stretch it to
// widths of 200 and 62 with different slices, so a new picture has to suit both.
constexpr Picture logHeader = "CutePet/up_btn.png"_frame;

// The log starts lowered, with most of it clipped away. The logic opens it by raising "panel_record" to y 420.
constexpr auto updatesLog = panel("panel_record_all").size(275, 420).at(671.2, 427.2).anchor(0, 1).clip().holds(
  panel("panel_record").size(275, 420).at(0.6, 122.5).anchor(0, 1).touch()
    .background("common_/main_chat.png"_frame).nineSlice(16, 14, 44, 48).holds(
    image("Image_31", logHeader).size(200, 41).at(102.6, 396.3).nineSlice(20, 13, 22, 15).holds(
      centredLabel("text_state_0", "动态记录", 16).size(67, 18).at(100, 20.5).followXY()),
    button("btn_up", logHeader).size(62, 41).at(236.4, 396.6).nineSlice(15, 11, 32, 19).holds(
      image("image_arrow", "CutePet/arrow.png"_frame).size(34, 31).at(31, 20.5).followXY()),
    verticalList("list_record")
      .size(270, 370).at(1.5, 1.6).nineSlice(-16, -14, 32, 28).gravity(Gravity::centreX))).tagsFrom(2814);

constexpr auto statusPanel = panel("panel_attr").tag(2761).size(960, 150).at(8, -4.4).touch().holds(
  image("image_bg", picture::columnBackdrop).tag(2762).size(960, 150).anchor(0, 0).nineSlice(103, 63, 108, 418),
  image("Image_30", picture::innerBackdrop).tag(2813).size(650, 125).at(343.4, 68.5).nineSlice(16, 14, 18, 16),
  growth,
  gaugeRows,
  whereaboutsRow,
  interactionRow,
  image("Image_69_0", "common_2/line.png"_frame).tag(2805)
    .size(426, 1).at(245.8, 158.5).scale(0.4967, 1).nineSlice(69, 0, 288, 1),
  buttons,
  updatesLog);

// "statusPanel" has to follow "playField" so that the opened log covers the field. Positions in
// both are relative to "panel_main", so a home at x 210 stands at 295.7 in the window. "btn_rule"
// overlaps the left edge of "panel_main" by about 6 and comes after it to stay on top.
constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("Panel_1").tag(287).size(1136, 640).followXY().followSize().touch().holds(
    image("Image_bg", picture::windowFrame).tag(422)
      .size(1120, 632).at(568.1136, 318.0688).followX().nineSlice(277, 208, 641, 224),
    image("image_title", "winName/win_play_cute_pet.png"_frame).tag(553).size(136, 40).at(212.6592, 575.36).followXY(),
    panel("panel_main").tag(2665).size(970, 500).at(85.7, 52.4).touch().holds(playField, statusPanel),
    button("btn_rule", picture::helpButton).tag(1000).size(46, 46).at(68.4, 64.8).nineSlice(15, 11, 15, 23),
    button("btn_close", picture::closeButton).tag(555)
      .size(72, 69).at(1047.733, 566.3889).followX().nineSlice(15, 11, 42, 47)));

// As a constexpr variable this would have internal linkage; extern makes it reachable from other
// source files.
extern constexpr Layout Result{tree};

}  // namespace lyo::CutePet::PlayPetWin
