// Asks whether to leave a running experience dungeon, and warns that rewards count only up to the progress made.
// Unlike the other dialogs it takes its pictures from loose files and its texts' font from the platform.
#include "layout_model/describe.h"

namespace lyo::fuben::ExitFubenWin {

constexpr auto frame = siblings(
  image("Image_12", picture::placeholder).tag(218).size(460, 280).at(240.7985, 150.9583).nineSlice(22, 175, 23, 181),
  image("Image_11", "vorpa_res/ui/common/tips/tispBg2.png"_file).tag(217)
    .size(440, 155).at(236, 177).nineSlice(26, 20, 29, 23),
  image("Image_4", "vorpa_res/ui/common/tips/title.png"_file).tag(214).size(258, 55).at(244.7381, 299.1014).holds(
    image("Image_3", "vorpa_res/ui/fuben/tip_txt.png"_file).tag(215).size(67, 39).at(132.8105, 27.9382)),
  button("closeBtn", "vorpa_res/ui/common/tips/close_btn.png"_file).tag(216)
    .size(75, 69).at(459.9385, 282.5801).nineSlice(15, 11, 45, 47));

constexpr auto answer(Name name, Picture picture, std::string_view caption) {
  return button(name, picture)
    .size(130, 60).nineSlice(15, 11, 100, 38).title(caption, 26, {229, 229, 229}).defaultFont();
}

constexpr auto answers = siblings(
  answer("okBtn", "vorpa_res/ui/common/blue_big_btn.png"_file, "确定").tag(219).at(121.0688, 53.649),
  answer("cancelBtn", "vorpa_res/ui/common/green_btn.png"_file, "取消").tag(220)
    .at(354.853, 54.7247).anchor(0.5401, 0.5179));

constexpr auto message = siblings(
  label("Text_27", "当前经验副本进行中，是否确认退出？", 20, {173, 216, 230}).tag(221)
    .size(340, 20).at(220.04, 220.9621).defaultFont(),
  label("Text_27_0", "(确定退出则奖励只计数到当前进度)", 20, {165, 42, 42}).tag(222)
    .size(320, 20).at(215.1876, 192.3941).defaultFont());

constexpr auto tree = sizedRoot(500, 323).holds(
  panel("Panel_8").tag(212).size(500, 323).touch().holds(
    panel("Panel").tag(213).size(476, 298).touch()
      .background("vorpa_res/ui/common/tips_bg.png"_file).nineSlice(53, 41, 51, 31).holds(frame, answers, message)));

extern constexpr Layout Result{tree};

}  // namespace lyo::fuben::ExitFubenWin
