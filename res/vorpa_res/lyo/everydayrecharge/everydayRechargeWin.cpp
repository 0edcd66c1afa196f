// The daily top-up showcase, with a tab for each reward bracket. The logic writes "txt_charge" and "txt_lefttime",
// shows the chosen tab's "select_bg", and puts that bracket's page into "inner_panel" and shows it.
#include "layout_model/describe.h"

namespace lyo::everydayrecharge::everydayRechargeWin {

// "Topped up today" and "time until the end", each followed by its value.
constexpr auto bottomLine = siblings(
  label("Text_26", "今日充值：", 20, colour::darkRedText).size(90, 23).at(324, 56),
  label("txt_charge", "3000元宝", 20, colour::valueBlue).size(87, 23).at(380.5, 56).anchor(0, 0.5),
  label("Text_26_0", "结束倒计时：", 20, colour::darkRedText).size(110, 23).at(645, 56),
  label("txt_lefttime", "12小时12分12秒", 20, colour::valueBlue).size(137, 23).at(705.5, 56).anchor(0, 0.5));

constexpr Colour tabPeach{254, 209, 173};

// Reads downwards: "top up a total of", the amount, "ingots".
constexpr auto tab(Name name, std::string_view amount, double amountWidth) {
  return panel(name).size(73, 140).touch().holds(
    image("unselect_bg", "newerChargeActivity/unselect_bg.png"_frame).size(73, 140).at(36.5, 70).followXY(),
    image("select_bg", "newerChargeActivity/select_bg.png"_frame).size(73, 140).at(36.5, 70).followXY().hidden(),
    label("title_1", "累充", 20, tabPeach).size(42, 23).at(35.77, 101).followX(),
    label("title_2", amount, 24, tabPeach).size(amountWidth, 28).at(35.77, 69).followX(),
    label("title_3", "元宝", 20, tabPeach).size(43, 23).at(35.77, 38).followX());
}

constexpr auto tabs = siblings(
  tab("tab_1", "1000", 50).at(173, 362).tags(318, 319, 320, 321, 323, 322),
  tab("tab_2", "2000", 55).at(173.04, 197).tagsFrom(324),
  tab("tab_3", "4000", 55).at(173.04, 32).tagsFrom(330));

constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("main_panel").tag(302).size(1136, 640).followXY().touch().holds(
    image("Image_31", "newerChargeActivity/main_bg.png"_frame).tag(303).size(1136, 640).at(568, 320).followXY(),
    image("imagee_title", "everydayrecharge/title_bg_1.png"_frame).tag(304).size(474, 80).at(568, 537.6).followXY(),
    panel("inner_panel").tag(24).size(670, 460).at(336, 230.4).anchor(0.5, 0.5).followY().hidden().touch(),
    button("btn_close", "newerChargeActivity/btn_close.png"_frame).tag(308)
      .size(55, 82).at(1002, 509).nineSlice(15, 11, 25, 60),
    bottomLine.tagsFrom(72),
    tabs));

extern constexpr Layout Result{tree};

}  // namespace lyo::everydayrecharge::everydayRechargeWin
