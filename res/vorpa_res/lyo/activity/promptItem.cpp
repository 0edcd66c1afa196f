// A row of the latest-news dialog: an activity is about to open. The logic writes its name into "Text_title" and the
// invitation into "Text_data".
#include "layout_model/describe.h"

namespace lyo::activity::promptItem {

constexpr auto tree = bareRoot().holds(
  panel("Panel_1").size(520, 82).at(0.0027, 0).touch().fill(colour::editorBlue, 102).holds(
    image("Image_1", picture::itemRowBackdrop).size(520, 82).at(262, 41).nineSlice(42, 42, 334, 5).holds(
      label("Text_title", "仙魔战场", 20, colour::slateText).size(83, 23).at(21.42, 56.4967).anchor(0, 0.5),
      label("Text_data", "仙魔战场准备开启，是否前往参加", 20, colour::slateText)
        .size(302, 23).at(21.42, 26.9645).anchor(0, 0.5),
      button("Button_join", picture::confirmButton)
        .size(97, 47).at(457.0989, 43.6565).nineSlice(15, 11, 67, 25).title("参与", 20, colour::plumCaption)))
    .tagsFrom(71));

extern constexpr Layout Result{tree};

}  // namespace lyo::activity::promptItem
