// The summit draw: 1, 10 or 50 draws for ingots from a pool of three floors. The logic fills the model, the goods and
// the grand prize, and writes the fighting power, the countdown and the prices.
#include "layout_model/describe.h"

namespace lyo::dengfengzhaoji::dengfengzhaojiWin {

// Lays out the draw window as groups of siblings that are defined apart and joined at the end. The
// header, the pool, the draw blocks and the skip toggle all sit inside "Panel_rightContent", so
// their coordinates count from its corner, while the fighting power and the reward buttons count
// from "mainpanel". Moving a group to another parent therefore means converting its positions.
constexpr Colour valueGreen{51, 220, 43};

constexpr auto eventButton(Name name, std::string_view caption) {
  return button(name, "common_2/btn_08.png"_frame).nineSlice(15, 11, 62, 28).title(caption, 22, colour::bronzeCaption);
}

// The number is anchored at its left edge and grows to the right. Five digits of 25 each run from
// 78 to 203, just short of "Image_up" at 206; a sixth would end at 228, so the arrow's place
// depends on the number's length.
constexpr auto fightingPower = panel("Panel_leftFight").size(250, 80).at(135, 126).touch().holds(
  image("Image_fightBg", "anqitehui/zlkb.png"_frame).size(282, 120).at(153, 27),
  image("Image_add", "anqitehui/add1.png"_frame).size(30, 29).at(60, 52),
  image("Image_up", "anqitehui/add2.png"_frame).size(35, 47).at(206, 52).anchor(0, 0.5),
  digitLabel("AtlasLabel_fight", "10000", "vorpa_res/ui/anqitehui/num1.png"_file, 25, 35).at(78, 52).anchor(0, 0.5));

constexpr auto header = siblings(
  image("Image_layer", "dengfengzhaoji/awardPool_1.png"_frame).size(89, 36).at(75, 418),
  label("Text_AllLayerDec", "（共3层）", 16, colour::beigeText).at(122, 418).anchor(0, 0.5),  // "3 floors in all"
  eventButton("Button_AllAwardLogBtn", "全服抽奖记录").size(150, 50).at(510, 488).followY(),
  button("Button_ActiveStateBtn", "dengfengzhaoji/activeStateBtn.png"_frame)
    .size(29, 29).at(45, 490).nineSlice(9, 11, 11, 7).holds(
    label("Text_decStateAct", "活动说明", 16, colour::ivoryText).at(66, 14.5)),  // "event rules"
  label("Text_actionTimeDec", "活动倒计时：", 16, colour::ivoryText).at(80, 455),
  label("Text_ActiveTime", "1天10分10秒", 16, valueGreen).at(130, 455).anchor(0, 0.5));

// The grand prize lies over the middle of the goods panel, covering x 256.5 to 369.5 and y 204 to
// 304. It has to come after "Panel_goodsItem" to be drawn on top.
constexpr auto pool = siblings(
  panel("Panel_goodsItem").size(530, 280).at(31, 116).touch(),
  image("Image_goodAwardBg", "dengfengzhaoji/itemBg.png"_frame).size(113, 100).at(313, 254).holds(
    panel("Panel_bigItem").size(77, 77).at(18, 9).touch()),
  image("Image_layerStateAward", "dengfengzhaoji/goFloorAward.png"_frame).size(36, 82).at(241, 256));

// The child names repeat in each block, so a search for "Text_goldNum" must start from the block's
// own panel. Nothing centres the ingot and price as a pair, so the caller passes both places: with
// 70 and 89, the 32-wide ingot ends at 86 and the price starts 3 further on.
constexpr auto drawBlock(Name name, std::string_view caption, std::string_view price, double ingotX, double priceX) {
  return panel(name).size(160, 80).touch().holds(
    image("Image_gold", "common_2/yuanbao.png"_frame).size(32, 32).at(ingotX, 68),
    label("Text_goldNum", price, 16, valueGreen).at(priceX, 66).anchor(0, 0.5),
    eventButton("Button_randomAward", caption).size(152, 50).at(80, 25));
}

constexpr auto drawBlocks = siblings(
  drawBlock("Panel_awardBtn_1", "抽奖1次", "20", 70, 89).at(19, 13),
  drawBlock("Panel_awardBtn_2", "抽奖10次", "190", 63, 81).at(218, 13),
  drawBlock("Panel_awardBtn_3", "抽奖50次", "900", 56, 74).at(423, 13));

// No check box: none of its nodes takes touches, and the logic shows the tick while the toggle is on.
constexpr auto skipToggle = image("Image_selectBg", "dengfengzhaoji/selectBg.png"_frame)
  .size(30, 30).at(465, 418).holds(
  image("Image_light", picture::tick).size(45, 35).at(22.5, 18.5).hidden(),
  label("Text_selectDec", "跳过弹窗", 16, colour::beigeText).at(78, 15));  // "skip pop-up"

// "Image_gotAward" shares almost the same centre as "Button_getAward" and comes before it, so the
// button is drawn over it whenever both are shown.
constexpr auto rewards = siblings(
  image("Image_gotAward", "dengfengzhaoji/get.png"_frame).size(52, 52).at(217.1433, 69.4861).hidden(),
  button("Button_awardBtn", "dengfengzhaoji/awardBtn.png"_frame).size(101, 81).at(60, 488).nineSlice(15, 11, 71, 59),
  button("Button_getAward", "dengfengzhaoji/btn.png"_frame).size(106, 106).at(214, 71).nineSlice(0, 0, 133, 133));

// "Panel_eff" comes last so that what it holds is drawn above the other content.
constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("mainpanel").size(1136, 640).at(0, 2).followSize().touch().nineSlice(-218, -211, 495, 422).holds(
    image("Image_mainBg", "async_ui/dengfengzhaoji/bg.png"_file).size(1136, 640).at(568, 320).followXY().holds(
      image("Image_modelName", "dengfengzhaoji/name.png"_frame).size(214, 80).at(330, 488)),
    panel("Panel_modelDisplay").size(200, 200).at(169, 202).touch(),
    fightingPower,
    panel("Panel_rightContent").size(600, 520).at(530, 0).followX().touch().holds(header, pool, drawBlocks, skipToggle),
    rewards,
    button("Button_close", "anqitehui/btn_close.png"_frame).size(53, 53).at(1096.5, 545.5).nineSlice(15, 11, 23, 31),
    panel("Panel_eff").size(200, 200).at(844, 246).anchor(0.5, 0.5).followXY()));

// Without extern, a constexpr variable at namespace scope has internal linkage, and no other
// source file could link to it.
extern constexpr Layout Result{tree};

}  // namespace lyo::dengfengzhaoji::dengfengzhaojiWin
