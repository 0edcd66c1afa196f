// The fireworks page: a card for each kind of firework, the player's gifts and the fireworks wall. The logic writes
// "desc_time" and each card's cost and count, draws rewards into the panels, and fills "ListView_yanhua" with
// festivalYanHuaNode rows.
#include "layout_model/describe.h"

namespace lyo::festivalActivity::festivalDaJiYanHuo {

// Stamps three firework cards from one template and sets them beside a wall with an empty list.
// The template builds the ten nodes that the cards have in common; each card constant then adds
// its tags, its place, an empty reward panel and, on the second and third, a caption for the
// others' reward. The wall and the other parts stand beside the cards in "Panel_main".
constexpr std::string_view ruleText =
  "活动期间可以燃放烟火，燃放烟火可以获得礼包以及其他玩家发放礼包，\n"
  "让我们一起玩耍起来吧！\n"
  "注意：烟花礼包只有当烟花燃放时的在线玩家才可收到，错过了就没了喔！";

constexpr auto cardText(Name name, std::string_view text, int fontSize) {
  return label(name, text, fontSize, colour::charcoalText).followX();
}

// `audience` says who can see the firework. Several names repeat from card to card, so lookups start at the card.
constexpr auto card(int number, Picture title, std::string_view audience, double ownRewardX) {
  // Makes ten nodes, counting the card itself, and the tags given at each use rely on that number.
  // The own-reward caption is centred at 109.5, half of 219, when it stands alone, and moves left
  // to about 66 when the others' caption shares the line.
  return image(numbered("Image_yanhua", number), "festivalActivity/yanHuaBg.png"_frame).size(219, 396).holds(
    button(numbered("Button_ranfang", number), "common_/btn_yellow(small).png"_frame)
      .size(118, 56).at(109.5, 76.8).followX().nineSlice(15, 11, 88, 34).title("燃放", 20, colour::chestnutText),
    image(numbered("Image_title", number), title).size(115, 31).at(109.7, 332.8),
    image("Image_50_0", picture::splitLine).size(195, 2).at(110.1, 298.4).nineSlice(6, 0, 8, 2),
    image("Image_9", "common_/coin_black_bg.png"_frame).size(106, 24).at(109.5, 34.5).followX(),
    label("act_desc_0", "拥有:", 16, colour::creamText).at(69.5, 34.9).anchor(0, 0.5),  // "owned:"
    label(numbered("item_count", number), "0", 16, colour::lightGreen).at(115.2, 34.3).anchor(0, 0.5),
    cardText(numbered("item_des", number), "消耗： 烟花 * 1", 16).at(109.5, 116.9),
    cardText("act_desc_0_1_0", "我的奖励", 16).at(ownRewardX, 154.6),  // "my reward"
    cardText(numbered("act_desc_", number), audience, 14).at(109.5, 281.2));
}

// Pairs with an own-reward caption at 65.5 or 67.5, so that the two lie about evenly around the
// card's middle.
constexpr auto othersReward = cardText("act_desc_0_1_0_1", "他人奖励", 16).at(152, 154.6);

// Placed by its lower left corner: 14.7 + 190 = 204.7 leaves nearly equal margins in a card 219
// wide. It reaches from y 167.9 to 257.9, between the reward captions and the audience line.
constexpr auto rewardHolder(Name name, double x) { return panel(name).size(190, 90).at(x, 167.9).touch(); }

// Ten tags for the template's ten nodes, listed one by one as they are not consecutive. A node
// added to the template needs one more here.
constexpr auto privateFirework = card(1, "festivalActivity/yanhua_1.png"_frame, "只有燃放者自己可见的烟花", 109.5)
  .tags(443, 206, 444, 465, 466, 467, 464, 469, 471, 472).at(113.3, 207.1).holds(
  rewardHolder("panel_slot_1", 14.7).tag(815));

// The template's nodes take tags 473 to 482, and the third card's start at 483. An eleventh node
// in the template would make the two ranges collide.
constexpr auto serverFirework = card(2, "festivalActivity/yanhua_2.png"_frame, "本服玩家都可见的烟花", 65.5)
  .tagsFrom(473).at(323.8, 205.7).holds(
  othersReward.tag(493),
  rewardHolder("panel_slot_2", 14.7).tag(816));

// The cards' centres are about 211 apart while a card is 219 wide, so neighbours overlap by some 8
// units.
constexpr auto worldFirework = card(3, "festivalActivity/yanhua_3.png"_frame, "所有服玩家都可见的烟花", 67.5)
  .tagsFrom(483).at(535.2, 204.3).holds(
  othersReward.tag(494),
  rewardHolder("panel_slot_3", 14.2).tag(817));

constexpr auto ornament(Name name, double x) {
  return image(name, "common_/common_split_1.png"_frame).size(94, 12).at(x, 333.7);
}

// Hangs from its top edge at y 374.6 and ends at 19.6. The list fills the lower 320 of its 355
// units, which leaves 35 for the heading and its ornaments. "act_desc_0" is also the name of the
// "owned" caption on each card, so look for the heading through "Image_18".
constexpr auto wall = image("Image_18", "common_/mask_bg.png"_frame).tag(495)
  .size(314, 355).at(799.5, 374.6).anchor(0.5, 1).nineSlice(32, 31, 33, 34).holds(
  verticalList("ListView_yanhua").tag(496).size(314, 320),
  ornament("Image_20", 60).tag(498),
  ornament("Image_20_0", 242.4).tag(499).skew(-180, -179.9948).flipY(),
  label("act_desc_0", "烟花墙", 18, colour::creamText).tag(500).at(151.3, 334));

// Parked below the canvas, under the wall.
constexpr auto showAllButton = button("btn_show_all", picture::smallYellowButton).tag(156)
  .size(116, 54).at(792.4, -52.6).followX().hidden().nineSlice(15, 11, 67, 25)
  .title("显示全部", 18, colour::chestnutText);

// The contents are fitted to the 960 units of "Panel_main", not to the wider root: the wall ends
// at 799.5 + 157 = 956.5. "panel_my_gift" lies over the lower part of "Image_libao".
constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("Panel_main").tag(528).size(960, 510).touch().holds(
    label("desc", ruleText, 18, colour::creamText).tag(239).at(27.4, 436.5).anchor(0, 0.5),
    image("Image_50", picture::splitLine).tag(211).size(505, 2).at(260, 400.4).nineSlice(6, 0, 8, 2),
    image("Image_libao", "festivalActivity/libao.png"_frame).tag(442).size(318, 127).at(799, 447.9),
    privateFirework,
    serverFirework,
    worldFirework,
    wall,
    label("desc_0", "活动结束倒计时：", 18, colour::creamText).tag(501).at(389.1, 480.9).anchor(0, 0.5),
    showAllButton,
    label("desc_time", "1天12:10:10", 18, colour::brightYellow).tag(502).at(523.5, 480.9).anchor(0, 0.5),
    panel("panel_my_gift").tag(79).size(230, 90).at(718.1, 399.3).touch()));

extern constexpr Layout Result{tree};

}  // namespace lyo::festivalActivity::festivalDaJiYanHuo
