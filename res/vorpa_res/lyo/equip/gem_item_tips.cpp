// The tips of an inlaid gem, with buttons to remove, upgrade or replace it. The logic fills the header and writes the
// gem's attribute at this level and the next.
#include "layout_model/describe.h"

namespace lyo::equip::gem_item_tips {

// Stacks a header and three text sections down a tips panel 330 high, with a column of buttons
// past its right edge. Every block in the stack is anchored by its top edge, so its y says where
// it begins and its height how far down it reaches. The header runs from 328 to 228, where the
// first section starts. Nothing reflows, so a change of one height means moving the blocks below
// it by hand.
constexpr auto header = panel("top_panel").tag(535).size(250, 100).at(125, 328).anchor(0.5, 1).followXY().touch()
  .background("common_2/tips_title_bg.png"_frame).nineSlice(150, 50, 41, 24).holds(
  // Opacity cascades, so an icon put here stays unseen until the logic raises the holder's.
  panel("panel_icon").tag(975)
    .size(72, 72).at(46.9, 45).anchor(0.5, 0.5).touch().opacity(0).fill(colour::editorBlue, 102),
  label("text_name", "攻击宝石", 16).tag(537).size(67, 18).at(98.1, 67.4).anchor(0, 0.5),
  label("Text_25", "拥有：", 16).tag(393).size(41, 18).at(119.6, 44.9),  // "owned:"
  label("text_has_num", "3", 16, colour::gradeGreen).tag(394).size(11, 18).at(146.1, 44.4).anchor(0, 0.5));

// The height grows downwards from the y that the caller gives: 50 at y = 172.2 ends at 122.2,
// above the next section's top at 113.8.
constexpr auto section(Name name, double height) {
  return panel(name).size(250, height).anchor(0.5, 1).followX().touch();
}

constexpr auto heading(Name name, std::string_view text) {
  return label(name, text, 15, colour::headingGold).size(87, 17).anchor(0, 1).followY();
}

constexpr auto divider(Name name) { return image(name, "common_2/split.png"_frame).size(212, 1).followX(); }

constexpr auto attributeNow = section("desc_panel", 50).tag(540).at(125, 228).holds(
  heading("Text_8", "【宝石属性】").tag(541).at(12, 46),
  label("Text_type", "攻击力", 16).tag(395).size(50, 18).at(17, 14).anchor(0, 0.5),
  label("Text_value", "+1000", 15, colour::gradeGreen).tag(396).size(41, 17).at(71.5, 13.7).anchor(0, 0.5),
  divider("Image_3").tag(539).at(125, 1.3));

// Its heading shares the name "Text_8" with the section above, so look it up from this panel. The
// divider lies 4.7 below the section's own bottom edge, in the gap before the upgrade rule.
constexpr auto attributeNext = section("next_desc_panel", 50).tag(653).at(125, 172.2).holds(
  heading("Text_8", "【下级属性】").tag(654).at(12, 48),
  label("Text_next_value", "+2000", 15, colour::gradeGreen).tag(398).size(44, 17).at(72.5, 12.7).anchor(0, 0.5),
  label("Text_next_type", "攻击力", 16).tag(397).size(50, 18).at(18, 12).anchor(0, 0.5),
  divider("Image_3_0").tag(399).at(125, -4.7));

// "Three gems of one level compose into one of a higher level"
constexpr auto upgradeRule = section("up_desc_panel", 70).tag(974).at(125, 113.8).holds(
  heading("Text_9", "【升级说明】").tag(400).at(12, 63.2),
  label("Text_desc", "3个同级宝石可合成1个高级宝石", 15).tag(401).size(211, 17).at(19, 28).anchor(0, 0.5));

// The pressed face is the normal one, so a press does not change the picture. The anchor is the
// bottom left corner, which lets "btn_replace" go without a position and rest at the column's
// origin. The buttons are 48 high but stand 45 apart, so neighbours overlap by 3.
constexpr auto actionButton(Name name, std::string_view caption) {
  return button(name, picture::confirmButton).size(98, 48).anchor(0, 0)
    .pressed(picture::confirmButton).disabled(picture::disabledPlaceholder).nineSlice(15, 11, 67, 25)
    .title(caption, 20, colour::plumCaption);
}

constexpr auto buttonColumn = panel("Panel_86").size(140, 200).at(248, -3).touch().holds(
  actionButton("btn_remove", "拆  卸").at(0, 90),
  actionButton("btn_upgrade", "升  级").at(0, 45),
  actionButton("btn_replace", "替  换")).tagsFrom(976);

// The translucent full-canvas panel comes first, so it lies behind the tips, and it takes the
// touches that miss them. The backdrop likewise has to stay first in its own panel.
constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("Panel_bg").tag(994).size(1136, 640).followSize().touch().fill(colour::black, 65),
  panel("Panel_16").tag(534).size(250, 330).at(438.2, 135).touch().holds(
    image("Image_2", picture::tipsBackdrop).tag(329)
      .size(250, 330).at(125, 165).followXY().followSize().nineSlice(80, 141, 85, 148),
    header,
    attributeNow,
    attributeNext,
    upgradeRule,
    buttonColumn));

extern constexpr Layout Result{tree};

}  // namespace lyo::equip::gem_item_tips
