// A tribulation just passed: the step from the old one to the new, the fighting power, three attribute gains and the
// privileges gained, all for the logic to write. "Panel_2" is room for a figure. It has no close button.
#include "layout_model/describe.h"

namespace lyo::dujie::DujieSuccessWin {

// Lays out a full-screen announcement as a constant tree. Groups of siblings, which carry their
// own coordinates, are all put into "attr_panel" on the right: the two tribulations on top, the
// gains in the middle, the privileges at the bottom. The shown numbers and names are samples until
// the logic replaces them. The window is left by a tap, as the hint at its foot says.
constexpr Picture yellowBar = "common_2/bg_item_txt2.png"_frame;

// Has to be listed before the tribulation's name, so that the name lies over it.
constexpr auto nameUnderlay(Name name) { return image(name, "dujie/dujie_di.png"_frame).size(62, 22).followX(); }
// Old and new badge start with the same picture, so the logic has to set both.
constexpr auto badge(Name name) { return image(name, "common_/2.png"_frame).size(54, 29).scale(1.05); }

constexpr auto oldTribulation = siblings(
  image("Image_2", "dujie/level_bg1.png"_frame).size(125, 68).at(104.5, 455).followX(),
  nameUnderlay("Image_4").at(55, 460),
  label("Text_1", "一劫", 20, colour::slateText).at(53, 459.04),
  badge("Image_dujie1").at(110, 459));

constexpr auto newTribulation = siblings(
  image("Image_head", "dujie/level_bg2.png"_frame).size(175, 83).at(376, 452).scale(0.97),
  badge("Image_dujie2").at(384, 459),
  nameUnderlay("Image_4_0").at(319, 460),
  label("Text_2", "十二劫", 20, colour::slateText).at(318, 460));

// The gain starts at 165 and grows to the right, with 95 units left before the end of the bar.
constexpr auto attributeBar(int row, Picture bar) {
  return image(numbered("Image_attr_", row), bar).size(260, 29).followX().holds(
    label(numbered("Text_max_", row), "--", 20, colour::charcoalText).at(50, 14.5).anchor(0, 0.5).followY(),
    digitLabel(numbered("add_attr_num_", row), "100", picture::gainDigits, 16, 25)
      .at(165, 14.5).anchor(0, 0.5).followY());
}

// The panel is placed by its centre, so its corner is at 209 - 200 = 9 and 303 - 65 = 238. The
// first bar, at 212 and 105.3 inside it, thus lies at 221 and 343.3 in "attr_panel". The line at
// 372 parts the bars from the fighting power above.
constexpr auto gains = siblings(
  image("Image_9", "dujie/success_attr_bg.png"_frame).size(450, 171).at(231, 328).followX(),
  image("Image_10", "fristRecharge/fristRecharge_fight.png"_frame).size(117, 41).at(127, 397),
  digitLabel("fightValue", "999997", picture::powerDigits, 16, 25).at(251, 392).anchor(0, 0.5),
  image("Image_11", "dujie/title_line.png"_frame).size(402, 12).at(275, 372).followX(),
  panel("Panel_attr_data").size(400, 130).at(209, 303).anchor(0.5, 0.5).followX().touch().holds(
    attributeBar(1, picture::blueBar).at(212, 105.3489),
    attributeBar(2, yellowBar).at(212, 69.6214),
    attributeBar(3, picture::blueBar).at(212, 35.684)));

// The icon of 300 by 300 is scaled by 0.4 to 120, the size of its panel. Both captions have a
// negative y and hang below their panels. "equip_panel" holds nothing but its caption, which
// leaves its square free.
constexpr auto privileges = siblings(
  image("Image_title", "dujie/success_title_bg.png"_frame).size(253, 19).at(227, 205).holds(
    label("Text_3", "获得特权", 20).at(126.5, 9.31).followXY()),  // "privileges gained"
  panel("skill_sys_panel").size(120, 120).at(135.8312, 119.5805).anchor(0.5, 0.5).touch().holds(
    image("image_icon_bg", "dujie/success_icon_bg.png"_frame).size(127, 115).at(60, 60).followXY(),
    panel("effect_panel").size(100, 100).at(60, 60).anchor(0.5, 0.5).followXY().touch(),
    image("image_icon", "dujie/icon_1.png"_frame).size(300, 300).at(60, 64.8).scale(0.4).followXY(),
    label("skill_name", "开启技能符文", 20).at(60, -12).followXY()),  // "opens skill runes"
  panel("equip_panel").size(100, 100).at(233, 120).anchor(0.5, 0.5).touch().holds(
    label("unlock_name", "解锁五阶装备", 20).at(50, -10).followX()));  // "unlocks stage 5 equipment"

constexpr auto tree = sizedRoot(1136, 640).slotted().holds(
  panel("Panel_1").size(1136, 640).followXY().followSize().touch()
    .background("vorpa_res/ui/jpg/mount/success_bg.jpg"_file).nineSlice(374, 211, 388, 218)
    .fill(colour::black, 255).holds(
    panel("Panel_2").size(300, 300).at(306.72, 108.8).anchor(0.5, 0).followXY().touch().clearFill(),
    image("Image_Success", "async_ui/dujie/dujie.png"_file).size(324, 64).at(534.9424, 576).scale(1.5).followXY(),
    panel("attr_panel").size(550, 520).at(855, 320).anchor(0.5, 0.5).followY().touch().holds(
      oldTribulation,
      button("btn_arrow", picture::largeArrow).size(55, 60).at(227, 457).nineSlice(15, 11, 25, 38),
      newTribulation,
      gains,
      privileges),
    image("image_cloud", "async_ui/dujie/success_cloud.png"_file).size(1136, 169).at(568, 0).anchor(0.5, 0).followX(),
    label("Text_37", "点 击 此处 退 出界面", 18).at(568, 32).followXY()));  // "tap here to leave"

// Each layout exports the same name, Result, and its namespace keeps them apart.
extern constexpr Layout Result{tree};

}  // namespace lyo::dujie::DujieSuccessWin
