// The result of a dungeon run, in one of two forms: the battle information, or "jinjiePanel" after an advancement
// dungeon. Each has a "passTime" and an "itemPanel", so the logic looks them up from their parents.
#include "layout_model/describe.h"

namespace lyo::fuben::FubenResultWin {

constexpr auto text(Name name, std::string_view words) { return label(name, words, 22, colour::umber); }

constexpr auto caption(Name name, std::string_view words) { return text(name, words).size(95, 25); }

constexpr auto ornament(Name name) { return image(name, "common_/common_split_.png"_frame).size(97, 12); }

constexpr auto battleInformation = siblings(
  panel("expPanel").tag(409).size(500, 200).at(28.0525, 76.2324).holds(
    caption("Text_1", "获得经验:").tag(254).at(215.2001, 64.0955),  // "experience gained"
    caption("Text_1_0_0", "怪物波数:").tag(256).at(215.2, 30.6548),  // "monster waves"
    caption("Text_1_0_0_0", "通关时间:").tag(257).at(215.2, -3.8196),  // "clear time"
    text("exp", "100000").tag(261).size(71, 25).at(283.73, 52.9214).anchor(0, 0),
    text("waveNum", "5").tag(263).size(14, 25).at(283.7277, 18.6398).anchor(0, 0),
    text("passTime", "100000").tag(264).size(71, 25).at(283.73, -16.3013).anchor(0, 0),
    text("Text_1_0", "战斗信息").tag(903).size(91, 25).at(261.4568, 125.6079),  // "battle information"
    ornament("Image_1_0").tag(906).at(146.5813, 126.4003).flipX(),
    ornament("Image_1").tag(905).at(376.4149, 126.4003)),
  panel("itemPanel").tag(259).size(450, 120).at(77.5571, 5.697),
  // "Tap anywhere to continue": it hangs below the panel, and the host catches the tap.
  label("continueTxt", "点击任意位置继续", 18, colour::offWhiteText).tag(260).size(147, 21).at(287.2566, -60));

constexpr auto actionButton(Name name, std::string_view words) {
  return button(name, picture::yellowButton)
    .size(132, 60).nineSlice(15, 4, 102, 52).title(words, 22, colour::chestnutText);
}

constexpr auto advancement = panel("jinjiePanel").tag(410).size(200, 200).at(167.3662, 89.4136).hidden().holds(
  caption("Text_2_0", "通关时间:").tag(413).at(62.2628, 116.3968),  // "clear time"
  text("passTime", "00分00秒").tag(414).size(95, 25).at(127.0228, 115.8183).anchor(0, 0.5),
  image("secImage", picture::sectionPlate).tag(2506).size(244, 36).at(-9.5018, 78.7861).holds(
    label("Text_3", "获得奖励", 22, colour::creamText).tag(2507).size(90, 25).at(70.2298, 18.304)),
  panel("itemPanel").tag(2508).size(450, 80).at(-72.0935, -17.4542),
  actionButton("continueBtn", "继续").tag(2509).at(248.9882, -59.9068),
  actionButton("exitBtn", "退出").tag(2510).at(5.0202, -58.6275));

constexpr auto tree = sizedRoot(590, 240).holds(
  panel("Panel_1").tag(251).size(590, 240).holds(battleInformation, advancement));

extern constexpr Layout Result{tree};

}  // namespace lyo::fuben::FubenResultWin
