// The "change form" dialog: one form of the pet, with the way to activate it or to morph into it. The logic shows the
// model in "pet_panel" and writes "pet_name", then fills the condition row or the cost row.
#include "layout_model/describe.h"

namespace lyo::CutePet::EvolveActiveWin {

constexpr auto frame = siblings(
  image("Image_1", picture::bigFlower).tag(93).size(191, 112).at(74, 469),
  image("Image_2", picture::smallFlower).tag(94).size(57, 66).at(22, 28),
  image("Image_210", picture::titleStrip).tag(663).size(165, 40).at(248, 464).followX(),
  label("Text_243", "更换形态", 24).tag(664).size(99, 28).at(247, 462));

constexpr auto form = siblings(
  image("Image_3", "async_ui/CutePet/evolve_bg.png"_file).tag(225)
    .size(462, 331).at(248, 278).followX().nineSlice(15, 15, 432, 301),
  image("Image_4", "CutePet/name_bg2.png"_frame).tag(1629).size(191, 33).at(248, 387).followX().holds(
    label("pet_name", "小奶狗", 20, colour::slateText).tag(1630).size(62, 23).at(95.5, 14).followX()),
  panel("pet_panel").tag(183).size(200, 200).at(248, 237.2).anchor(0.5, 0.5).followXY().touch());

// The growth level that the form asks for.
constexpr auto conditionRow = panel("cond_panel").tag(452)
  .size(470, 40).at(248, 67).anchor(0.5, 0).followX().touch().holds(
  label("active_txt", "激活条件：萌宠成长等级达到", 18, colour::slateText).tag(1631)
    .size(236, 21).at(210, 20).followY(),
  label("level_txt", "Lv20", 18, colour::valueBlue).tag(1632).size(38, 21).at(334, 20).anchor(0, 0.5).followY());

constexpr auto costRow = panel("active_panel").tag(451)
  .size(470, 90).at(248, 12).anchor(0.5, 0).followX().hidden().touch().holds(
  label("cost_txt", "消耗：", 18, colour::slateText).tag(1633).size(45, 21).at(140, 50),
  panel("slot_panel").tag(1634).size(80, 80).at(213, 48).anchor(0.5, 0.5).touch());

constexpr auto actionButton(Name name, std::string_view caption) {
  return button(name, picture::confirmButton)
    .size(97, 47).nineSlice(15, 11, 67, 25).title(caption, 20, colour::plumCaption);
}

// Three alternatives on one spot.
constexpr auto actions = siblings(
  actionButton("btn_active", "激活").tag(1635).at(250, 46),
  actionButton("btn_evolve", "幻化").tag(453).at(248, 58).followX().hidden(),  // "morph"
  image("has_evolve_image", "common_2/noActive2.png"_frame).tag(454).size(109, 46).at(248, 58).followX().hidden());

// The close button is a sibling of "main_panel", so it stays when the panel is moved or hidden.
constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("main_panel").tag(660).size(496, 484).at(568, 321.024).anchor(0.5, 0.5).followXY().touch()
    .background(picture::dialogBackdrop).nineSlice(132, 98, 132, 88).holds(
    frame,
    form,
    conditionRow,
    costRow,
    actions),
  button("btn_close", picture::closeButton).tag(323).size(72, 69).at(795, 552).nineSlice(15, 11, 42, 47));

extern constexpr Layout Result{tree};

}  // namespace lyo::CutePet::EvolveActiveWin
