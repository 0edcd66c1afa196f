// A row of the latest-news dialog: a player has joined a sect. The logic writes "<player> joined" into "Text_name" and
// the sect's name into "Text_guildName".
#include "layout_model/describe.h"

namespace lyo::activity::guildWelcomeItem {

constexpr auto tree = bareRoot().holds(
  panel("Panel_1").tag(71).size(520, 82).at(0.0027, 0).touch().clearFill().holds(
    image("Image_1", picture::itemRowBackdrop).tag(72).size(520, 82).at(262, 41),
    label("Text_name", "我是玩家的名字  加入  ", 20, colour::slateText).tag(73)
      .size(195, 23).at(20, 41).anchor(0, 0.5).followY(),
    label("Text_guildName", "", 20, colour::valueBlue).tag(74).at(216, 41).anchor(0, 0.5).followY(),
    button("Button_welcome", picture::confirmButton).tag(75)
      .size(97, 47).at(457.0989, 43.6565).nineSlice(15, 11, 67, 25).title("欢  迎", 20, colour::plumCaption),
    image("Image_2", "common_2/split3.png"_frame).tag(416).size(439, 2).at(260, 0).followX().hidden()));

extern constexpr Layout Result{tree};

}  // namespace lyo::activity::guildWelcomeItem
