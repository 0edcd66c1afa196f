// The scripture pavilion's exchange, with a tab for each of its two currencies. The logic turns the tabs' touch on,
// marks the current one and fills "list_exchange" with `award_item` rows.
#include "layout_model/describe.h"

namespace lyo::cangjingge::exchange_win {

constexpr auto frame = siblings(
  image("image_bg", picture::dialogBackdrop).tag(504)
    .size(520, 550).at(260, 275).followXY().followSize().nineSlice(130, 93, 136, 98),
  button("closeBtn", picture::alternateCloseButton).tag(538)
    .size(72, 69).at(505.0128, 541.4296).nineSlice(15, 11, 42, 47),
  image("Image_2", picture::titleStrip).tag(614).size(165, 40).at(260, 529.8966).followX().holds(
    label("Text_1", "兑换一览", 20).tag(615).size(83, 23).at(81.2817, 20.2695)),
  image("Image_1", "team/flower1.png"_frame).tag(612).size(191, 112).at(76.2119, 532.1542),
  image("Image_16", picture::innerBackdrop).tag(616).size(472, 404).at(263.1713, 230.6569).nineSlice(16, 14, 18, 16));

constexpr auto tab(Name name, Name captionName, std::string_view caption) {
  return image(name, "cangjingge/btn_select.png"_frame).size(205, 53).holds(
    label(captionName, caption, 22, colour::slateText).size(91, 25).at(102.5, 26.5).followXY());
}

constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("Panel_1").tag(503).size(520, 550).at(568, 321.536).anchor(0.5, 0.5).followXY().touch().holds(
    frame,
    tab("btn_1", "text_floor_num", "经文兑换").tags(618, 621).at(160.0482, 469.7347),    // scriptures
    tab("btn_2", "text_floor_num_0", "舍利兑换").tags(619, 622).at(368.5034, 470.3023),  // relics
    verticalList("list_exchange").tag(620).size(440, 385).at(43.1946, 36.0188).gravity(Gravity::centreX)));

extern constexpr Layout Result{tree};

}  // namespace lyo::cangjingge::exchange_win
