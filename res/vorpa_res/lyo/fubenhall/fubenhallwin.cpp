// The dungeon hall: a tab for each of four categories at the right, the chosen category's dungeons at the left, and
// the chosen dungeon's page between them. The logic fills each category's "…TabLayer" and "…RightLayer".
#include "layout_model/describe.h"

namespace lyo::fubenhall::fubenhallwin {

// Starts at the window's origin, so that a full-canvas page keeps its own coordinates in it.
constexpr auto pageArea(Name name) { return panel(name).size(716.72, 476.42); }

constexpr auto dungeonColumn(Name name) { return panel(name).size(161.4, 481.5).at(76.4, 58.86).touch(); }

constexpr auto category(Name name) { return panel(name).size(200, 200).touch(); }

// All four start shown, one over another; the logic keeps only the chosen one.
constexpr auto categories = siblings(
  category("singleLayer").tag(149).holds(
    pageArea("singleRightLayer").tag(528).size(716.72, 476.416),
    dungeonColumn("singleTabLayer").tag(411).size(161.4, 481.498).at(77.4, 58.862)),
  category("teamLayer").holds(pageArea("teamRightLayer"), dungeonColumn("teamTabLayer")).tags(150, 19, 20),
  category("commonLayer").holds(pageArea("commonRightLayer"), dungeonColumn("commonTabLayer")).tagsFrom(271),
  category("levelLayer").holds(pageArea("levelRightLayer"), dungeonColumn("levelTabLayer")).tagsFrom(55));

// At rest a tab shows nothing but its caption.
constexpr auto tab(Name name, double y) {
  return button(name).size(109, 73).at(1026, y)
    .pressed(picture::sideTabSelected).nineSlice(-15, -11, 30, 22).titleStyle(20);
}

constexpr auto caption(Name name, std::string_view text) {
  return label(name, text, 20).size(84, 23).at(45.7133, 36.2714);
}

constexpr auto tabs = siblings(
  tab("singleBtn", 477.8336).tag(70).holds(caption("Text_1", "单人副本").tag(89).at(45.7131, 36.2082)),
  tab("teamBtn", 398.3767).tag(147).holds(caption("Text_2", "组队副本").tag(90)),
  tab("commonBtn", 239.4628).tag(269).holds(caption("Text_2", "特殊副本").tag(270)),  // "special dungeons"
  tab("levelBtn", 318.9197).tag(58).holds(caption("Text_2", "等级副本").tag(59)));

constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("Panel_1").tag(68).size(1136, 640).touch().holds(
    image("bg", picture::windowFrame).tag(69).size(1136, 640).anchor(0, 0),
    image("Image_2", "winName/win_fuben.png"_frame).tag(200).size(136, 40).at(199.5775, 576.4385),
    image("Image_68_0", picture::innerBackdrop).tag(99)
      .size(172.69, 484.2648).at(73.56, 59.5736).anchor(0, 0).nineSlice(17, 14, 14, 16),
    categories,
    image("Image_1", picture::tabColumn).tag(36).size(188, 517).at(975.5746, 308.8112),
    button("closeBtn", picture::alternateCloseButton).tag(148)
      .size(72, 69).at(1057.684, 566.3412).nineSlice(15, 11, 42, 47),
    tabs));

extern constexpr Layout Result{tree};

}  // namespace lyo::fubenhall::fubenhallwin
