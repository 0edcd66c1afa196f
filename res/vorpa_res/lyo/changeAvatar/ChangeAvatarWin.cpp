// The avatar window. The logic writes the two amounts of ingots, marks the current tab, and puts its page into
// "Panel_2": WushenLayer for tab 1, HuashenLayer for tab 2.
#include "layout_model/describe.h"

namespace lyo::changeAvatar::ChangeAvatarWin {

constexpr auto underlay(Name name) { return image(name, "common_/coin_black_bg.png"_frame).size(106, 24); }

constexpr auto currencyIcon(Name name, Picture icon) { return image(name, icon).size(30, 30).scale(0.8).followXY(); }

constexpr auto amount(Name name) {
  return label(name, "5100", 20, colour::creamText).size(43, 23).anchor(0, 0.5).followXY();
}

constexpr auto currencyBox = panel("MoneyPanel").size(196, 24).at(838.6088, 6).touch().holds(
  image("Image_49", "common_/coin_bg.png"_frame).size(280, 33).at(90.08, 11.08),
  underlay("Image_50").at(17.61, 9),
  underlay("Image_50_0").at(146.58, 9),
  currencyIcon("Image_4", picture::ingot).at(-24.7548, 10.3464),
  amount("YuanbaoNum").at(4.3904, 6.708),
  currencyIcon("Image_4_0", "common_/bind_yuanbao.png"_frame).at(106.036, 9.6552),
  amount("YuanbaoNum_0").at(129.9676, 6.708));

constexpr auto tab(Name name) { return image(name, "common_/tab_top1.png"_frame).size(156, 62); }

// Right to left, so that tab 1 lies on top where the two overlap.
constexpr auto tabs = panel("titlePanel").size(300, 60).at(250.2632, 578.7809).touch().holds(
  tab("tag_2").at(215.708, 23.3193),
  label("txt_2", "化神变", 20, colour::offWhiteText).size(63, 23).at(213.5, 17),  // "divine transformation"
  tab("tag_1").at(71.3742, 23.3193),
  label("txt_1", "武尊神", 20, colour::offWhiteText).size(62, 23).at(69, 17));  // "war deities"

constexpr auto tree = sizedRoot(1136, 640).slotted().holds(
  panel("panel").size(1136, 640).touch().background(picture::windowFrame).nineSlice(277, 208, 641, 224).holds(
    button("closeBtn", picture::closeButton)
      .size(72, 69).at(1043.551, 579.9389).anchor(0, 0.5).nineSlice(15, 11, 42, 47).gameFont(),
    image("Image_2", "up_step/upstep.png"_frame).size(92, 44).at(96.68, 600.82),
    currencyBox,
    tabs,
    panel("Panel_2").size(1040, 520).at(49.1493, 32.7036).touch()));

extern constexpr Layout Result{tree};

}  // namespace lyo::changeAvatar::ChangeAvatarWin
