// The festival sign-in page: the days, chests for 3, 7 and 14 days signed, and the count for this cycle. The logic
// fills "ListView_1" with rows of festivalSignSlot, and writes "text_act_time" and "Text_sign_count".
#include "layout_model/describe.h"

namespace lyo::festivalActivity::festivalSignLayer {

// Stacks four separate panels on a root of 840 by 513: the days with their list, a banner, a row
// of chests and the sign-in count. The first fills the whole root and serves as the backdrop for
// the rest. None is the parent of another, so the spacing is kept by hand: the list covers y 112
// to 346, the banner starts at 371.2, and the chests' panel ends at about 90.
constexpr auto days = panel("Panel_sign").tag(1226)
  .size(840, 513).touch().background(picture::innerBackdrop).nineSlice(25, 14, 1, 16).holds(
  verticalList("ListView_1").tag(1229).size(830, 234).at(5.5, 346).anchor(0, 1).itemMargin(10));

// Drawn for the top right corner; the banner flips it across for the left side and upside down for
// the bottom.
constexpr auto corner(Name name) { return image(name, picture::cornerOrnament).size(26, 26); }

// The six nodes without a tag of their own take 310 to 315. One more would run into 316, the title
// picture's tag. That picture is 153 high in a panel of 125, so it stands out above and below.
constexpr auto banner = panel("panel_title").tag(318).size(835, 125).at(2.2, 371.2).touch().holds(
  image("img_tiltle", "async_ui/festivalActivity/title_2.jpg"_file).tag(316).size(834, 153).at(417.3, 63.6),
  image("Image_139", "openserver/black_bg.png"_frame).tag(438).size(832, 31).at(418, 4),
  label("text_act_time", "2017年9月28日~2017年10月11日", 20, {141, 241, 141}).at(156, 1.7).anchor(0, 0.5),
  label("activtyTime", "活动剩余时间:", 20, colour::offWhiteText).at(24, 1.4).anchor(0, 0.5),
  corner("Image_4_1").at(8.7, 130.9).flipX(),
  corner("Image_4_0_0").at(10.3, -1.3).flipX().flipY(),
  corner("Image_4_0").at(824, -3.7).flipY(),
  corner("Image_4").at(824, 130.7)).tagsFrom(310);

constexpr auto chest(Name name, Picture look) {
  return button(name, look).size(60, 60).followXY().nineSlice(15, 11, 30, 38);
}

// Belongs to a chest button, and the negative x puts it to the button's left, so it moves with the
// chest. All three share the name "Text_active": look it up through the button. The width grows
// with the text, up to 73 for "14".
constexpr auto daysNeeded(std::string_view text, double width) {
  return label("Text_active", text, 18, colour::darkBrownText).size(width, 42).followXY().alignCentre();
}

// From left to right the chests are 1, 2 and 3, for 3, 7 and 14 days, though the second is listed
// first. The third's left edge is at 660.1 - 30 = 630.1, so its text is centred at 586.4.
constexpr auto chests = panel("Panel_41").tag(164)
  .size(759.024, 100.03).at(102.816, -9.7).followX().followWidth().holds(
  image("bg_box", "async_ui/festivalActivity/bg_2.png"_file).tag(99).size(620, 94).at(420.5, 63.3),
  chest("Button_treasure2", "festivalActivity/box_2.png"_frame).tag(170).at(449, 64.3).holds(
    daysNeeded("累计7天\n签到", 66).tag(169).at(-36.2, 28.6)),
  chest("Button_treasure1", "festivalActivity/box_1.png"_frame).tag(184).at(243.3, 63.3).holds(
    daysNeeded("累计3天\n签到", 67).tag(186).at(-35.1, 28.9)),
  chest("Button_treasure3", "festivalActivity/box_3.png"_frame).tag(187).at(660.1, 64.3).holds(
    daysNeeded("累计14天\n签到", 73).tag(189).at(-43.7, 28.5)));

// The count is centred at x 162, so one digit or two stay on the same spot beside the caption.
constexpr auto signInCount = panel("Panel_1").tag(86).size(200, 100).at(-0.9, 13).touch().holds(
  image("Image_1", "fuli/count_day_bg.png"_frame).tag(88).size(206, 92).at(106.3, 55.2),
  label("Text_234", "本轮累计签到", 22, colour::offWhiteText).tag(1228).at(73.8, 48.1).outline({38, 75, 111}),
  label("Text_sign_count", "10", 35, {246, 219, 0}).tag(103).at(162, 47.7).outline(colour::chestnutText, 2));

constexpr auto tree = sizedRoot(840, 513).holds(days, banner, chests, signInCount);

extern constexpr Layout Result{tree};

}  // namespace lyo::festivalActivity::festivalSignLayer
