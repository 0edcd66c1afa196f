// One reward bracket of the flower-gifting ranking. The logic shows either its range of places, "txtRank", or its
// medal, "Img_rank".
#include "layout_model/describe.h"

namespace lyo::FlowerActivity::flowerItem {

constexpr auto tree = sizedRoot(500, 79).holds(
  panel("Panel_item").size(500, 79).touch().holds(
    image("img_bg", "floweractivity/rank_bg.png"_frame).size(503, 79).anchor(0, 0),
    label("descTxt", "获得积分", 18, colour::ivoryText).size(75, 21).at(47.9998, 50.0002).followY(),  // "points gained"
    label("txt_condi", "玩家获得", 18, colour::ivoryText)  // "players get"
      .size(75, 21).at(10.4998, 24.5615).anchor(0, 0.5),
    label("txtRank", "第4-10名", 18, {196, 28, 16}).size(76, 21).at(134.0003, 50.0002),
    image("Img_rank", "common_/rank_1.png"_frame).tag(102).size(42, 38).at(112.8003, 50.0002).scale(0.8))
    .tagsFrom(908));

extern constexpr Layout Result{tree};

}  // namespace lyo::FlowerActivity::flowerItem
