// The experience dungeon's tracker. The logic writes the wave, its kill bar and counts, and the run's two totals.
// It shows "downCount" together with its caption "Text_2_0_1_0_0"; both wait hidden, left of the box.
#include "layout_model/describe.h"

namespace lyo::fuben::FubenDataRecord {

// A lookup of "title" finds the strip, not the hidden label. The heading that shows is "desc_0".
constexpr auto titleStrip = siblings(
  image("title", "common_/activity_bg_1.png"_frame).tag(228)
    .size(282, 42).at(136.8656, 243.9041).nineSlice(15, 15, 34, 8).flipX(),
  label("title", "副本任务", 26, {255, 244, 0}).tag(226).size(107, 30).at(59.0562, 275.0343).hidden());

constexpr auto text(Name name, std::string_view words, int fontSize) {
  return label(name, words, fontSize, colour::offWhiteText);
}

constexpr auto wave = siblings(
  label("waveNum", "当前第5/5波", 24, colour::lightGreen).tag(231).size(135, 28).at(68.9907, 164.0713).anchor(0, 0),
  text("waveNum_0", "本波怪物数量:", 18).tag(232).size(115, 21).at(11.278, 133.8506).anchor(0, 0),
  panel("loadingPanel").tag(234).size(250, 35).at(15.5956, 97.8292).touch().nineSlice(-16, -14, 32, 28).holds(
    image("Image_4", "common_/slider_bg.png"_frame).tag(235)
      .size(256, 25).at(122.6965, 19.0994).nineSlice(5, 8, 14, 10),
    progressBar("loadingBar", picture::sliderBar).tag(236).size(256, 25).at(122.4173, 19.7975).percent(80)),
  image("Image_2_0", "common_/list_split.png"_frame).tag(237).size(256, 1).at(138.1749, 91.2979),
  text("curKillNum", "300", 20).tag(238).size(36, 23).at(127.2938, 103.558).anchor(1, 0),
  text("Text_2_0_0_0", "/", 20).tag(239).size(11, 23).at(137.9121, 103.8404).anchor(1, 0),
  text("totalNum", "300", 20).tag(240).size(36, 23).at(135.6615, 103.1303).anchor(0, 0));

constexpr auto total(Name name) {
  return label(name, "999999999", 18, colour::lightGreen).size(92, 21).anchor(0, 0.5);
}

constexpr auto totalsAndCountdown = siblings(
  text("Text_2_0_1", "累计击杀怪物:", 18).size(115, 21).at(10.2245, 64.0646).anchor(0, 0.5),  // "monsters killed"
  text("Text_2_0_1_0", "累计获得经验:", 18).size(115, 21).at(9.8203, 34.6238).anchor(0, 0.5),  // "experience gained"
  label("Text_2_0_1_0_0", "副本结束倒计时:", 16, {162, 196, 228}).size(118, 18).at(-179.6037, 71.9939).hidden(),
  total("bekilledNum").at(149.3708, 64.2725),
  total("expGet").at(149.4951, 34.5448),
  label("downCount", "00:00:00", 22, {19, 243, 243}).size(87, 25).at(-59.6103, 69.915).hidden()).tagsFrom(241);

constexpr auto tree = sizedRoot(275, 260).holds(
  panel("Panel_1").tag(225).size(275, 260).touch().nineSlice(-16, -14, 32, 28).holds(
    titleStrip,
    image("arrow", "common_/main_arrow.png"_frame).tag(227).size(32, 42).at(290.1368, 128.5399).flipX(),
    text("desc", "经验副本内多倍经验道具无效", 18).tag(229).size(237, 21).at(130.957, 206.3895),
    wave,
    totalsAndCountdown,
    text("desc_0", "副本任务", 22).tag(1579).size(91, 25).at(135.0476, 243.9968)));

extern constexpr Layout Result{tree};

}  // namespace lyo::fuben::FubenDataRecord
