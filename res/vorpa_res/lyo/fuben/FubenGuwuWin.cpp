// Inspire, the damage boost bought during a dungeon run: for coins on the left, for ingots on the right.
// The logic writes the costs "jingbiNeedText" and "yuanbaoNeedText".
#include "layout_model/describe.h"

namespace lyo::fuben::FubenGuwuWin {

constexpr auto frame = siblings(
  image("Image_bg", picture::dialogBackdrop).tag(114)
    .size(500, 276).at(574.9082, 320.6906).touch().nineSlice(163, 104, 70, 76),
  image("Image_3", picture::bigFlower).tag(161).size(191, 112).at(397.3871, 445.0403),
  image("Image_4", picture::smallFlower).tag(162).size(57, 66).at(344.2797, 209.9214),
  image("Image_1", picture::titleStrip).tag(115).size(165, 40).at(568, 438.4214).followX(),
  label("Text_titile", "鼓舞", 22).tag(118).size(47, 25).at(568, 441.2002).followX());

constexpr auto text(Name name, std::string_view words) { return label(name, words, 20, colour::slateText); }

// Each inspire adds 10% damage, up to 100%.
constexpr auto ruleAndCosts = siblings(
  text("Text_2_0_1_0_1", "每次鼓舞可增加10%伤害(上限100%)").size(309, 23).at(570.9279, 401.3846).alignCentre(),
  text("Text_2_0_1_0_1_0", "仙币鼓舞").size(83, 23).at(435.3772, 296.2863).anchor(0, 0.5),  // "coin inspire"
  text("yuanbaoguwuText", "元宝鼓舞").size(83, 23).at(621.7957, 296.2863).anchor(0, 0.5),
  text("Text_2_0_1_0_1_0_1", "(优先使用绑元)")  // "bound ingots are spent first"
    .size(132, 23).at(609.8191, 228.0404).anchor(0, 0.5),
  text("Text_2_0_1_0_1_0_0_0", "花费：").size(50, 23).at(609.3212, 255.424).anchor(0, 0.5),  // "cost"
  text("Text_2_0_1_0_1_0_0_1", "花费：").size(50, 23).at(395.6057, 253.6891).anchor(0, 0.5),
  text("jingbiNeedText", "2000仙币").size(86, 23).at(456.4203, 242.1891).anchor(0, 0),
  text("yuanbaoNeedText", "100元宝").size(72, 23).at(665.8757, 243.924).anchor(0, 0)).tagsFrom(122);

constexpr auto inspireButton(Name name) {
  return button(name, "fuben/guwuBtn.png"_frame).size(70, 70).nineSlice(15, 11, 40, 48);
}

constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("Panel_1").tag(113).size(1136, 640).at(0, -1.9309).touch().fillOpacity(61).holds(
    frame,
    ruleAndCosts,
    inspireButton("jingbiGuwuBtn").tag(130).at(476.5583, 345.7585),
    inspireButton("yuanbaoGuwuBtn").tag(133).at(660.527, 345.7584),
    button("Button_close", picture::closeButton).tag(160)
      .size(72, 69).at(807.2931, 447.0817).nineSlice(15, 11, 42, 47)));

extern constexpr Layout Result{tree};

}  // namespace lyo::fuben::FubenGuwuWin
