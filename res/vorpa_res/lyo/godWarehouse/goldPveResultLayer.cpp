// The treasury dungeon's goal box at the upper left. The logic writes the wave, its goal, count and bar, the time
// until the rating drops and the coins gained, and puts the rating's stars in "Panel_star".
#include "layout_model/describe.h"

namespace lyo::godWarehouse::goldPveResultLayer {

constexpr auto titleBar = image("Image_pveAimBg", "common_2/bd_title_mission.png"_frame).tag(169)
  .size(37, 210).at(18.5, 452.5029).anchor(0.5, 1).pinLeft().pinTop().nineSlice(0, 0, 37, 166).holds(
  label("Text_title", "副\n本\n目\n标", 20).tag(170).size(24, 92).at(18.5, 105).followXY());

constexpr auto wave = siblings(
  label("Text_curNum", "当前第2/6波", 16).size(92, 18).at(81.1792, 192.4077),
  label("Text_curMonstorName", "击退恶魔", 16).size(67, 18).at(81.1792, 168.8449),
  label("Text_curMonstorNum", "0/1", 16).size(24, 18).at(81.1792, 145.2812),
  image("Image_barBg", "common_2/bd_loading_01.png"_frame)
    .size(150, 12).at(81.1792, 125.7164).nineSlice(17, 8, 8, 4).holds(
    progressBar("LoadingBar_1", "common_2/loading_01.png"_frame).size(145, 8).at(75.12, 5.8056).followXY()))
  .tagsFrom(174);

// The two labels read as one sentence: "in 00:04:50 the rating drops to two stars".
constexpr auto rating = siblings(
  panel("Panel_star").tag(179).size(50, 20).at(81.18, 96.726).anchor(0.5, 0.5).followXY().touch(),
  label("Text_time", "00:04:50", 16, colour::alertRed).tag(180).size(65, 18).at(65.6672, 66.4974).anchor(1, 0.5),
  label("Text_timeDec", "后降为2星评价", 16).tag(181).size(108, 18).at(66.6963, 66.4974).anchor(0, 0.5));

constexpr auto coinsGained = siblings(
  label("Text_timeDec_1", "累计获得仙币：", 16).tag(658).size(105, 18).at(53.1672, 42.305).followX(),
  image("Image_goldIcon", picture::coin).tag(656).size(25, 25).at(19.164, 15.9159),
  digitLabel("Text_coin", "00000000000", "vorpa_res/ui/fonteffect/cionNum.png"_file, 17, 24).tag(425)
    .at(35.4332, 15.9159).anchor(0, 0.5).scale(0.7));

constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("Panel_main").tag(168).size(1136, 640.0001).at(0.0002, 1.7862).pinAll().stretch().holds(
    titleBar,
    panel("Panel_content").tag(172).size(200, 210).at(37.5, 452.5029).anchor(0, 1).pinLeft().pinTop().touch().holds(
      image("Image_contentBg", "common_2/bd_info.png"_frame).tag(173)
        .size(200, 210).at(100, 210).anchor(0.5, 1).followXY().nineSlice(67, 53, 71, 55),
      wave,
      rating,
      coinsGained)));

extern constexpr Layout Result{tree};

}  // namespace lyo::godWarehouse::goldPveResultLayer
