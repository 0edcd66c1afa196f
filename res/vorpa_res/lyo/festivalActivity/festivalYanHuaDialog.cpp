// The dialog in which a firework is set off with a wish. The logic adds the cost beside "text_consume", shows or hides
// the tick "autoBuy", and reads the wish from "input".
#include "layout_model/describe.h"

namespace lyo::festivalActivity::festivalYanHuaDialog {

constexpr auto caption(Name name, std::string_view text, int fontSize) {
  return label(name, text, fontSize, colour::creamText).anchor(0, 0.5);
}

constexpr auto cost = siblings(
  image("select_buy_bg", picture::checkBox).tag(804).size(28, 28).at(541.7, 325.9),
  image("autoBuy", picture::tick).tag(805).size(30, 30).at(540.7, 325.4),
  caption("text_consume", "消耗：", 22).tag(806).size(55, 25).at(521.4, 360),
  caption("text_desc_t", "道具不足自动购买", 18).tag(809).size(147, 21).at(565.1, 324.7).alignCentre());

// The hint says "no more than 20 characters", but the input has no limit until the logic turns one on.
constexpr auto wish = siblings(
  caption("text_bress_t", "祝语：", 22).size(55, 25).at(347.7, 272.1),
  caption("text_word_num", "（不超过20个字）", 18).size(141, 21).at(412.7, 270.1),
  textInput("input", "祝大家新年快乐！", 18, colour::creamText).size(450, 70).at(350.3, 245.1).anchor(0, 1),
  image("input_bg", picture::translucentBackdrop)
    .size(480, 90).at(579.6, 211.3).followXY().nineSlice(8, 10, 114, 110)).tagsFrom(810);

constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("panel_root").tag(802).size(1136, 640).followSize().touch().fill(colour::black, 102).holds(
    image("bg_dialog", "async_ui/festivalActivity/bg_4.png"_file).tag(803)
      .size(815, 465).at(563.0016, 320).followXY().touch(),
    cost,
    wish,
    button("btn_ranfang", picture::yellowButton).tag(814)
      .size(132, 60).at(571.3, 128.4).nineSlice(15, 11, 102, 38).title("燃放", 22, colour::chestnutText)),  // "set off"
  button("btn_close_win", "wonderfulActivity/closeBtn.png"_frame).tag(68)
    .size(33, 35).at(851.2048, 411.84).followXY().nineSlice(15, 11, 3, 13));

extern constexpr Layout Result{tree};

}  // namespace lyo::festivalActivity::festivalYanHuaDialog
