// The short tip of an item that can be identified. The logic writes its name, the number owned, the identification
// level and what identification gives.
#include "layout_model/describe.h"

namespace lyo::bag::equip_tips2 {

constexpr auto text(Name name, std::string_view words, int fontSize, Colour colour = {}) {
  return label(name, words, fontSize, colour).anchor(0, 0.5);
}

// It hangs below the header but is its child, and so hides with it.
constexpr auto identification = panel("Panel_3").size(400, 75).at(0, -80).touch().holds(
  text("Text_8", "鉴定等级:", 20).size(87, 23).at(19.9376, 52.7261),
  text("text_level", "Text Label", 20).size(84, 23).at(116.9376, 52.7261),
  text("Text_8_0", "鉴定后获得:", 20).size(107, 23).at(19.9376, 18.7269),
  text("text_desc", "Text Label", 20).size(84, 23).at(128.9381, 18.7269)).tagsFrom(1659);

constexpr auto header = panel("top_panel").tag(708).size(300, 100).at(1.7, 196.9).anchor(0, 1).pinTop().touch()
  .background("common_2/tips_title_bg.png"_frame).nineSlice(79, 27, 83, 30).holds(
  text("text_1", "拥有", 20).tag(709).size(43, 23).at(102.358, 36),  // "owned"
  text("text_name", "物品名字", 24).tag(710).size(99, 28).at(100.4097, 70),
  text("text_count", "3件", 20, colour::valueBlue).tag(711).size(34, 23).at(144.3581, 36),
  image("Image_3", picture::headingLine).size(300, 20).at(150, 0),
  identification);

constexpr auto tree = sizedRoot(288, 196).holds(
  panel("Panel_1").size(288, 196).touch().background(picture::tipsBackdrop).nineSlice(64, 39, 135, 352).holds(header));

extern constexpr Layout Result{tree};

}  // namespace lyo::bag::equip_tips2
