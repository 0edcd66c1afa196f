// The page of the event that doubles idle experience. It only informs; the logic writes the dates in "text_act_time".
#include "layout_model/describe.h"

namespace lyo::festivalActivity::guajishuangbei {

// Puts together a static page: a title picture framed by four ornaments, with the date line over
// its lower part, and the bonus art and captions below. The ornament fits the upper right corner
// unflipped, and bannerCorners mirrors it for the other three. The parts are constants defined
// before tree, which sets them among its own nodes.
constexpr auto corner(Name name) { return image(name, picture::cornerOrnament).size(26, 26); }

constexpr auto bannerCorners = siblings(
  corner("Image_4").at(827, 498.3),
  corner("Image_4_0").at(827, 397.8).flipY(),
  corner("Image_4_0_0").at(14.3, 399.2).flipX().flipY(),
  corner("Image_4_1").at(12.7, 498.5).flipX()).tagsFrom(319);

// "Experience bonus 100%", and under it "valid all day during the event".
constexpr auto bonus = siblings(
  image("img_act_1", "async_ui/festivalActivity/img_2.png"_file).tag(99).size(191, 190).at(301.2, 228.6),
  image("title_act_1", "async_ui/festivalActivity/text_2.png"_file).tag(102).size(48, 145).at(117.2, 237.3),
  label("text_act_desc_1", "活动期间全天有效", 24, colour::darkBrownText).tag(316).at(306.7, 67.8),
  label("text_act_desc_0", "经验加成", 24, {24, 93, 182}).tag(318).at(272.4, 101.1),
  label("text_act_desc_2", "100%", 24, {21, 142, 21}).tag(319).at(352, 101.2));

// The caption activtyTime runs from x = 28 to 115, so text_act_time starts at 120. Both are
// anchored at the left, so longer dates extend to the right, away from the caption.
constexpr auto tree = sizedRoot(840, 510).holds(
  panel("Panel_online").tag(1231).size(840, 510).at(0, 2.4).touch().holds(
    image("img_tiltle", "async_ui/festivalActivity/title_1.jpg"_file).tag(96).size(834, 123).at(421.3, 447.2),
    image("Image_10", "common_/notice_bg.png"_frame).tag(337).size(630, 37).at(316, 323.5).nineSlice(15, 10, 140, 8),
    bannerCorners,
    label("activtyTime", "活动时间:", 20, {254, 254, 239}).tag(338).size(87, 23).at(28, 399).anchor(0, 0.5),
    image("bg", "async_ui/festivalActivity/bg_1.png"_file).tag(98).size(833, 395).at(422.8, 185.2),
    bonus,
    label("text_act_desc", "活动规则:", 20, colour::darkBrownText).tag(33).at(473.1, 286.9).anchor(0, 1),  // "rules:"
    label("text_act_time", "10月1日、10月4日", 20, {141, 241, 141}).tag(34).at(120, 399.3).anchor(0, 0.5)));

extern constexpr Layout Result{tree};

}  // namespace lyo::festivalActivity::guajishuangbei
