// One row of the arena's ranking: place, title, name, tier and points, all set by the logic. It shows the medal
// "Image_rank" for the first three places and the number "text_rank" for the rest.
#include "layout_model/describe.h"

namespace lyo::crossServerCcj::crossServerNode {

constexpr auto tree = bareRoot().holds(
  panel("Panel_2").size(588, 40).touch().holds(
    image("Image_1", "shenjiefenghuo/rankItem_bg_01.png"_frame).size(588, 40).anchor(0, 0).nineSlice(86, 13, 191, 12),
    label("text_rank", "4", 30).size(19, 34).at(35, 20.8632),
    image("Image_duanwei", "vorpa_res/icon/duanwei/duanwei_1.png"_file)
      .size(70, 70).at(365.0002, 20).anchor(0.4938, 0.465).scale(0.5),
    label("text_duanwei", "钻石五阶", 18, colour::slateText).size(75, 21).at(432, 20),
    label("text_jifen", "212121212", 18, colour::slateText).size(76, 21).at(537.0001, 20),
    image("Image_chenghao", "common_/1.png"_frame).size(76, 44).at(134.9327, 20).scale(0.5),
    label("text_play_name", "玩家名字", 18, colour::slateText).size(74, 21).at(166.8643, 20).anchor(0, 0.5),
    image("Image_rank", "common_/rank_1.png"_frame).size(56, 56).at(35, 20).scale(0.5)).tagsFrom(720));

extern constexpr Layout Result{tree};

}  // namespace lyo::crossServerCcj::crossServerNode
