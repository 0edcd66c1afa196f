// The four rules of the contest of immortals and demons, in fixed text. It has no button: the logic dismisses it.
#include "layout_model/describe.h"

namespace lyo::climbtower::ClimbDetailWin {

constexpr auto rule(Name name, std::string_view text) { return label(name, text, 22, {229, 229, 229}).anchor(0, 0.5); }

// Entries are unlimited; the first three floors unlock the fourth and a better experience wheel; the dungeon resets at
// midnight, and cleared levels then take one tap; the ranking refreshes every half hour.
constexpr auto rules = siblings(
  rule("Text_1_0", "1、问鼎仙魔每天不限进入次数；").tag(362).size(305, 25).at(33.7557, 261.8133),
  rule("Text_1_0_0",
    "2、击杀前三层怪物后，即可进入第四层获得大量\n"
    "奖励，并且激活更高等级经验轮，获得大量属性\n"
    "以及经验加成").tag(363).size(477, 75).at(33.756, 192.1898),
  rule("Text_1_0_1",
    "3、每天24:00副本重置，重置后可一键完成已通\n"
    "过的关卡；").tag(412).size(465, 50).at(33.756, 113.6395),
  rule("Text_1_0_1_0", "4、排行榜每30分钟刷新一次；").tag(413).size(289, 25).at(33.756, 59.0798));

constexpr auto tree = sizedRoot(530, 350).holds(
  panel("Panel_1").tag(360).size(530, 350).touch().background(picture::innerBackdrop).nineSlice(16, 14, 18, 16).holds(
    label("Text_1", "问鼎仙魔玩法说明", 26, colour::brightYellow).tag(361).size(210, 30).at(123.7661, 311.6346),
    rules));

extern constexpr Layout Result{tree};

}  // namespace lyo::climbtower::ClimbDetailWin
