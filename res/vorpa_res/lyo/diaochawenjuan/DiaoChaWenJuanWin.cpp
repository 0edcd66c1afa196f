// The questionnaire, one question at a time. The logic writes the question into "Panel_1", then either fills
// "ListView_1" with copies of "Panel_cell" or shows "Panel_3" in the same place for an answer in words.
#include "layout_model/describe.h"

namespace lyo::diaochawenjuan::DiaoChaWenJuanWin {

constexpr Colour inkBrown{97, 43, 29};
constexpr Picture answerBox = "diaochawenjuan/btn_4.png"_frame;

constexpr auto arrow(Name name) { return button(name, "common_2/common2_arrow.png"_frame).size(28, 41); }

constexpr auto paging = siblings(
  label("Text_page", "第1题(共10题)", 18, inkBrown).tag(85).size(113, 21).at(429, 93),
  arrow("btn_1").tag(43).at(328, 95),
  arrow("btn_2").tag(44).at(530, 95).flipX());

constexpr auto writtenAnswer = panel("Panel_3").tag(16).size(350, 140).at(174, 138).hidden()
  .background(answerBox).nineSlice(9, 9, 12, 12).holds(
  textInput("TextField_1", "", 18, inkBrown).tag(15)
    .size(346, 132).at(2, 4).anchor(0, 0).placeholder("请输入内容...").maxLength(110));

// The option's text goes into "Panel_2".
constexpr auto optionTemplate = panel("Panel_cell").tag(89).size(350, 40).at(174, 138).hidden().holds(
  checkBox("CheckBox_1", answerBox, picture::tick).tag(90).size(30, 30).at(5, 35).anchor(0, 1).pinLeft().pinTop(),
  panel("Panel_2").tag(91).size(295, 21).at(45, 31).anchor(0, 1).pinLeft().pinTop());

constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("win_panel").tag(46).size(1136, 640).followSize().touch().holds(
    image("win_bg", "async_ui/diaochawenjuan/bg1.png"_file).tag(466).size(859, 609).at(556.64, 371.2).followXY().holds(
      button("btn_close", "diaochawenjuan/btn_1.png"_frame).tag(467).size(69, 50).at(819, 391),
      paging,
      button("btn_3", "diaochawenjuan/btn_2.png"_frame).tag(41).size(107, 107).at(741, 56),
      button("btn_4", "diaochawenjuan/btn_3.png"_frame).tag(42).size(198, 264).at(684, 338),
      panel("Panel_1").tag(87).size(350, 23).at(174, 284).touch(),
      writtenAnswer,
      verticalList("ListView_1").tag(86).size(350, 140).at(174, 138),
      optionTemplate)));

extern constexpr Layout Result{tree};

}  // namespace lyo::diaochawenjuan::DiaoChaWenJuanWin
