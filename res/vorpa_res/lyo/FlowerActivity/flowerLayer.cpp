// The page of the flower-gifting ranking: the first place on the left, the reward brackets and the player's own
// standing on the right. The logic fills "award_listview" with `flowerItem` rows, "FriendListView" with `friend_item`.
#include "layout_model/describe.h"

namespace lyo::FlowerActivity::flowerLayer {

constexpr Colour maroon{115, 51, 49};

// "My rank" and "flowers received". The logic shows either "text_my_rank" or "text_no_rank".
constexpr auto myStanding = panel("Panel_16").size(478, 136).at(-39.1154, -11.32).touch().holds(
  image("image_my_bg", "floweractivity/myinfobg.png"_frame)
    .size(466, 78).at(-13.8251, 42.0305).anchor(0, 0).nineSlice(15, 15, 436, 48),
  label("Text_actvity", "收花数量", 18, colour::ivoryText).size(75, 21).at(159.5171, 96.9209),
  label("text_my_rank", "- -", 18, maroon).size(29, 21).at(44.9147, 63.0024),
  label("text_my_totalfight", "- -", 18, maroon).size(29, 21).at(160.5182, 64.0024),
  label("text_no_rank", "未上榜", 18, maroon).size(57, 21).at(44.2295, 63.0024),
  button("btn_goto_cost", "floweractivity/btn_charge.png"_frame)  // "invite to give gifts"
    .size(112, 45).at(342.7892, 80.0578).nineSlice(15, 11, 82, 23).title("邀请送礼", 18, {156, 78, 15}),
  label("Text_actvity_0", "我的排名", 18, colour::ivoryText).size(75, 21).at(39.4727, 95.9209));

constexpr auto dataColumn = panel("right_show_panel").size(400, 500).at(498.89, -3).touch().holds(
  verticalList("award_listview").size(500, 324).at(-52.166, 125.3284).gravity(Gravity::centreX),
  myStanding,
  label("tipsText", "活动说明：赠送好友一点友好度，即可获得1点积分", 18, colour::creamText)  // the scoring rule
    .size(405, 21).at(-44.9088, 466.4231).anchor(0, 0.5));

// The logic shows the leader's model in "show_role_panel", their title in "show_chenghao_panel" and their name in
// "text_one_name".
constexpr auto firstPlace = siblings(
  image("Image_1", "floweractivity/flowerbottom.png"_frame).size(339, 156).at(228, 123),
  image("Image_4", "floweractivity/namebg.png"_frame).size(241, 64).at(228, 469).holds(
    label("text_name", "仙宗:", 18, colour::slateText).size(43, 21).at(71, 27).anchor(0, 0.5),  // "sect:"
    label("text_zhanli", "战力：9999999", 18, colour::ivoryText).size(126, 21).at(50, 55).anchor(0, 0.5)),
  button("btn_goto_rank", "main/rank.png"_frame).size(70, 70).at(396.7182, 93.5082).nineSlice(15, 11, 40, 48),
  panel("show_role_panel").size(200, 200).at(245, 106).touch().fillOpacity(224),
  panel("show_chenghao_panel").size(200, 50).at(240.88, 464).anchor(0.5, 0.5).touch(),
  label("text_one_name", "", 20, {246, 208, 0}).at(228.7057, 416.97));

// The countdown is "text_one_guild_0" and "text_left_time". It belongs to this column but stands over the other.
constexpr auto countdownAndSect = siblings(
  label("text_one_guild_0", "活动结束倒计时:", 18, colour::creamText).size(133, 21).at(522.463, 492.6304),
  label("text_one_guild_1", "仙宗:", 18, colour::charcoalText)
    .size(43, 21).at(163.5551, 84.5598).anchor(0.4759, 0.5509).hidden(),
  label("text_one_guild", "尚未加入仙宗", 18, colour::charcoalText)  // "not yet in a sect"
    .size(111, 21).at(190.422, 83.0645).anchor(0, 0.5).hidden(),
  label("text_left_time", "05:02:02", 18, {253, 190, 64}).size(72, 21).at(591.1948, 491.6812).anchor(0, 0.4548));

// "Rewards are sent by mail at the end".
constexpr auto mailNote =
  label("Text_2", "奖励最终通过邮件发送", 18, colour::paleBlueGreyText).size(183, 21).at(214.4801, 2.5806).hidden();

// "Give the first place a like and get a gift pack", in two wordings.
constexpr auto likeOffer = siblings(
  label("text_one_guild_2_1", "为第一名点个赞吧~能获得点赞礼包哦！", 18, colour::charcoalText)
    .size(308, 21).at(226.7637, 116.7704).hidden(),
  button("btn_good", "floweractivity/btn_dianzan.png"_frame)
    .size(100, 35).at(224.2706, 80.6345).nineSlice(15, 11, 70, 13).titleStyle(18, colour::chestnutText),
  image("Image_12", "floweractivity/text_bg.png"_frame).size(375, 23).at(222.9999, 39.9999).holds(
    label("text_one_guild_2_0_0_0", "为第一名点个赞吧，能获得点赞礼包喔！", 18, maroon)
      .size(315, 21).at(30, 10.5).anchor(0, 0.5)));

constexpr auto showcaseColumn = panel("left_show_panel").size(450, 500).at(-2.2876, -4.7244).touch().holds(
  firstPlace,
  countdownAndSect,
  mailNote,
  likeOffer);

// Despite its name this is the list of friends to invite, which "btn_goto_cost" opens.
constexpr auto invitePopup = panel("rank_panel").size(990, 561).at(-38, -6).hidden().touch().holds(
  image("Image_220", picture::largeDialogBackdrop).size(518, 500).at(446, 285).nineSlice(42, 75, 336, 183).holds(
    image("Image_2", picture::titleStrip).size(165, 40).at(278.0106, 436.9991).followX(),
    label("Text_243", "邀请列表", 20).size(83, 23).at(278.0106, 435.9995).followX(),
    image("Image_3", "common_/tips3_bg.png"_frame)
      .size(464, 340).at(271.0176, 73).anchor(0.5, 0).followX().nineSlice(30, 30, 70, 70),
    verticalList("FriendListView").size(464, 340).at(271.0176, 73).anchor(0.5, 0).followX().gravity(Gravity::centreX),
    button("btn_pnlclose", picture::alternateCloseButton).size(72, 69).at(509, 445).nineSlice(15, 11, 42, 47)));

constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("Panel_main").size(900, 510).touch().holds(dataColumn, showcaseColumn, invitePopup).tagsFrom(608));

extern constexpr Layout Result{tree};

}  // namespace lyo::FlowerActivity::flowerLayer
