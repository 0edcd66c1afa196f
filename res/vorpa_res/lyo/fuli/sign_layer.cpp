// The welfare window's daily sign-in: a grid of days above five chests for the days signed so far in the cycle.
// The logic fills "ListView_1" with rows of sign_slot, and sets the segments, the dots and the two counts.
#include "layout_model/describe.h"

namespace lyo::fuli::sign_layer {

// The list is anchored at its top left corner, so it runs from y 332.43 down to 2.43 and stays
// within the panel's 354. Its width of 794 has room for seven slots of 100 in a row, with 94 left
// for gaps.
constexpr auto dayGrid = panel("Panel_sign").tag(1226).size(836, 354).at(228.3593, 178.9378).touch()
  .background("welfare/welfera_signBg.png"_frame).nineSlice(25, 25, 786, 304).holds(
  verticalList("ListView_1").tag(1229).size(794, 330).at(20.9148, 332.4301).anchor(0, 1));

// The stretch of the track that leads up to the chest of the same number.
constexpr auto segment(int number) {
  // Anchored at the lower left corner, so the x given in the track is where the segment begins. It
  // starts empty.
  return progressBar(numbered("Slider_", number), "fuli/progress_bar.png"_frame).size(65, 10).anchor(0, 0).percent(0);
}

constexpr auto dot(int number) {
  return image(numbered("Image_point", number), "fuli/green_point.png"_frame).size(21, 20).hidden();
}

// Segments bridge the gaps between the plates. The track's left edge is at 103.81 in the shelf, so
// plate 1 covers about 69.8 to 147.8 here and plate 2 starts at 205.8. Segment 2, from 145.3 to
// 210.3, tucks a few units under both. Moving the track or a plate alone opens a gap.
constexpr auto track = image("Image_slide_bg", "fuli/progress_bg_sign.png"_frame).tag(165)
  .size(650, 32).at(428.8087, 76.1409).nineSlice(10, 7, 587, 18).holds(
  segment(1).tag(166).at(8.1888, 13.1803),
  segment(2).tag(197).at(145.2989, 12.8374),
  segment(3).tag(198).at(280.1108, 12.5484),
  segment(4).tag(199).at(416.8315, 12.8145),
  segment(5).tag(109).at(554.1342, 13.5375),
  dot(1).tag(104).at(117.2699, 17.8975),
  dot(2).tag(105).at(235.9416, 18.2216),
  dot(3).tag(106).at(354.0928, 18.1904),
  dot(4).tag(107).at(472.5657, 18.481),
  dot(5).tag(108).at(591.3596, 17.806));

constexpr auto plate(Name name) { return image(name, "welfare/welfera_goodsBg.png"_frame).size(78, 78); }

constexpr auto chestPlates = siblings(
  plate("Image_1").at(212.6309, 77.7027),
  plate("Image_2").at(348.6268, 77.7028),
  plate("Image_3").at(484.6228, 77.7027),
  plate("Image_4").at(620.6187, 77.7027),
  plate("Image_5").at(756.6147, 77.7027)).tagsFrom(358);

// The look rises with the days needed: white for 3, 5 and 7, yellow for 12 and red for 20.
constexpr Picture whiteChest = "common_2/box_white.png"_frame;
constexpr Picture yellowChest = "common_2/box_yellow.png"_frame;
constexpr Picture redChest = "common_2/box_red.png"_frame;

constexpr auto chest(Name name, Picture look, double x) {
  return button(name, look).size(80, 80).at(x, 87.958).followXY().nineSlice(15, 11, 50, 58);
}

// The negative y hangs the caption below the chest's lower edge. All five captions have the same
// name, so one has to be looked up through its own chest.
constexpr auto daysNeeded(std::string_view days, double width, double x) {
  return label("Text_active_0", days, 18, colour::slateText).size(width, 21).at(x, -28.6).followXY();
}

// The second chest is declared before the first, so child order is not the order on screen; the
// number in the name is, as x rises from 217.42 for the first to 758.32 for the fifth. Each tag
// pair is the button, then its caption.
constexpr auto chests = siblings(
  chest("Button_treasure2", whiteChest, 353.3735).holds(daysNeeded("5天", 31, 30.864)).tags(170, 169),
  chest("Button_treasure1", whiteChest, 217.4223).holds(daysNeeded("3天", 31, 29.264)).tags(184, 186),
  chest("Button_treasure3", whiteChest, 489.3247).holds(daysNeeded("7天", 30, 36.048)).tags(187, 189),
  chest("Button_treasure4", yellowChest, 623.3658).holds(daysNeeded("12天", 37, 40.592)).tags(190, 192),
  chest("Button_treasure5", redChest, 758.3204).holds(daysNeeded("20天", 41, 46.408)).tags(193, 195));

// Order matters here: the wood lies at the back, the plates cover the ends of the segments, and
// the chests stand on the plates.
constexpr auto chestShelf = panel("Panel_41").tag(164).size(830.49, 120.03).at(228.7904, 55.7991).followX().holds(
  image("Image_2", "welfare/welfera_wood.png"_frame).tag(357).size(836, 68).at(415.3728, 36.4911),
  track,
  chestPlates,
  chests);

// "Text_left_count" is a pattern, and its %d has to be replaced with a number before it reads
// properly. It is anchored at its right edge, so a longer sentence grows to the left, away from
// the first chest.
constexpr auto daysSigned = panel("Panel_1").tag(86).size(200, 100).at(229.4636, 75.3632).touch().holds(
  image("Image_1", "welfare/welfera_dayBg.png"_frame).tag(88).size(78, 78).at(74.6408, 58.3228),
  label("Text_234", "累计签到", 17, colour::slateText).tag(1228).size(70, 20).at(64.7706, 1.5926),
  label("Text_left_count", "%d天后重置签到", 16, colour::slateText).tag(100)  // "sign-in resets in %d days"
    .size(120, 18).at(131.7521, -24.7198).anchor(1, 0.5),
  label("Text_sign_count", "10", 35, colour::slateText).tag(103).size(33, 40).at(72.7823, 57.0224));

// The three blocks hang directly on the root, so their positions are canvas coordinates. The
// shelf's top, at about 175.8, stops just short of the grid at 178.9.
constexpr auto tree = sizedRoot(1136, 640).slotted().holds(dayGrid, chestShelf, daysSigned);

extern constexpr Layout Result{tree};

}  // namespace lyo::fuli::sign_layer
