// The experience dungeon's page in the dungeon hall. The logic writes the four values and "openDesc", and gives
// "displayMap" the picture of the dungeon's current level.
#include "layout_model/describe.h"

namespace lyo::fuben::expFubenLayer {

// "Image_2" lies 13 below the banner's lower edge, and so separates the picture from the entry
// information underneath.
constexpr auto banner = image("bg", "vorpa_res/ui/jpg/fuben/bg.png"_file).tag(67)
  .size(715, 285).at(391.5678, 325.252).holds(
  sprite("displayMap", "vorpa_res/ui/jpg/fuben/BG_blue.png"_file).tag(68).size(254, 88).at(357.5045, 75.0805),
  image("Image_2", "common_/list_split.png"_frame).tag(71).size(656, 1).at(355.1437, -13.0972));

constexpr auto value(Name name, std::string_view sample) {
  return label(name, sample, 22, colour::valueBlue).anchor(0, 0);
}

constexpr auto caption(Name name, std::string_view text) {
  return label(name, text, 22, colour::slateText).size(99, 25);
}

// Two columns: opening time and condition at the left, entries and reset time at the right. The
// tags follow the order of the list, so the nine nodes take 73 to 81. Inserting a node shifts the
// tags of those after it, and two more nodes would reach 83, which "enterFuben" already has.
constexpr auto entryInformation = siblings(
  image("Image_18", picture::sectionPlate).size(244, 36).at(184.3438, 137.1632),
  value("resetTime", "每天24:00").size(101, 25).at(414.4524, 35.9598),
  value("fuben_count", "2/2").size(35, 25).at(414.1738, 81.46),
  value("cond", "15级").size(45, 25).at(175.8285, 35.8795),
  value("openTime", "全天").size(47, 25).at(174.6048, 81.7703),
  caption("Text_4_0_0_0", "重置时间：").at(352.5213, 48.9576),  // "reset time"
  caption("Text_4_0_0", "副本次数：").at(351.996, 94.6403),  // "entries"
  caption("Text_4_0", "参与条件：").at(114.6729, 49.5089),  // "entry condition"
  caption("Text_4", "开启时间：").at(114.7838, 92.9117)).tagsFrom(73);  // "open time"

// The canvas is full size because the dungeon hall shows the page from the window's origin. The
// panel's offset therefore clears the hall's dungeon column, which ends at 237.8: the banner
// starts at about 213.9 + 34.1, or 248. "openDesc" lies within the banner's area and so must come
// after it.
constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("Panel_1").tag(66).size(769.9065, 477.9998).at(213.8895, 57.2602).touch().holds(
    banner,
    entryInformation,
    button("enterFuben", picture::confirmButton).tag(83)
      .size(137, 57).at(645.0872, 81.8218).nineSlice(15, 11, 67, 25).title("进入副本", 22, colour::plumCaption),
    label("openTime_0", "副本说明", 22).tag(89).size(90, 25).at(70.8353, 124.2232).anchor(0, 0),  // "description"
    button("detailBtn", picture::helpButton).tag(90).size(46, 46).at(41.6968, 38.212).nineSlice(15, 11, 15, 23),
    label("openDesc", "70级开启下一等级", 20, colour::valueBlue).tag(94).size(164, 23).at(393.693, 223.3921),
    button("addTimesBtn", picture::plusButton).tag(95).size(34, 34).at(480.0871, 95.8786).nineSlice(15, 11, 9, 17)));

extern constexpr Layout Result{tree};

}  // namespace lyo::fuben::expFubenLayer
