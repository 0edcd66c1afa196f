// The screen of a single activity: its banner and time above, its description, rewards and join button below. The logic
// sets "Image_activity_bg", writes "Text_time" and "Text_activity_des", and lays the rewards on "Panel_reward".
#include "layout_model/describe.h"

namespace lyo::activity::duli_activity {

constexpr auto frame = image("Image_bg", picture::windowFrame).tag(733)
  .size(1136, 640).at(568, 320).followXY().nineSlice(277, 211, 641, 218).holds(
  image("Image_titile", "activity/title2.png"_frame).tag(734).size(167, 43).at(203.5563, 580.4227));

// The banner spans x = 151.2 to 988.2, and the end pieces overlap it by about 14 on the left and
// 12 on the right. Narrowing it by more than that opens gaps. Banner and ends are all pinned to
// the top and need to stay so to move together.
constexpr auto banner = image("Image_activity_bg", "async_ui/duli_activity/2.jpg"_file).tag(779)
  .size(837, 341).at(569.688, 380.0832).pinTop().holds(
  image("Image_des_bg", "activity/des_bg.png"_frame).tag(833)
    .size(388, 93).at(14.0604, 11.8216).anchor(0, 0).nineSlice(49, 38, 290, 17),
  image("Image_hero", "activity/player.png"_frame).tag(287).size(250, 284).at(418.5, 162).followX().hidden());

constexpr auto bannerEnd(Name name, Picture picture) {
  return image(name, picture).size(99, 345).pinTop().nineSlice(13, 38, 73, 269);
}

constexpr auto details = siblings(
  image("Image_71", picture::columnBackdrop).tag(975).size(980, 170).at(570.4072, 126.0286).nineSlice(176, 38, 6, 414),
  label("Text_60_0", "活动描述：", 20, colour::slateText).tag(836)  // "description"
    .size(90, 23).at(143.6776, 169.3539).anchor(0.4582, 0.7109),
  label("Text_60_0_0", "活动奖励：", 20, colour::slateText).tag(837).size(90, 23).at(150.6193, 94.8268),  // "rewards"
  label("Text_activity_des", "活动描述", 20, colour::slateText).tag(838)
    .size(83, 23).at(205.4171, 163.6).anchor(0, 0.5),
  button("Button_enter", picture::confirmButton).tag(840)
    .size(97, 47).at(939.8834, 131.004).nineSlice(15, 11, 67, 25).title("参加活动", 20, colour::plumCaption),
  panel("Panel_reward").tag(841).size(450, 50).at(202.9406, 86.3607).touch());

// The strip lies across the upper part of the banner, so it has to come after it. The caption ends
// at 547.6 and the time starts at 554.9 with a left anchor, so a longer time grows away from the
// caption.
constexpr auto timeStrip = siblings(
  image("Image_70", "activity/red_bg.png"_frame).tag(974)
    .size(477, 33).at(573.4767, 528.8217).nineSlice(157, 10, 163, 13),
  label("Text_60", "活动时间：", 20).tag(834).size(90, 23).at(502.5779, 530.0938),
  label("Text_time", "15:00-15:30", 20).tag(839).size(105, 23).at(554.8682, 529.0164).anchor(0, 0.5));

// The close button has the same picture in each state, so pressing or disabling it does not swap
// the image.
constexpr auto windowButtons = siblings(
  button("Button_return", picture::closeButton).tag(830).size(72, 69).at(1047.778, 552.8148)
    .nineSlice(15, 11, 42, 47).pressed(picture::closeButton).disabled(picture::closeButton),
  button("Button_question", picture::helpButton).tag(161).size(46, 46).at(58.83, 69.012).nineSlice(15, 11, 15, 23));

// "Panel_3" is shifted by about -2.2 both ways, so equal coordinates inside it and in the window
// buttons are not the same spot. The buttons come after it to stay on top of the full-size panel.
constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("Panel_1").tag(732).size(1136, 640).at(568, 320).anchor(0.5, 0.5).followXY().touch().holds(
    frame,
    panel("Panel_3").tag(777).size(1136, 640).at(-2.1883, -2.1885).holds(
      banner,
      bannerEnd("Image_1", "activity/right.png"_frame).tag(778).at(1025.335, 382.1139),
      details,
      bannerEnd("Image_1_0", "activity/left.png"_frame).tag(973).at(115.5221, 381.3821),
      timeStrip),
    windowButtons));

extern constexpr Layout Result{tree};

}  // namespace lyo::activity::duli_activity
