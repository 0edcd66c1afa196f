// A row of the target list: an activity that earns activity points. The logic fills in its icon and name, its times
// ("Text_cishu") and its points ("Text_huoyue").
#include "layout_model/describe.h"

namespace lyo::activity::targetItem {

constexpr auto text(Name name, std::string_view words, Colour colour) {
  return label(name, words, 16, colour).anchor(0, 0.5);
}

constexpr auto heading = siblings(
  image("Image_tile", "common_2/bd_icon.png"_frame).tag(563)
    .size(68, 68).at(42.009, 44.5).followXY().nineSlice(20, 20, 23, 23).holds(
    image("Image_icon", "activity/icon/activity_icon2.png"_frame).tag(564)
      .size(59.34, 59.34).at(34.68, 33.0004).followXY()),
  text("Text_name", "仙魔战场", colour::slateText).tag(565).size(67, 18).at(82.239, 67.4),
  image("Image_1", "common_2/dec_01.png"_frame).tag(475)
    .size(112, 15).at(66.35, 62.5949).anchor(0, 0.5).nineSlice(55, 7, 2, 1));

// The "completed" stamp and the "join" button share one place. Both start shown, and the logic hides one.
constexpr auto stampOrJoin = siblings(
  image("Image_wangcheng", "common_/wangcheng.png"_frame).tag(571).size(64, 52).at(369.7757, 48.9596),
  button("Button_item", picture::smallYellowButton).tag(569)
    .size(94, 47).at(369.6971, 25.6017).anchor(0.5, 0).nineSlice(15, 11, 67, 25)
    .title("参加", 20, colour::plumCaption));

constexpr auto tree = bareRoot().holds(
  panel("Panel_12").tag(90).size(418, 83).followXY().touch().holds(
    image("Image_bg", picture::itemRowBackdrop).tag(561)
      .size(418, 89).at(0.7524, -2.1829).anchor(0, 0).followXY().nineSlice(33, 27, 352, 35).holds(
      heading,
      label("Text_huoyue", "20/20", 16, colour::valueBlue).tag(566).size(46, 18).at(265.4122, 34.13),
      stampOrJoin,
      text("Text_cishu", "2/2", colour::valueBlue).tag(570).size(27, 18).at(121.8281, 34.13),
      text("Text_name_0", "次数：", colour::slateText).tag(473).size(41, 18).at(81.8946, 34.13),  // "times"
      text("Text_name_0_0", "活跃度：", colour::slateText).tag(474).size(57, 18).at(181.0938, 34.13))));  // "points"

extern constexpr Layout Result{tree};

}  // namespace lyo::activity::targetItem
