// The weekly cross-server arena: a page for a 1060 x 516 host, and overlays for the ranking, for claiming a win chest
// and for matching. All three start shown, and the logic hides those it does not need. "ListView_rank" takes a
// crossServerNode per ranked player.
#include "layout_model/describe.h"

namespace lyo::crossServerCcj::newCrossServerCCJ {

// Composes a page and its overlays as one compile-time tree, from factories that fix a look and
// leave position and tag to the caller. The page is made of three blocks side by side: the
// player's tier and the rules, the player, and the win chests with the matching button. The
// overlays are not inside the page but beside it in the tree, after it, so each can be shown or
// hidden apart from it. Groups made with siblings() take the coordinates of the panel that
// receives them.
constexpr auto slateLabel(Name name, std::string_view text, int fontSize) {
  return label(name, text, fontSize, colour::slateText);
}

// Opacity 175 of 255 is about 69 percent. Borders of 5 round a middle of 60 give the full 70, so
// the icon is not stretched.
constexpr auto tierIcon(Name name) {
  return image(name, "vorpa_res/icon/duanwei/duanwei_1.png"_file).size(70, 70).opacity(175).nineSlice(5, 5, 60, 60);
}

// Anchored at the left, so that a longer name grows away from the icon before it. In the tier rows
// it starts 31.5 to the right of the icon's middle.
constexpr auto tierName(Name name) { return slateLabel(name, "钻石五阶", 18).anchor(0, 0.5); }

// The slice is the size less borders of 15 at the sides and 11 at top and bottom: 70 - 30 = 40 and
// 70 - 22 = 48. The button factories below use the same borders.
constexpr auto iconButton(Name name, Picture icon) { return button(name, icon).size(70, 70).nineSlice(15, 11, 40, 48); }

constexpr auto matchingButton(Name name, std::string_view caption, int fontSize) {
  return button(name, "common_2/btn_pipei.png"_frame)
    .size(129, 54).nineSlice(15, 11, 99, 32).title(caption, fontSize, colour::ochreText);
}

// Track and fill are two progress bars laid one over the other, both anchored at the left, and it
// is the fill that gets a percentage.
constexpr auto barTrack(Name name) { return progressBar(name, "common_2/bd_loading_01.png"_frame).anchor(0, 0.5); }

constexpr auto barFill(Name name) { return progressBar(name, "common_2/loading_01.png"_frame).anchor(0, 0.5); }

// ---- The page

constexpr auto tierDetails = siblings(
  iconButton("Button_check", "vorpa_res/icon/duanwei/duanwei_btn.png"_file).at(245.4, -40.7),
  label("Text_20_2_0", "段位详情", 20, colour::offWhiteText)
    .size(84, 25).at(244.2, -75.1).anchor(0.5003, 0.3028).outline(colour::black));

// Borders of 25 round a middle of 219 x 15 make up the full 269 x 65.
constexpr auto tierBackdrop(Name name) {
  return image(name, "common_2/bg_beiban.png"_frame).size(269, 65).opacity(175).nineSlice(25, 25, 219, 15);
}

// Yesterday's tier is the upper row and the current tier the lower one, whatever the names say.
constexpr auto tierRows = siblings(
  tierBackdrop("Image_24_0").at(158.2, 296.3),
  tierBackdrop("Image_reward_1").at(158, 371.7),
  tierName("Text_reward_duanwei").at(177.7, 296.3),
  tierIcon("Image_reward_icon").at(146.2, 296.3),
  tierIcon("Image_24_1").at(146.2, 371.7),
  slateLabel("Text_18_0", "目前段位:", 18).at(71.8, 296.3),
  tierName("Text_old_duanwei").at(177.7, 371.7),
  slateLabel("Text_18", "昨日段位:", 18).at(71.8, 371.7));

// The literals join into a single string. Lines are broken by hand to suit the column, and the two
// leading spaces set a continued line in under its number, so a changed rule has to be wrapped
// again. The rules say: matching needs the event's opening hours; the first 100 matches of a week
// give honour and the first 200 tier points; weekly rewards go out on Saturday at 0:00 by Friday's
// last tier; points drop each Saturday. The label hangs from its top edge, so more lines run
// downwards.
constexpr std::string_view ruleText =
  "1.每日活动将开启期间，需要在无双\n"
  "  城才可进行匹配；\n"
  "2.每周前100场可获得荣誉，前200场\n"
  "  可获得段位积分；\n"
  "3.每周六0点根据本周五最后段位等\n"
  "  级发放周奖励；\n"
  "4.每周六当前段位积分会相应下降。";

// From the bottom up: the battlefield's rules, the opening time and the level needed.
constexpr auto rules = siblings(
  slateLabel("Text_des1", ruleText, 16).at(34.6, 131.2).anchor(0, 1),
  slateLabel("Text_20_0_1_0_1_1_0", "战场规则：", 16).at(68.3, 147.5),
  slateLabel("Text_time_des", "21:00-21:20（周六除外）", 16).at(110.8, 175.5).anchor(0, 0.5),
  slateLabel("Text_20_0_1_0_1_1", "开启时间：", 16).at(68.3, 175.5),
  slateLabel("Text_level_des", "50级", 16).at(110.8, 202.1).anchor(0, 0.5),
  slateLabel("Text_20_0_1_0_1", "等级需求：", 16).at(68.3, 202.1));

// Hung by its top left corner at y 414, the panel covers y 94 to 414 of the page, but its contents
// go beyond it both ways. "Button_check" at y -40.7 lands at about 53.3 on the page, and the upper
// tier row at 371.7 is above the panel's height of 320. Clipping this panel would cut them off.
constexpr auto tierBlock = panel("Panel_15").size(360, 320).at(-12, 414).anchor(0, 1).holds(
  tierDetails,
  tierRows,
  rules,
  barTrack("Slider_1").size(260, 25).at(30, 240),
  barFill("Slider_duanwwe").size(256, 18).at(33, 240).percent(46));

// Half of the width of 350 is 175, and followX() keeps the controls placed there in the middle if
// the width changes. "panel_duan_wei" starts 15.2 below the block's lower edge, so this panel must
// not clip either.
constexpr auto playerBlock = panel("Panel_14").size(350, 491).at(360.2, 24.7).touch().holds(
  image("Image_7", "common_2/crossnamebg.png"_frame).size(303, 19).at(175, 78.7).followX().nineSlice(42, 6, 219, 7),
  slateLabel("Text_playerName", "玩家名字", 18).at(175, 78.7).followX(),
  panel("panel_duan_wei").size(232, 60).at(36.3, -15.2).touch().holds(
    tierIcon("img_duan_wei").at(94.54, 36.6).followX(),
    tierName("text_duan_wei").at(132.7736, 35.6).followX()),
  image("img_player_title", "rank/allServerFirst.png"_frame).size(167, 74).at(175, 448.4).followX());

// The colour goes with the chest's place in the row: white for 1 and 2, yellow for 3 and 4, red
// for 5.
constexpr Picture whiteChest = "common_2/box_white.png"_frame;
constexpr Picture yellowChest = "common_2/box_yellow.png"_frame;
constexpr Picture redChest = "common_2/box_red.png"_frame;

// The number becomes the end of the control's name and is the chest's place, not its wins: chests
// 1 to 5 stand for 1, 2, 3, 5 and 7 wins.
constexpr auto chest(int number, Picture look) {
  return button(numbered("Button_treasure", number), look).size(80, 80).nineSlice(15, 11, 50, 58);
}

// Takes the same number as the chest it belongs to, so 4 gives "treasureText_4" with the text for
// 5 wins.
constexpr auto winsNeeded(int number, std::string_view text) {
  return slateLabel(numbered("treasureText_", number), text, 16);
}

// Each fill spans the gap between two neighbouring chests.
constexpr auto lowerChests = siblings(
  barTrack("Slider_2").size(209, 21).at(77, 273).holds(
    barFill("Slider_shengli_2").size(100, 15).at(0, 10.5).followY().percent(38),
    barFill("Slider_shengli_3").size(100, 15).at(104.5, 10.5).followXY().percent(38)),
  chest(5, redChest).at(286.965, 283.3).followX(),
  winsNeeded(5, "胜7场").at(286.965, 231.1),
  chest(4, yellowChest).at(186.06, 283.3).followX(),
  winsNeeded(4, "胜5场").at(186.06, 231.1),
  chest(3, yellowChest).at(79.5, 283.3),
  winsNeeded(3, "胜3场").at(79.5, 231.1));

// The fill is a child of the track, so 10.5 is half of the track's height of 21. At 42 percent it
// covers about 50 of 120 units. The chests come after the bar and cover both of its ends.
constexpr auto upperChests = siblings(
  barTrack("Slider_2_0").size(120, 21).at(122, 372).holds(
    barFill("Slider_shengli_1").size(120, 15).at(0, 10.5).followXY().percent(42)),
  chest(2, whiteChest).at(250.11, 381.7).followX(),
  winsNeeded(2, "胜2场").at(250.11, 330.9),
  winsNeeded(1, "胜1场").at(111.3, 330.9),
  chest(1, whiteChest).at(111.3, 381.7));

// The matches played this week, and over them "resets every Saturday at 24:00".
constexpr auto weeklyCount = siblings(
  label("Text_havePkNumber", "3", 16, colour::headingGold).at(237.2, 32.8).anchor(0, 0.5),
  label("Text_20_0_1_0", "本周已参与次数：", 16).at(172.8, 33.4),
  label("Text_20_0_1", "重置", 16).at(198.4, 123.6).anchor(0, 0.5),
  label("Text_time", "24:00", 16, colour::headingGold).at(180.2, 122.6),
  label("Text_20_0", "每周六", 16).at(161.9, 123.2).anchor(1, 0.5));

// The two rows of chests have separate bars, and none joins chest 2 to chest 3. In the lower row
// the second fill starts at 104.5, the middle of the 209-wide track, so each fill has one half to
// itself.
constexpr auto winBlock = panel("Panel_14_0").size(350, 502).at(733, 0.5).holds(
  image("Image_44", "common_2/common2_title_bg.png"_frame).size(209, 28).at(184, 445).nineSlice(48, 9, 85, 10),
  slateLabel("beforeReward", "前71场胜利奖励", 20).at(182.7, 444.9),  // "rewards for wins in the first 71 matches"
  lowerChests,
  matchingButton("Button_pipei", "开始匹配", 20).at(175.7, 79.8),  // "start matching"
  weeklyCount,
  upperChests);

// The odd anchor of "Button_zhangong" brings it level with its neighbour: 0.3928 of 70 is 27.5, so
// from y 40.2 it reaches from 12.7 to 82.7, with its middle at 47.7, the y of "Button_rank".
constexpr auto page = panel("Panel_1").size(1060, 516).touch().fillOpacity(61).holds(
  tierBlock,
  playerBlock,
  iconButton("Button_zhangong", "jingjichang/shop.png"_frame)  // the merit shop
    .at(91.9, 40.2).anchor(1, 0.3928).titleStyle(20, colour::emptyCaptionGrey),
  iconButton("Button_rank", "main/rank.png"_frame).at(143.1, 47.7),
  winBlock).tagsFrom(1644);

// ---- The overlays

constexpr auto closeButton(Name name) {
  return button(name, picture::closeButton).size(72, 69).nineSlice(15, 11, 42, 47);
}

// The parts are siblings in the panel's coordinates, so moving the backdrop does not carry the
// flowers or the title strip along. The backdrop's top edge is at 233.9 + 202 = 435.9, and the
// strip, 40 high at 415.9, ends on the same line.
constexpr auto rankingFrame = siblings(
  image("Image_bg", picture::dialogBackdrop).tag(854)
    .size(640, 404).at(569.1, 233.9).followX().touch().nineSlice(163, 104, 70, 76),
  image("Image_sz2", picture::smallFlower).tag(872).size(57, 66).at(269, 58),
  image("Image_sz1", picture::bigFlower).tag(873).size(191, 112).at(322, 423),
  image("Image_1", picture::titleStrip).tag(856).size(165, 40).at(569.1, 415.9).followX());

// The position is the middle of a row 34 high, and x is counted from the row's left edge.
constexpr auto ownValue(Name name, std::string_view sample, double x) {
  return label(name, sample, 20, colour::darkBrownText).at(x, 17).followXY();
}

// The logic shows either "Text_no_rank" or the player's place, name and points.
constexpr auto ownRank = siblings(
  image("Image_89", "shenjiefenghuo/myRankBg.png"_frame).tag(860)
    .size(584, 34).at(568, 72.5).followX().nineSlice(32, 14, 33, 6),
  slateLabel("Text_no_rank", "未上榜", 20).tag(861).at(568, 71).followX(),
  panel("Panel_myRank").tag(862).size(584, 34).at(568, 54).anchor(0.5, 0).followX().hidden().touch().holds(
    ownValue("Text_my_rank", "1", 23.7).tag(863),
    ownValue("Text_my_name", "玩家名称", 197.5).tag(865),
    ownValue("Text_my_cengshu", "0", 548.8).tag(867)));

// The widths and positions fit together: the plates cover about 276 to 340, 342 to 606, 609 to 765
// and 767 to 861, with gaps of 2 or 3. Together they match the 584-wide row of the player's own
// rank, so widening one plate means moving the others.
constexpr auto headPlate(int column, double width, double x) {
  return image(numbered("Image_Tag_", column), "shenjiefenghuo/list_titlebg.png"_frame)
    .size(width, 34).at(x, 365).nineSlice(11, 14, 12, 6);
}

// Each caption stands at half of its plate's width. Tags 872 and 873 also belong to the flowers of
// the frame, which are children of the panel, while the captions are children of the plates.
constexpr auto columnHeads = siblings(
  headPlate(1, 64, 308).tag(868).holds(slateLabel("Text_rank", "排行", 18).tag(872).at(32, 17).followY()),
  headPlate(2, 264, 474).tag(869).holds(slateLabel("Text_name", "玩家名", 18).tag(873).at(132, 17).followXY()),
  headPlate(3, 156, 687).tag(870).holds(slateLabel("Text_duanwei", "段位", 18).tag(874).at(78, 17).followXY()),
  headPlate(4, 94, 814).tag(871).holds(slateLabel("Text_jifen", "积分", 18).tag(875).at(47, 17).followXY()));

// "Image_bg2" covers y 55 to 385. The list hangs from 295 inside it, so it runs from 350 down to
// 91, between the column heads above and the player's own row, which ends near 89.5. Changing the
// list's height or top upsets that fit.
constexpr auto ranking = panel("Panel_rank").tag(853).size(1136, 630).at(-49.1036, 0).touch().fillOpacity(61).holds(
  rankingFrame,
  image("Image_bg2", picture::innerBackdrop).tag(857)
    .size(594, 330).at(568, 220).followX().touch().nineSlice(15, 20, 20, 4).holds(
    verticalList("ListView_rank").tag(858)
      .size(588, 259).at(297, 294.9997).anchor(0.5, 1).followX().nineSlice(-42, -42, 84, 84)),
  label("Text_titile", "排行榜", 20).tag(859).at(569.1, 415.5).followX(),
  ownRank,
  columnHeads,
  closeButton("Button_55").tag(2099).at(883.9, 422.4));

// A fill opacity of 102 out of 255 darkens what lies beneath by 40 percent.
constexpr auto dimmer(Name name) { return panel(name).size(1136, 640).followSize().fill(colour::nearBlack, 102); }

// It serves all five chests: the logic writes the condition and lays the rewards on "Image_prompt_bg".
constexpr auto claimPrompt = dimmer("Panel_5").at(-40, -20).holds(
  image("Image_81", picture::dialogBackdrop)
    .size(510, 316).at(590.72, 364.8).followXY().nineSlice(149, 104, 98, 76).holds(
    image("Image_91", picture::bigFlower).tag(2097).size(191, 112).at(71, 303),
    image("Image_91_0", picture::smallFlower).tag(2098).size(57, 66).at(19, 27),
    image("Image_82", picture::titleStrip).size(165, 40).at(252.9, 295.5).scale(0.8975, 1).nineSlice(55, 19, 55, 2),
    label("Text_85_0", "跨服竞技场", 20).at(252.4, 296.7),
    image("Image_84", picture::sectionPlate).size(244, 36).at(163.2, 257.3).holds(
      label("Text_prompt_title", "胜利1场可领取", 20, colour::offWhiteText)  // "claim after 1 win"
        .size(131, 25).at(83.7, 16.2).outline(colour::darkGrey)),
    image("Image_prompt_bg", picture::innerBackdrop).size(420, 140).at(254.2, 164.2).nineSlice(16, 14, 18, 16),
    button("Button_prompt_lingqu", picture::confirmButton)
      .size(97, 47).at(256.9, 52.3).nineSlice(15, 11, 67, 25).title("领取", 20, colour::offWhiteText),
    closeButton("Button_close_win").at(482.2, 297.2))).tagsFrom(828);

// The negative position makes the dimmer start left of and below the page's corner and still reach
// past its far edges, to about (1084.5, 601.8) over a page of 1060 x 516. The countdown figure and
// its ring share one point and follow the frame alike, so they stay concentric. Tag 837 comes
// straight after the run that claimPrompt starts at 828.
constexpr auto matchingOverlay = dimmer("Panel_4").tag(837).at(-51.5, -38.2).touch().holds(
  image("Image_77", "shenjiefenghuo/countDown_bg.png"_frame).tag(839).size(325, 246).at(572, 326).holds(
    label("Text_85", "跨服竞技场", 18, colour::ochreText).tag(840).at(162.5, 194).followX(),
    image("Image_num_bg", "shenjiefenghuo/countDown_ring.png"_frame).tag(729).size(76, 65).at(162.5, 88.56).followXY(),
    digitLabel("AtlasLabel_4", "88", "vorpa_res/ui/fonteffect/fightvaluenumber.png"_file, 20, 26).tag(821)
      .size(0, 26).at(162.5, 88.56).followXY()),
  label("Text_pipei_data", "正在匹配对手...", 18, colour::paleBlueGreyText).tag(841)  // "looking for an opponent"
    .at(570.7, 344.8).outline(colour::darkGrey),
  matchingButton("Button_quxiaoPipei", "取消匹配", 22).tag(842).at(566.9, 185.5));  // "cancel matching"

// The page goes first because the overlays are meant to lie over it.
constexpr auto tree = sizedRoot(1136, 640).holds(page, ranking, claimPrompt, matchingOverlay);

extern constexpr Layout Result{tree};

}  // namespace lyo::crossServerCcj::newCrossServerCCJ
