// The god-of-wealth return. The logic spells today's top-up in "money1" (the highest digit) to "money6", counts down in
// "Text_time" and fills "ListView_item" with one caishenitem per day.
#include "layout_model/describe.h"

namespace lyo::caishenjubao::caishenjubao {

constexpr Colour ivoryText{255, 246, 209};

constexpr auto counterCaption = image("Image_numberTitle", "caishenjubao/titleName.png"_frame).tag(43)
  .size(179, 26).at(459.4, 220.7).holds(
  label("Text_numTitleDec", "今日已充值元宝", 18, colour::ochreText).tag(44)  // "ingots topped up today"
    .size(129, 21).at(89.2, 11.2));

// Places run from 1, the leftmost, to 6, with centres 77.4 apart: place 1 is at 46.2 and place 6
// at 46.2 + 77.4 * 5 = 433.2. The tags run from 37 to 42.
constexpr auto digitPlate(int place) {
  return image(numbered("Image_reward_bg_", place), "caishenjubao/numberBg.png"_frame).tag(36 + place)
    .size(71, 88).at(46.2 + 77.4 * (place - 1), 61.7);
}

// Takes x from the caller, because the digits do not keep the plates' exact step: place 1 stands
// 1.3 to the right of its plate's centre, place 6 only 0.2. The tags, 38 to 43, overlap those of
// the plates. That works only because plates and digits have different parents, so look a tag up
// under the right one.
constexpr auto digit(int place, std::string_view sample, double x) {
  return digitLabel(numbered("money", place), sample, "vorpa_res/ui/fonteffect/lucky_number.png"_file, 32, 42)
    .tag(37 + place).at(x, 64.5).scale(1.25, 1.5);
}

constexpr auto counter = panel("Panel_reward").tag(35).size(488, 120).at(219.5, 81.2).touch().holds(
  panel("Panel_rewardBg").tag(36).size(488, 120).touch().holds(each({1, 2, 3, 4, 5, 6}, digitPlate)),
  digit(1, "1", 47.5),
  digit(2, "2", 124.7),
  digit(3, "5", 201.9),
  digit(4, "8", 279),
  digit(5, "9", 356.2),
  digit(6, "6", 433.4));

constexpr auto topUp = siblings(
  button("Button_goumai", "caishenjubao/btn.png"_frame).tag(549)
    .size(133, 133).at(942.7, 147.4).nineSlice(15, 11, 103, 111).titleStyle(18),
  label("Text_time_des", "充值倒计时：", 18, ivoryText).tag(550).size(99, 21).at(905.7, 62.1),
  label("Text_time", "88:88:88", 18, ivoryText).tag(551).size(72, 21).at(961.5, 62.1).anchor(0, 0.5));

// The list ends at x = 796, where the arrow's left edge begins, so a wider list would run under
// the arrow. Six items of 115 take 690 of its 700.
constexpr auto days = siblings(
  horizontalList("ListView_item").tag(19).size(700, 155).at(96, 282.5).gravity(Gravity::bottom),
  button("Button_right", picture::largeArrow).tag(21).size(55, 60).at(823.7, 364.6).nineSlice(15, 11, 25, 38));

constexpr auto tree = sizedRoot(1136, 640).slotted().holds(
  panel("Panel_1").tag(2).size(1136, 640).touch().holds(
    image("Image_bg", "async_ui/caishenjubao/bg.png"_file).tag(3).size(1136, 640).at(568, 320).followXY().holds(
      counterCaption,
      counter,
      topUp,
      label("Text_activity_des", "说明：", 18, ivoryText).tag(14).size(45, 21).at(115.2, 512.2),
      days),
    button("Button_close", "caishenjubao/closeBtn.png"_frame).tag(37)
      .size(53, 53).at(1098.6, 552.2).nineSlice(15, 11, 23, 31)));

// A constexpr at namespace scope has internal linkage by default; "extern" is what lets other
// translation units link to it.
extern constexpr Layout Result{tree};

}  // namespace lyo::caishenjubao::caishenjubao
