// The result of buying summit draws. The logic draws the gift pack in "Panel_giftAward" and the extra items in
// "Panel_award", and writes the price of buying again in "Text_acerNum".
#include "layout_model/describe.h"

namespace lyo::dengfengzhaoji::dengfengGetAwardWin {

// Composes the dialog as one constant expression, so the tree is fixed at compile time. Two
// helpers give the bands and the buttons their shared look, and the pieces built from them add
// positions and children. The tree then nests those pieces in one backdrop, whose coordinates they
// all use, and Result exposes it.
constexpr auto band(Name name, double height) {
  return image(name, picture::innerBackdrop).size(485, height).followX().nineSlice(16, 14, 18, 16);
}

constexpr auto giftPack = band("Image_awardGiftBg", 100).at(298.5, 365).holds(
  label("Text_giftNameDec", "获得礼包", 20, colour::slateText).at(45, 114),
  panel("Panel_giftAward").size(485, 100).followSize().touch());

// The caption's y of 194 lies above this 180-high band on purpose: the band covers 105 to 285 in
// the backdrop, so the caption lands at 299, in the gap below the gift band, which starts at 315.
constexpr auto extraItems = band("Image_awardLotteryBg", 180).at(298.5, 195).holds(
  label("Text_giftNameDec", "额外获得物品", 20, colour::slateText).at(65, 194),
  scrollArea("ScrollView_giftAward").size(485, 180).innerSize(485, 180).holds(
    panel("Panel_award").size(485, 180).at(0, 180).anchor(0, 1).touch()));

constexpr auto actionButton(Name name, std::string_view caption) {
  return button(name, picture::confirmButton)
    .size(97, 47).nineSlice(15, 11, 67, 25).title(caption, 20, colour::plumCaption);
}

// The buttons stand 100 to either side of 298.5, the centre line of the bands.
constexpr auto actions = siblings(
  actionButton("Button_sure", "确 认").at(398.5, 48),
  actionButton("Button_again", "再次购买").at(198.5, 48).holds(
    image("Image_acer", "common_2/yuanbao.png"_frame).size(32, 32).at(20, 63),
    label("Text_acerNum", "20", 20, {51, 220, 43}).at(40, 61).anchor(0, 0.5)));

constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("mainpanel").size(1136, 640).at(0, 1.98).followSize().pinAll().touch().nineSlice(-218, -211, 495, 422).holds(
    image("Image_bg", picture::largeDialogBackdrop).size(566, 560).at(584, 320).followXY().holds(
      image("Image_titleBg", picture::titleStrip).size(165, 40).at(298.5, 467).holds(
        label("Text_title", "购买礼包", 22).at(82.5, 20)),
      giftPack,
      extraItems,
      actions,
      button("Button_close", picture::closeButton).size(60, 59).at(553, 474),
      panel("Panel_eff").size(200, 200).at(298.5, 211).anchor(0.5, 0.5).followXY())));

extern constexpr Layout Result{tree};

}  // namespace lyo::dengfengzhaoji::dengfengGetAwardWin
