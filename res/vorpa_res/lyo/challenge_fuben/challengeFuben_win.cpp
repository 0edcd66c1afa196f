// The window of the challenge dungeons. The logic lays the chosen tab's page into "Panel_Layer": dengxianlu_layer for
// the Ascension Road, zhumotan_layer for the Demon-slaying Altar.
#include "layout_model/describe.h"

namespace lyo::challenge_fuben::challengeFuben_win {

// Both tabs look selected until the logic tells them apart.
constexpr auto tab(int number, std::string_view title, double titleWidth) {
  return panel(numbered("tab", number)).size(109, 73).anchor(0, 1).touch().clearFill().holds(
    image(numbered("tab_bg", number), picture::sideTabSelected).size(109, 73).anchor(0, 0),
    label(numbered("tab_title", number), title, 20).size(titleWidth, 23).at(44.5047, 36.5).followXY());
}

constexpr auto tabs = panel("Panel_tab").tag(192).size(100, 400).at(970, 520).anchor(0, 1).touch().clearFill().holds(
  tab(1, "登仙路", 64).tagsFrom(220).at(0, 400).followY(),  // "Ascension Road"
  tab(2, "诛魔坛", 63).tagsFrom(223).at(0, 326));           // "Demon-slaying Altar"

constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("Panel_Main").tag(79).size(1136, 640).clearFill().holds(
    image("Image_bg", picture::windowFrame).tag(80).size(1136, 640).anchor(0, 0).holds(
      image("Image_title", "winName/win_taxianlu.png"_frame).tag(81).size(136, 40).at(200.7549, 579.0299)),
    panel("Panel_Layer").tag(228).size(1136, 640).clearFill(),
    image("Image_44", picture::tabColumn).tag(191).size(188, 517).at(974.5732, 306.1777),
    button("Button_close", picture::alternateCloseButton)
      .tag(82).size(72, 69).at(1062.822, 565.3772).nineSlice(15, 11, 42, 47),
    tabs));

extern constexpr Layout Result{tree};

}  // namespace lyo::challenge_fuben::challengeFuben_win
