// One row of the tier details: the tier's name, its points and its honour reward, all written by the logic.
#include "layout_model/describe.h"

namespace lyo::crossServerCcj::duanweiNode {

constexpr auto column(Name name, std::string_view sample, double x) {
  return label(name, sample, 20, colour::slateText).at(x, 20).followY();
}

constexpr auto tree = bareRoot().holds(
  panel("Panel_2").size(354, 40).touch().holds(
    image("Image_2", "shenjiefenghuo/rankItem_bg_01.png"_frame).size(354, 40).at(177, 20).nineSlice(50, 13, 260, 16),
    column("text_duanwei", "钻石五阶", 50),
    column("text_jifen", "100", 303),
    column("text_reward", "荣誉奖励", 138).anchor(0, 0.5)).tagsFrom(854));

extern constexpr Layout Result{tree};

}  // namespace lyo::crossServerCcj::duanweiNode
