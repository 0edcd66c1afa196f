// One day of the festival sign-in. The logic draws the reward into "Panel_icon", writes "text_date", and shows the
// marks that apply: "can make up", VIP double and signed.
#include "layout_model/describe.h"

namespace lyo::festivalActivity::festivalSignSlot {

constexpr auto makeUpMark = panel("panel_buqian").tag(91).size(68, 24).at(8.1, 5).fill(colour::nearBlack, 164).holds(
  label("text_buqian", "可补签", 16, {231, 231, 47}).tag(92).at(33.9, 11.3));

constexpr auto vipMark = siblings(
  image("Image_vip_bg", "fuli/tab_bg.png"_frame).tag(962).size(66, 68).at(29.1, 91).hidden().flipX(),
  label("Text_vip", "V12双倍", 14, colour::creamText).tag(963).at(19.5, 100.2).skew(-44.7874, -44.7873).hidden());

constexpr auto signedMark = panel("Panel_got").tag(964)
  .size(108, 118).at(1, 1).hidden().touch().fill(colour::black, 127).holds(
  image("Image_got", "fuli/signed.png"_frame).tag(959).size(52, 52).at(77.1, 33.1));

constexpr auto tree = sizedRoot(108, 118).holds(
  panel("Panel_item").tag(957)
    .size(108, 118).touch().background("fuli/sign_item_bg.png"_frame).nineSlice(34, 35, 36, 37).holds(
    panel("Panel_icon").tag(958).size(82, 82).at(12.5, 25.7).touch().holds(makeUpMark),
    vipMark,
    signedMark,
    label("text_date", "10月1日", 16, colour::charcoalText).tag(87).at(53.3, 13.5)));

extern constexpr Layout Result{tree};

}  // namespace lyo::festivalActivity::festivalSignSlot
