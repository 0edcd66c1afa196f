// The divine beast window. The logic lists the beasts in "tabList", shows the chosen one with its skill and pills in
// "mid_panel" and its figures in "infoBg", and picks between "active_btn", "cost_panel" and "tupo_panel".
#include "layout_model/describe.h"

namespace lyo::beast::BeastWin {

// The caller adds the position and, where it isn't numbered by the parent, the tag. The caption
// size is a parameter because "active_btn" uses 22 and the two cost buttons use 20.
constexpr auto actionButton(Name name, std::string_view caption, int fontSize) {
  return button(name, picture::smallYellowButton)
    .size(94, 47).anchor(0.5093, 0.5012).nineSlice(15, 11, 67, 25).title(caption, fontSize, colour::plumCaption);
}

// ---- The info column: fighting power and attributes

constexpr auto fightingPower = image("Image_4", "common_2/fightbg.png"_frame).tag(1845)
  .size(267, 34).at(135, 440).followX().holds(
  image("Image_3", "common_2/fight.png"_frame).tag(97).size(71, 45).at(45.5822, 20.9269).nineSlice(23, 14, 25, 17),
  digitLabel("fightAtlas", "999999", picture::powerDigits, 16, 25).tag(1847).at(104.4308, 15.7474).anchor(0, 0.5));

// The anchor is the middle of the left edge. At 240 wide, a row fits the 250 of "ListView_attr".
constexpr auto attributeRow(Name name, Picture bar) { return image(name, bar).size(240, 29).anchor(0, 0.5); }

constexpr auto attributeName(std::string_view text, double x) {
  return label("text_type", text, 18, colour::slateText).size(43, 21).at(x, 14.5).anchor(0, 0.5).followY();
}

// Anchored on its right edge at 145, so a longer number grows left towards the name and keeps
// clear of the arrow at 158. The sample, 69 wide, starts at 76, and the attack row's name ends
// near 69, which leaves about 7 to spare.
constexpr auto attributeValue(std::string_view sample) {
  return label("text_value", sample, 20, colour::valueBlue).size(69, 23).at(145, 13).anchor(1, 0.5);
}

// Shared by both rows without a tag; each row puts its own on its copy, 368 and 369. The arrow
// covers 158 to 173, between the value and the gain.
constexpr auto gainArrow = image("image_arrow", picture::blueArrow).size(15, 23).at(158, 15).anchor(0, 0.5);

constexpr auto gain(std::string_view sample) {
  return digitLabel("next_value", sample, picture::gainDigits, 16, 25).at(205, 13).scale(0.7);
}

// An attack row and a health row that fit "ListView_attr", parked right of the canvas.
constexpr auto rowTemplates = siblings(
  attributeRow("typeImage_blue", picture::blueBar).tag(1850).at(767.1702, 38.8527).holds(
    attributeName("攻击:", 25.8091).tag(1854),
    attributeValue("999999").tag(1857),
    gainArrow.tag(368),
    gain("12345").tag(367)),
  attributeRow("typeImage_yollow", "common_2/bg_item_txt2.png"_frame).tag(1851).at(768.1703, 6.6188).holds(
    attributeName("生命:", 24.8091).tag(1855),
    attributeValue("200000").tag(1858),
    gain("99999").tag(370),
    gainArrow.tag(369)));

// The panel's left edge is at 135 - 130 = 5 in "infoBg", which itself starts at 789, so a template
// at x 767 lands near 1561, beyond the 1136 canvas. The list is 110 high: three rows of 29 with
// two gaps of 4 take 95, and a fourth would need 128.
constexpr auto attributes = panel("Panel_14").tag(1848)
  .size(260, 172).at(135, 232).anchor(0.5, 0).followX().touch().nineSlice(-44, -25, 88, 50).holds(
  image("Image_38", picture::namePlate).tag(1849).size(162, 28).at(132.6, 161.29).followX().nineSlice(42, 7, 78, 14),
  rowTemplates,
  label("attr_title", "永久属性加成", 18).tag(1866).size(111, 21).at(132.6, 159.83).followX(),  // "permanent bonus"
  verticalList("ListView_attr").tag(575)
    .size(250, 110).at(132.6, 30).anchor(0.5, 0).followX().gravity(Gravity::centreX).itemMargin(4));

// ---- The info column: upgrade and breakthrough

constexpr auto star(int number) {
  // Numbers start at 1 and the stars stand 25 apart: star 1 at x 70, star 4 at 145, star 7 at 220.
  // The lit star is a child centred on the grey one and starts shown, so hiding it leaves the grey
  // star in view.
  return image(numbered("Image_star_", number), "common_2/starsGrey2.png"_frame)
    .size(18, 18).at(70 + 25 * (number - 1), 20).holds(
    image("Image_lightStar", "common_2/stars2.png"_frame).size(18, 18).at(9, 9).followXY());
}

// The leftmost star comes last, so the slot "Image_lightStar" holds its lit star.
constexpr auto stars = panel("Panel_star").size(275, 40).at(127.4, 192).anchor(0.5, 0).followX().touch().holds(
  star(2), star(3), star(4), star(5), star(6), star(7).tagsFrom(291), star(1).tagsFrom(293)).tagsFrom(345);

// The caption hangs outside the bar at x -27.2, which is why the bar stands right of the panel's
// middle. The fill is 174 by 13 in a frame of 180 by 20, leaving a rim of about 3. The samples, 49
// percent and 1/10, don't agree, so bar and text have to be set together.
constexpr auto cultivationBar = image("image_barbg", "common_2/bd_loading_01.png"_frame).tag(225)
  .size(180, 20).at(153.4, 182).followX().nineSlice(14, 6, 15, 9).holds(
  progressBar("active_loadingbar", "common_2/loading_01.png"_frame).tag(226)
    .size(174, 13).at(90, 10).followX().percent(49),
  label("txt_active_rate", "1/10", 18, colour::slateTextTwin).tag(227).size(40, 21).at(91.8, 8.4).followXY(),
  label("txt_des000", "修炼值", 16, {63, 91, 131}).tag(290).size(51, 18).at(-27.2, 10).followY());

// Both cost panels take the same place and start hidden, so showing one calls for hiding the
// other. Their top at 170 stays just under the cultivation bar, whose lower edge is at 172; a
// taller panel would run into it.
constexpr auto costPanel(Name name) {
  return panel(name).size(260, 170).at(137.8, 0).anchor(0.5, 0).followX().hidden().touch();
}

// Gives five siblings without a parent. Their order matters to callers that list tags: caption,
// holder, item name, owned, needed. In "cost_panel" that makes the item name 1238 and the owned
// count 1236. The names are parameters so that the two cost panels don't share them.
constexpr auto itemCost(Name caption, Name holder, Name itemName, Name owned, Name needed) {
  return siblings(
    label(caption, "消耗", 18, colour::slateTextTwin).size(39, 21).at(50, 130),
    panel(holder).size(60, 60).at(110, 130).anchor(0.5, 0.5).touch(),
    label(itemName, "进阶丹", 18, colour::slateTextTwin).size(57, 21).at(190, 140),
    label(owned, "1", 18, colour::valueBlue).size(10, 21).at(188, 110.0003),
    label(needed, "/4", 18, colour::valueBlue).size(20, 21).at(189, 110).anchor(0, 0.5).hidden());
}

// Ticked while the mark is shown.
constexpr auto autoBuy(Name box, Name mark) {
  // The mark follows the box so that it is drawn over it, at nearly the same centre. It isn't
  // hidden here, so the layout starts out ticked. The two captions have the same names in both
  // cost panels and can be told apart by their parent.
  return siblings(
    image(box, picture::largeCheckBox).size(37, 37).at(55.63, 80.14),
    image(mark, picture::tick).size(45, 35).at(55.17, 80.12),
    label("Text_11_0", "自动购买", 17, colour::slateText).size(71, 20).at(117.51, 78.72),
    label("Text_11_0_2", "(消耗元宝)", 16, colour::slateText).size(74, 18).at(193.72, 81.4208));  // "spends ingots"
}

// The closing note at y 3 takes the space up to 12, so the button stands at y 40, with its lower
// edge near 16. The tags are listed by hand because they don't follow the order of the nodes.
constexpr auto upgradeCost = costPanel("cost_panel").tag(1786).holds(
  itemCost("Text_propDec", "goods_panel", "goods_name", "Text_myNum", "Text_needNum")
    .tags(1234, 1235, 1238, 1236, 1237),
  autoBuy("select_buy_bg", "autoBuy").tags(2200, 2199, 2198, 2197),
  actionButton("upstage_btn", "一键升级", 20).tag(1239).at(130, 40).followX(),
  label("Text_11_0_0", "(修炼值填满自动停止)", 16, colour::slateText).tag(2201)  // "stops when the bar is full"
    .size(154, 18).at(132.6, 3).followX());

// The running tags begin at 2202, one past the highest in "cost_panel". Panel, five cost nodes,
// four auto-buy nodes and button use 2202 to 2212; more than one further node would reach 2214,
// the tag of "active_btn".
constexpr auto breakthroughCost = costPanel("tupo_panel").holds(
  itemCost("Text_propDec2", "goods_panel_2", "goods_name_2", "Text_myNum_2", "Text_needNum_2"),
  autoBuy("select_buy_bg2", "autoBuy2"),
  actionButton("tupo_btn", "突破", 20).at(130, 30).followX()).tagsFrom(2202);

// "upstage_des" lies over the title at almost the same height and starts hidden, so showing it
// calls for hiding the title. With both cost panels hidden as well, the layout starts with title,
// stars and bar.
constexpr auto upgrade = panel("upStage_panel").tag(1228)
  .size(260, 242).at(135, 0).anchor(0.5, 0).followX().touch().holds(
  image("Image_BgName2", picture::namePlate).tag(1229).size(162, 28).at(132.6, 245).followX(),
  label("txt_upstage", "神兽升级", 18, {255, 255, 240}).tag(1230).size(75, 21).at(132.6, 243).followX(),
  label("upstage_des", "升级描述升级描述升级描述升级描述升级描述", 18, colour::slateTextTwin).tag(1785)
    .area(230, 40).at(132.6, 241.66).followX().hidden().alignCentre(),
  stars, cultivationBar, upgradeCost, breakthroughCost);

// "active_btn" is a sibling of "infoBg", not a child, so hiding the panel doesn't hide it. It
// stands at (933, 130), on the ground of the cost panels, which reach from y 65 to 235 on the
// window. It starts shown and they start hidden; the logic has to keep them exclusive.
constexpr auto infoColumn = siblings(
  image("infoBg_image", picture::columnBackdrop).tag(1844)
    .size(275, 490).at(790, 62).anchor(0, 0).nineSlice(15, 15, 284, 451),
  image("Image_5", "xianqi/split.png"_frame).tag(157).size(24, 498).at(804, 310),
  panel("infoBg").tag(1289).size(270, 490).at(789, 65).touch().holds(fightingPower, attributes, upgrade),
  actionButton("active_btn", "激活", 22).tag(2214).at(933, 130));

// ---- The beast on display

constexpr auto levelPlate = image("level_bg", "common_2/title_02.png"_frame).tag(1292).size(145, 44).at(301, 475).holds(
  image("Image_6", "common_2/commonBg_03.png"_frame).tag(165).size(45, 45).at(11, 22).followY(),
  label("txt_uplevel", "1", 18).tag(1293).size(10, 21).at(10.15, 20.68).followXY(),
  label("beast_name", "白虎神兽", 20, {61, 82, 114}).tag(1294).size(83, 23).at(75.4, 22).followXY().alignCentre());

// The line break in the caption stacks its two characters, "skill" or "pills", on the narrow tab.
// The label is 42 high for the two lines.
constexpr auto captionTab(Name name, Picture look, std::string_view caption) {
  return image(name, look).size(42, 104).nineSlice(8, 66, 37, 31).holds(
    label("Text_65", caption, 18, colour::slateText).size(21, 42).at(21, 37).followX().alignCentre());
}

// The parts for a locked and for a learnt skill all start shown.
constexpr auto skillSlot = panel("skill_1").size(98, 110).at(150, 55).anchor(0.5, 0.5).scale(0.7).touch().holds(
  button("btn_skill", "common_2/mingxing_bg.png"_frame).size(98, 111).at(49, 66).followXY().nineSlice(15, 11, 68, 89),
  image("image_skill", "vorpa_res/icon/skill/351.png"_file)
    .size(110, 110).at(49, 66).followXY().nineSlice(31, 31, 48, 48),
  image("image_gray", "upstep/skill_bg.png"_frame).size(85, 95).at(49, 66).followXY(),
  label("skill_name", "剑心通明", 24, colour::slateText).size(98, 28).at(49, 5).followX(),
  image("Image_buff", "upstep/black.png"_frame).size(87, 32).at(49, 34).followX(),
  label("skill_level", "2级", 23).size(39, 26).at(49, 36).followX(),
  image("image_lock", "common_2/lock.png"_frame).size(29, 17).at(49, 90).followX().nineSlice(9, 5, 11, 7),
  label("open_level", "3级解锁", 23).size(85, 26).at(49, 63).followX())
  .tags(983, 986, 984, 985, 987, 988, 989, 990, 991);

// The slot's scale also applies to its children: the 50 by 44 sprite is drawn at 1.3 times 0.9,
// about 58 by 51, in a slot of about 76. Callers add the stage note as further children.
constexpr auto pillSlot(Name name, Name pill) {
  return image(name, "up_step/skill_bg.png"_frame).size(84, 84).scale(0.9).holds(
    sprite(pill, picture::innerBackdrop).size(50, 44).at(42, 42).scale(1.3).followXY());
}

// The x of 42 is half a pill slot's 84, so the note fits that parent. Just the text has a name of
// its own; the plate is "Image_nameBg" in both slots and has to be reached through its slot.
constexpr auto opensAtStage(Name name, double plateY, double textY) {
  return siblings(
    image("Image_nameBg", "maid/nameBg.png"_frame).size(100, 26).at(42, plateY).followX(),
    label(name, "3阶开启", 20).size(74, 25).at(42, textY).followX().outline(colour::black));
}

// The pills are the spirit pill ("lingdan") and the immortal pill ("xiandan").
constexpr auto skillAndPills = panel("panel_skill").tag(1834).size(530, 115).at(20, 22).touch().holds(
  image("Image_1", "common_2/common03.png"_frame).tag(1836)
    .size(530, 125).at(0, 57.5).anchor(0, 0.5).followXY().nineSlice(90, 15, 387, 90),
  captionTab("Image_70", "common_2/common02.png"_frame, "技\n能").at(72, 58).tagsFrom(1837),
  skillSlot,
  captionTab("Image_70_0", "common_2/common01.png"_frame, "丹\n药").at(279, 58).tagsFrom(1290),
  pillSlot("lingdan", "lingSprite").at(350, 57).holds(opensAtStage("lingdanOpen", 12.34, 10.15)).tagsFrom(1781),
  pillSlot("xiandan", "xianSprite").at(455, 57).holds(opensAtStage("xiandanOpen", 12.35, 10.27)).tagsFrom(1777));

// The still picture and the model's panel share x 289.1, so changing between them doesn't shift
// the beast sideways. The effect panel follows the model so that effects are drawn in front of it.
constexpr auto display = panel("mid_panel").tag(1833).size(590, 522).at(209, 41.5577).holds(
  image("avatarBg", "async_ui/beast/bg.png"_file).tag(366).size(614, 470).at(309, 35).anchor(0.5, 0),
  levelPlate,
  image("unactive_image", "async_ui/beast/beast_1.png"_file).tag(98).size(600, 400).at(289.1, 287.1).followXY(),
  panel("mod_panel").tag(1212).size(200, 200).at(289.1, 261).anchor(0.5, 0.5).followXY().touch(),
  panel("effect_panel").tag(297).size(200, 200).at(295, 292.32).anchor(0.5, 0.5).followXY().touch(),
  skillAndPills);

// ---- The window

constexpr auto beastColumn = panel("left_panel").tag(1903)
  .size(105, 490).at(188, 301.62).anchor(1, 0.5).touch().fill(colour::editorBlue, 92).holds(
  image("Image_10", picture::innerBackdrop).tag(1904)
    .size(105, 490).at(0, -0.0001).anchor(0, 0).nineSlice(15, 15, 20, 14),
  verticalList("tabList").tag(1905).size(105, 480).at(0, 245).anchor(0, 0.5).followY().gravity(Gravity::centreX));

// This window has no side tabs, so the column behind them starts hidden; the divine arms window
// shows the same picture.
constexpr auto frame = image("Image_bg", picture::windowFrame).tag(1831).size(1136, 640).at(568, 320).followXY().holds(
  image("Image_136", picture::tabColumn).tag(1832).size(188, 517).at(975.3415, 306.0005).hidden());

constexpr auto titleAndButtons = siblings(
  button("closeBtn", picture::closeButton).tag(1909)
    .size(72, 69).at(1039.397, 583.2413).anchor(0, 0.5).nineSlice(15, 11, 42, 47).gameFont(),
  image("Image_2", "winName/shegnshou.png"_frame).tag(1218).size(136, 40).at(200.85, 579.74),
  button("btn_question", picture::helpButton).tag(440).size(45, 45).at(56, 61).nineSlice(15, 11, 15, 23));

// In a slotted tree a repeated name leaves its slot with the last node that bears it: "text_value"
// ends up with the health row's label, not the attack row's. Reordering children can therefore
// change what a slot holds, besides what is drawn on top.
constexpr auto tree = sizedRoot(1136, 640).slotted().holds(
  panel("main_panel").tag(1830).size(1136, 640).touch().nineSlice(-218, -211, 495, 422).holds(
    frame, infoColumn, display, beastColumn, titleAndButtons));

// Each layout is called Result, so the namespace is what keeps these external symbols from
// clashing when the program is linked.
extern constexpr Layout Result{tree};

}  // namespace lyo::beast::BeastWin
