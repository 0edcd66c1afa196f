// An empty full-screen window. The logic puts its pages into "Panel_right" and its tabs into "Panel_menu".
#include "layout_model/describe.h"

namespace lyo::CommonWin::CommonWin {

// "Image_25" is listed before "Panel_menu", so the tabs come after the column picture that backs
// them. The title is a child of "Image_BG": its position counts from that picture, and it goes
// wherever the picture goes.
constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("Panel_1").tag(384).size(1136, 640).holds(
    image("Image_BG", picture::windowFrame).tag(391)
      .size(1136, 640).at(568, 319.2828).followX().nineSlice(277, 63, 641, 514).holds(
      image("Image_1", "activity/title.png"_frame).tag(83).size(170, 46).at(193.4749, 581.4923)),
    panel("Panel_right").tag(307).size(900, 510).at(70.5921, 49.2917).touch(),
    image("Image_25", picture::tabColumn).tag(122).size(188, 517).at(974.5756, 308.9117),
    panel("Panel_menu").tag(308).size(85, 420).at(972.0188, 110.2046).touch().nineSlice(-25, -25, 50, 50),
    button("button_Close", picture::closeButton).tag(389)
      .size(72, 69).at(1049.86, 566.8323).pinLeft().nineSlice(15, 11, 42, 47).gameFont()));

// A `constexpr` variable at namespace scope has internal linkage by default; `extern` makes this
// one visible to other files.
extern constexpr Layout Result{tree};

}  // namespace lyo::CommonWin::CommonWin
