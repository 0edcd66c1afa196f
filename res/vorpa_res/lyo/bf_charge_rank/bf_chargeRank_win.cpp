// The popup of the top-up ranking. The logic fills "list_rank" with one rank_item per ranked player, and writes the
// player's own rank, name and amount on the strip below it.
#include "layout_model/describe.h"

namespace lyo::bf_charge_rank::bf_chargeRank_win {

// The caption is centred from the plate's own width: 116 gives x 58 and 165 gives 82.5.
constexpr auto columnHead(Name plate, double width, Name caption, std::string_view text) {
  return image(plate, "consume_rank/title.png"_frame).size(width, 34).nineSlice(11, 11, 12, 12).holds(
    label(caption, text, 18, colour::slateText).at(width / 2, 17).followXY());
}

// The heads line up with the cells of rank_item. A 465 wide row centred at 253.5 starts near 21,
// which puts its name at 21 + 211 = 232 and its amount at 399, against heads at 231 and 397.
constexpr auto columnHeads = siblings(
  columnHead("Image_12", 116, "Text_243_0_0", "排行").at(89, 356.7),
  columnHead("Image_12_0", 165, "Text_243_0_0", "玩家名").at(231, 356.7),
  columnHead("Image_12_0_0", 165, "txt_recharge", "消费金额").at(397, 356.7));  // "amount spent"

// The strip starts at 255 - 222.5 = 32.5, so the name at 198.5 and the amount at 364.5 fall
// exactly under the heads at 231 and 397. Moving a column means changing the heads, this strip and
// rank_item together.
constexpr auto ownRow = image("Image_15", "consume_rank/my_rank_bg.png"_frame)
  .size(445, 34).at(255, 72).nineSlice(11, 11, 12, 12).holds(
  label("Text_243_0_0_0", "我的排名：", 17, colour::slateText).at(48, 17).followXY(),
  label("text_my_rank", "未上榜", 17, colour::ochreText).at(93, 17).anchor(0, 0.4815).followXY(),  // "not ranked"
  label("text_my_name", "", 17, colour::slateText).at(198.5, 17),
  label("text_my_value", "0", 17, colour::slateText).at(364.5, 17));

// The list reaches from about 92 to 337, between the own strip ending at 89 and the heads starting
// near 340. Its 245 holds almost six rows of 41.
constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("Panel_1").size(502, 434).at(568, 320).anchor(0.5, 0.5).followXY().touch().holds(
    image("Image_5", picture::dialogBackdrop)
      .size(502, 434).at(251, 217).followXY().followSize().nineSlice(130, 93, 136, 98),
    image("Image_6", picture::titleStrip).size(165, 40).at(251, 413).holds(
      label("Text_243", "排行榜", 25).at(82.5, 20).followXY()),
    button("btn_close", picture::closeButton)
      .size(72, 69).at(454, 451).anchor(0, 1).pinLeft().pinTop().nineSlice(15, 11, 42, 47).gameFont(),
    image("Image_3", picture::innerBackdrop).size(458, 330).at(254, 214).nineSlice(16, 14, 18, 16),
    verticalList("list_rank")
      .size(440, 245).at(253.4598, 214.5822).anchor(0.5, 0.5).followX().gravity(Gravity::centreX),
    image("Image_2", picture::smallFlower).size(57, 66).at(26.5, 31),
    image("Image_1", picture::bigFlower).size(191, 112).at(77.5, 417.3),
    columnHeads,
    ownRow));

extern constexpr Layout Result{tree};

}  // namespace lyo::bf_charge_rank::bf_chargeRank_win
