// One reward bracket of the top-up ranking. The logic shows either the range of places "txtRank" or the first-place
// picture "Img_rank" over it, writes "txt_condi" and draws the rewards in "panel_award".
#include "layout_model/describe.h"

namespace lyo::bf_charge_rank::awardItem {

constexpr auto tree = sizedRoot(425, 89).holds(
  panel("Panel_item").size(429, 103).touch().holds(
    image("img_bg", "kfChargeRank/itemBg.png"_frame).size(429, 103).anchor(0, 0),
    label("descTxt", "全服充值元宝数量达到", 16, colour::ivoryText).at(95, 86).followY(),
    label("txt_title", "玩家获得", 16, colour::ivoryText).at(204, 86).anchor(0, 0.5).followY(),  // "players get"
    label("txtRank", "第4-10名", 22, {196, 28, 16}).at(14, 51.5).anchor(0, 0.5),
    image("Img_rank", "kfChargeRank/No1.png"_frame).size(95, 31).at(52, 51.5).scale(0.8),
    label("txt_condi", "至少充值200元宝", 16, colour::slateText).at(14, 18).anchor(0, 0.5),
    panel("panel_award").size(200, 50).at(206, 6).touch()));

extern constexpr Layout Result{tree};

}  // namespace lyo::bf_charge_rank::awardItem
