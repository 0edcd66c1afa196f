// The dungeon feast page, for the event that gives free dungeon entries. The logic writes "Text_time_des" and adds a
// festivalFbFeastNode per dungeon to "ListView_node".
#include "layout_model/describe.h"

namespace lyo::festivalActivity::festivalFbFeast {

// Puts a banner with two captioned lines of text above a list that starts empty. Each banner text
// is placed by the middle of its left edge, so the values keep starting at x 98.8 however long
// they are. The banner's parts are siblings with no node around them, so their positions count
// from "Panel_main".
constexpr auto bannerText(Name name, std::string_view text) {
  return label(name, text, 20, colour::offWhiteText).anchor(0, 0.5);
}

constexpr auto banner = siblings(
  image("img_title", "async_ui/festivalActivity/bg_3.jpg"_file).tag(57).size(834, 203).at(412.2, 406.3),
  image("Image_139", "openserver/black_bg.png"_frame).tag(83)
    .size(832, 61).at(412.9, 336.8).nineSlice(274, 10, 284, 11),
  bannerText("Text_50", "活动规则: ").tag(657).at(2.3, 346.4),
  bannerText("Text_50_0_0", "活动时间: ").tag(95).at(2, 319.9),
  bannerText("Text_rule_des", "活动期间, 领取副本福利, 免费增加副本次数").tag(786).at(98.8, 347.4),
  bannerText("Text_time_des", "2017年10月12日12:00:00 - 2017年10月12日12:00:00").tag(787).at(98.8, 319.3));

// The list reaches from y 6 to 284, below the split line at 296.7. Rows are 116 high, so two show
// whole (232 of 278) and a third in part. The scale stretches the line from 800 to about 842, the
// width of the panel.
constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("Panel_main").tag(528).size(840, 510).at(7.5, -0.2).touch().holds(
    image("Image_13", picture::splitLine).tag(356).size(800, 3).at(420.2, 296.7).scale(1.0529, 1).nineSlice(6, 0, 8, 2),
    banner,
    verticalList("ListView_node").tag(925).size(850, 278).at(-1, 6),
    image("img_1", "async_ui/festivalActivity/img_1.png"_file).tag(58).size(199, 171).at(704.8, 398.8)));

extern constexpr Layout Result{tree};

}  // namespace lyo::festivalActivity::festivalFbFeast
