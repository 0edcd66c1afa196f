// The tribulation window. The left pane shows what passing a tribulation opens. On the right the logic shows either
// "Panel_attr", while a tribulation lies ahead, or "Panel_attr_max", once the last is passed. The two share eight
// names, so a lookup starts from its pane.
#include "layout_model/describe.h"

namespace lyo::dujie::DuJieWin {

// Builds one 1136 by 640 window as a constant tree of named nodes. Small functions make the nodes
// that repeat, constants join these into sections, and the sections form the left pane and two
// right panes that take the same place. Nothing here reacts to a tap or picks a state: the texts,
// badges and hidden marks are only what shows until the logic finds a node by name and changes it.
// Several names occur more than once, so a node's path to its pane matters as much as its name.
constexpr Picture firstBadge = "common_/1.png"_frame;
constexpr Picture secondBadge = "common_/2.png"_frame;
constexpr Picture thirdBadge = "common_/3.png"_frame;
constexpr Picture powerBackdrop = "common_2/fightbg.png"_frame;
constexpr Picture powerWord = "common_2/fight.png"_frame;
// Serves both as the whole middle bar of the final attributes and, cut into nine slices, as the
// backdrop of the privilege line.
constexpr Picture yellowBar = "common_2/bg_item_txt2.png"_frame;

// A badge stands for one tribulation; the logic sets which.
constexpr auto badge(Name name, Picture sample) { return image(name, sample).size(54, 29); }

// The anchor makes x the left edge, so a longer text written by the logic grows to the right and
// keeps its start. A plain label is placed by its centre and would grow both ways.
constexpr auto lineText(Name name, std::string_view text, Colour colour = colour::slateText) {
  return label(name, text, 18, colour).anchor(0, 0.5);
}

// ---- The left pane

constexpr auto unlockIcon = panel("big_skill_panel")
  .size(180, 180).at(250.12, 196).anchor(0.5, 0).followX().touch().holds(
  image("big_icon", "dujie/icon_1.png"_frame).size(300, 300).at(90, 126).scale(0.75).followXY(),
  image("Image_46", "dujie/name_bg.png"_frame).size(92, 26).at(90, 28).followX(),
  label("big_skill_name", "法器装备", 18, colour::ochreText).at(90, 26).followX().alignCentre());

// The anchor puts the given point at the middle of the slot's bottom edge; the caller adds that
// point. The pictures are 87 wide on a panel of 80, so they stand out 3.5 on each side. The effect
// panel is listed between background and icon to lie between them. The child names are the same in
// all five slots, so look them up from the slot.
constexpr auto skillSlot(Name name, Picture inactiveIcon) {
  return panel(name).size(80, 91).anchor(0.5, 0).followX().touch().holds(
    image("image_bg", "dujie/skill_bg.png"_frame).size(87, 91).at(40, 45.5).followXY(),
    panel("effect_panel").size(87, 91).at(40, 45.5).anchor(0.5, 0.5).followXY().touch(),
    image("image_icon", inactiveIcon).size(87, 91).at(40, 45.5).followXY());
}

// From left to right the slots run 1 to 5, with bottoms at 175, 110, 77, 110 and 175, so the arc
// sags in the middle. They are listed as 3, 4, 5, 2, 1: find a slot by its name, not by its place
// among the children.
constexpr auto skillArc = siblings(
  skillSlot("skill_panel_3", "dujie/unactive_icon_3.png"_frame).at(245.31, 77),
  skillSlot("skill_panel_4", "dujie/unactive_icon_4.png"_frame).at(346.32, 110),
  skillSlot("skill_panel_5", "dujie/unactive_icon_5.png"_frame).at(428.09, 175),
  skillSlot("skill_panel_2", "dujie/unactive_icon_2.png"_frame).at(144.3, 110),
  skillSlot("skill_panel_1", "dujie/unactive_icon_1.png"_frame).at(72.15, 175));

// "Passing the tribulation opens ...", and a second line for when it unlocks something more.
constexpr auto unlockDescription = panel("panel_desc")
  .size(431, 70).at(240.5, 11).anchor(0.5, 0).followX().touch().holds(
  label("text_skill_des", "渡劫成功开启：法器装备，大幅提升技能效果！", 18, colour::slateText)
    .at(215.5, 48.5).anchor(0.5, 1).followX().alignCentre(),
  label("text_unlock_des", "同时解锁：江月装备（5阶）", 20, colour::slateText)
    .at(215.5, 15).followX().hidden().alignCentre());

// One picture serves both directions, and the left arrow is flipped by its user. The middle slice
// of 25 by 38 leaves borders of 15 at the sides and 11 above and below: 15 + 25 + 15 = 55 and 11 +
// 38 + 11 = 60.
constexpr auto pageArrow(Name name) {
  return button(name, picture::largeArrow).size(55, 60).nineSlice(15, 11, 25, 38);
}

// Three badges are in view. The fourth, and the anchor slots at both ends of the row, lie outside the clipping.
constexpr auto badgeStrip = panel("Panel_head_btn")
  .size(300, 50).at(250.94, 375.8).anchor(0.5, 0).hidden().touch().clip().holds(
  image("Image_seclect", "dujie/head_bg1.png"_frame).size(106, 72).at(152.677, 23.9853).hidden(),
  badge("Image_head_btn1", firstBadge).at(54, 24),
  badge("Image_head_btn2", secondBadge).at(154, 24),
  badge("Image_head_btn3", thirdBadge).at(254, 24),
  badge("Image_head_btn4", firstBadge).at(354, 24),
  anchorSlot("Node_1").at(-46, 24),
  anchorSlot("Node_2").at(354, 24));

// At the start only the single badge "cur_level_image" is seen, as the strip of badges is hidden.
// The strip covers heights 375.8 to 425.8 and the plate of the single badge 412 to 452, so the two
// overlap a little when both are shown. "Image_1" is also the name of the window's title picture,
// so search for this one from "Panel_hero".
constexpr auto unlockPane = panel("Panel_hero").size(520, 500).at(69.88, 52.9792).touch().holds(
  image("Image_hero_bg", "dujie/left_bg.png"_frame).size(532, 507).at(266, 250),
  panel("Panel_hero_model").size(481, 375).at(249.6, 0).anchor(0.5, 0).followX().touch().holds(
    unlockIcon,
    skillArc,
    unlockDescription),
  pageArrow("Button_leght").at(45, 330).flipX(),
  pageArrow("Button_right").at(458.6026, 330),
  image("Image_1", "dujie/curr_bg.png"_frame).size(191, 40).at(258, 432).holds(
    badge("cur_level_image", secondBadge).at(95.5, 20).followXY()),
  badgeStrip);

// ---- The right pane while a tribulation lies ahead: the present one on the left, the next on the right

constexpr auto levels = panel("Panel_xiuwei").size(465, 116).at(0, 367.0159).touch().holds(
  image("Image_3", "dujie/arrow.png"_frame).size(160, 267).at(184, -33),
  image("Image_head_combg", "dujie/level_bg1.png"_frame).size(129, 70).at(106.15, 51),
  image("Image_head_combg_0", "dujie/level_bg2.png"_frame).size(175, 83).at(335, 49).scale(0.97),
  badge("Image_head_1", firstBadge).at(112, 56).scale(1.05),
  badge("Image_head_2", secondBadge).at(343, 56).scale(1.05),
  label("Text_1", "一劫", 20, colour::slateText).at(54, 54),
  label("Text_2", "二劫", 20, colour::slateText).at(283, 54));

// An attribute row is its first dot; the rest of the row are the dot's children, far to its right.
constexpr auto dot(Name name) { return image(name, "dujie/dot.png"_frame).size(7, 9); }
// Children are placed from the corner of the 7 by 9 dot, so their y of 4.5 is half its height and
// keeps the whole row on one line. Moving or hiding the dot moves or hides the row.
constexpr auto attributeRow(Name name) { return dot(name).anchor(0, 0.5); }
// The name is passed in because these dots have no row number: they are "Image_8", "Image_8_0" and
// "Image_8_0_0".
constexpr auto secondDot(Name name) { return dot(name).at(240, 4.5).followY(); }

// Row 1 gives "Text_attr_1" and "Text_attr_data_1". The name starts at 22, while the value is
// centred on 100.5 and grows both ways.
constexpr auto valueNow(int row) {
  return siblings(
    lineText(numbered("Text_attr_", row), "--").at(22, 4.5).followY(),
    label(numbered("Text_attr_data_", row), "--", 18, colour::valueBlue).at(100.5, 4.5).followY());
}

// Repeats the present pair to the right of the second dot, with nearly the same step from name to
// value: 333 - 255 = 78, against 78.5. The value is green here and blue there.
constexpr auto valueNext(int row) {
  return siblings(
    lineText(numbered("Text_next_", row), "--").at(255, 4.5).followY(),
    label(numbered("Text_next_data_", row), "--", 18, colour::gradeGreen).at(333, 4.5).followY());
}

// The two fighting-power plates are centred at height 134 in a panel only 130 high, so they stand
// out above it and clipping would cut them. "fightvalue1" stands over the present values and
// "fightvalue2" over the next ones.
constexpr auto gains = panel("Panel_attr_data").size(400, 130).at(4.1519, 219.6366).touch().holds(
  attributeRow("Image_attr_1").at(44, 94.2601).holds(valueNow(1), secondDot("Image_8"), valueNext(1)),
  attributeRow("Image_attr_2").at(44, 72.11).holds(valueNow(2), valueNext(2), secondDot("Image_8_0")),
  attributeRow("Image_attr_3").at(44, 47.24).holds(valueNow(3), valueNext(3), secondDot("Image_8_0_0")),
  image("Image_zhanli1", powerBackdrop).size(267, 34).at(103, 134).scale(0.8).holds(
    image("Image_2", powerWord).size(71, 45).at(65, 17).scale(0.8).followY(),
    digitLabel("fightvalue1", "20000", picture::powerDigits, 16, 25).at(160, 17).followY()),
  image("Image_zhanli2", powerBackdrop).size(267, 34).at(340, 134).scale(0.8).holds(
    image("Image_2_0", powerWord).size(71, 45).at(60, 17).scale(0.8).followY(),
    digitLabel("fightvalue2", "20000", picture::powerDigits, 16, 25).at(155, 17).followY()));

// One line: "tribulation progress (5/6)".
constexpr auto progress = panel("Panel_head").size(240, 40).at(219.49, 227).anchor(0.5, 0.5).followX().touch().holds(
  image("Image_125", "common_2/common_namebg.png"_frame).size(181, 28).at(120, 20).followXY(),
  label("Text_fight_0", "渡劫进度（", 18, colour::slateText).at(95, 19.2).followY(),
  lineText("text_jieduan", "5", colour::valueBlue).at(141, 19.2).followY(),
  lineText("txt_jieduan_max", "/6）").at(158, 19.2).followY());

// "The five elements gathered, the tribulation crossed against heaven, immortality achieved"
constexpr auto motto = label("Text_jindu_des_0", "五行齐聚，逆天渡劫，成就不朽", 18, colour::slateText)
  .at(228.83, 195).followX().alignCentre();

// Both goals get the same place and size, so only one may be visible at a time. Their buttons have
// a negative y and hang below the box: one at -33 lies at 58 - 33 = 25 in the pane. Clipping the
// box would cut them off.
constexpr auto goalBox(Name name) {
  return panel(name).size(455, 123).at(3, 58).touch().background(picture::innerBackdrop).nineSlice(16, 14, 18, 16);
}

// Has no text of its own; the logic puts it in. The panel is placed by its lower left corner,
// hence y 58 beside a caption centred on 69.
constexpr auto richTextHolder(Name name) { return panel(name).size(330, 30).touch().fillOpacity(48); }

// Callers add the place and the title. Caption colours go with the face: navy on the cancel
// picture, plum on the confirm picture.
constexpr auto actionButton(Name name, Picture face) {
  return button(name, face).size(98, 48).nineSlice(15, 11, 67, 25);
}

// Phases 1 to 5, one for each virtue.
constexpr auto cultivationGoal = goalBox("Panel_task").holds(
  lineText("Text_jindu_des", "金德修行：").at(16.0465, 100),  // "metal virtue cultivation"
  lineText("Text_task_target", "--", colour::deepValueBlue).at(109, 100),
  lineText("Text_xiuxing_mubiao", "修行目标：").at(16.05, 69),  // "cultivation goal"
  richTextHolder("Panel_richtext").at(110, 58),
  lineText("xiuxing_shuoming", "任务说明：").at(16.05, 37),  // "task description"
  panel("task_des_panel").size(330, 40).at(110, 55).anchor(0, 1).touch(),
  actionButton("Button_goto", picture::cancelButton).at(307.96, -33).title("立即前往", 18, colour::navyCaption),
  actionButton("Button_yijian", picture::confirmButton)
    .at(115.479, -35).followX().title("一键完成", 18, colour::plumCaption).holds(  // "complete at once"
    label("Text_vip_limit", "(vipx可一键完成)", 16, colour::slateText).at(47.4099, -12.26)));

// Phase 6, the tribulation dungeon. "tongguang_bg" is the stamp for having cleared it.
constexpr auto dungeonGoal = goalBox("Panel_task_max").hidden().holds(
  actionButton("goto_dujie", picture::confirmButton)
    .at(213.85, -38).followX().title("渡劫成功", 18, colour::plumCaption),  // "tribulation succeeded"
  lineText("max_Text_jindu_des", "已完成全部五德修炼，是时候渡劫升华！！").at(16.0465, 92),
  lineText("max_Text_xiuxing_mubiao", "渡劫挑战：通过渡劫副本").at(16.05, 59),
  richTextHolder("max_Panel_richtext").at(110, 47),
  lineText("max_tuijian_zhanli", "推荐战力：").at(16.05, 25),  // "recommended fighting power"
  panel("max_task_des_panel").size(330, 30).at(110, 11).touch(),
  image("tongguang_bg", "dujie/tongguang.png"_frame).size(52, 52).at(354.9, 44).followX().hidden());

// Starts hidden while "Panel_attr_max" starts visible in almost the same place, so the logic has
// to switch both. Within this pane, going from phase 5 to 6 swaps only the two goal boxes; the
// levels, gains, progress and motto are shared.
constexpr auto phasePane = panel("Panel_attr").size(467, 480).at(582.89, 76.0865).hidden().touch().holds(
  levels,
  gains,
  progress,
  motto,
  cultivationGoal,
  dungeonGoal);

// ---- The right pane once the last tribulation is passed

constexpr auto levelReached = panel("Panel_xiuwei").size(466, 116).at(-8.63, 371.3625).touch().holds(
  image("Image_head_combg2", "dujie/sucess_bg.png"_frame).size(285, 259).at(233, -3).followX(),
  image("Image_5", "dujie/level_bg2.png"_frame).size(157, 70).at(223.68, 17).followX(),
  badge("Image_head_max", firstBadge).at(231.34, 23).scale(1.05).nineSlice(17, 9, 20, 11),
  label("max_dujie_level", "一劫", 20, colour::slateText).at(233, -42).followX(),
  image("Image_zhanli_max", powerBackdrop).size(267, 34).at(233, -83).scale(0.7).followX().holds(
    image("Image_6", powerWord).size(71, 45).at(35, 17).followY(),
    digitLabel("fightvalue_max", "7654321", picture::powerDigits, 16, 25).at(150, 17).followY()));

// The name runs right from 50 and the value ends at 178, growing left, so the two share 128 units.
// "Image_attr_1" is a bar here but a dot in the other pane.
constexpr auto attributeBar(int row, Picture bar) {
  return image(numbered("Image_attr_", row), bar).size(260, 29).followX().holds(
    label(numbered("Text_max_", row), "--", 20, colour::charcoalText).at(50, 14.5).anchor(0, 0.5).followY(),
    label(numbered("Text_max_data_", row), "--", 20, colour::deepValueBlue).at(178, 14.5).anchor(1, 0.5).followY());
}

constexpr auto finalAttributes = panel("Panel_attr_data").size(400, 130).at(19, 147.19).touch().holds(
  attributeBar(1, picture::blueBar).at(212, 105.3489),
  attributeBar(2, yellowBar).at(212, 69.6214),
  attributeBar(3, picture::blueBar).at(212, 35.684));

// One line: "privileges gained: unlocks --".
constexpr auto privilege = panel("Panel_head").size(260, 29).at(97.4, 132).hidden().touch()
  .background(yellowBar).nineSlice(62, 9, 65, 11).holds(
  label("Text_fight_0", "获得特权", 18, colour::ochreText).at(59.8, 13).followX(),
  lineText("Text_jingjie_0", "解锁", colour::valueBlue).at(103.87, 13),
  lineText("Text_jingjie_max_tequan", "--", colour::valueBlue).at(147.07, 13));

// The success picture is 137 high and centred at 68 in a panel of 73, so it rises about 63 above
// the panel and reaches the foot of the lowest attribute bar. The privilege line stays hidden
// until the logic shows it.
constexpr auto topLevelPane = panel("Panel_attr_max").size(467, 480).at(582.8, 57.0751).touch().holds(
  levelReached,
  finalAttributes,
  privilege,
  panel("Panel_task").size(400, 73).at(21.8007, 39.17).touch().holds(
    image("Image_success", "dujie/sucess_state.png"_frame).size(223, 137).at(208, 68).followX()));

// ---- The window

constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("Panel_1").size(1136, 640).touch().holds(
    image("Image_BG", picture::windowFrame)
      .size(1136, 640).at(568, 319.2828).followX().nineSlice(277, 63, 641, 514).holds(
      image("Image_1", "winName/win_dujie.png"_frame).size(136, 40).at(193.4749, 578.4923)),
    unlockPane,
    image("Image_frame", "minghunfuben/bg2.png"_frame).size(517, 507).at(814.06, 305.04),
    phasePane,
    topLevelPane,
    button("button_Close", picture::closeButton)
      .size(72, 69).at(1026.862, 606.3333).anchor(0, 1).pinLeft().nineSlice(15, 11, 42, 47).gameFont()));

// A constexpr variable at namespace level is otherwise private to its source file; extern lets
// other code link to it. Everything in the tree must therefore stay a constant expression.
extern constexpr Layout Result{tree};

}  // namespace lyo::dujie::DuJieWin
