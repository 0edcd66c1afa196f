// The tips of one rune of the divine arms. The logic sets the icon, name and level in the header, and adds the rune's
// effect to "Panel_showEffDec" and what activates it to "Panel_actCondition".
#include "layout_model/describe.h"

namespace lyo::bowArrow::bowArrowTip {

constexpr Stored badgeMargins{.marginTop = 34.3564, .marginBottom = -2.3564};
constexpr Stored blockerMargin{.marginRight = -2.5229};

// For all its name, "Image_active" is the badge of a rune that is not activated.
constexpr auto header = image("Image_top", "common_2/tips_title_white.png"_frame).tag(1098)
  .size(241, 84).at(122.5, 295.5206).followX().holds(
  image("Image_skillIcon", "vorpa_res/icon/skill/23.png"_file).tag(1099).size(85, 85).at(48.0544, 50.535).scale(0.8),
  label("Text_skillName", "紫气东来", 18, colour::headingGold).tag(1100)
    .size(75, 21).at(94.627, 63.6565).anchor(0, 0.5),
  label("Text_skilllevel", "1级", 16, colour::gradeGreen).tag(469).size(25, 18).at(188.6474, 63.6564).anchor(0, 0.5),
  image("Image_active", "common_2/noActive1.png"_frame).tag(1101)
    .size(52, 52).at(201.2377, 23.6437).stored(badgeMargins));

// Both sections use these two names, so the result's slots hold the nodes of the second.
constexpr auto heading(std::string_view text) { return label("Text_2", text, 18, colour::headingGold).size(103, 21); }
constexpr auto splitLine = image("Image_1", "common_2/split.png"_frame).size(240, 1).followX();

constexpr auto effect = panel("Panel_eff").tag(1102).size(240, 60).at(1.9526, 192.7578).touch().holds(
  heading("【符文效果】").tag(1103).at(51.3555, 40.2674),
  panel("Panel_showEffDec").tag(1104).size(200, 30).at(15.5045, -1.6004).touch(),
  splitLine.tag(1155).at(119.712, -39.0465));

constexpr auto condition = panel("Panel_condition").tag(1156).size(240, 80).at(0, 61.3141).touch().holds(
  heading("【激活条件】").tag(1157).at(52.9476, 66.451),
  panel("Panel_actCondition").tag(1158).size(200, 30).at(17.0965, 18.3994).touch(),
  splitLine.tag(1159).at(119.712, -2.0467));

constexpr auto okButton = button("Button_ok", picture::confirmButton).tag(1161)
  .size(97, 47).at(122.5, 36.0008).followX().nineSlice(15, 11, 67, 25).title("确定", 15, colour::plumCaption);

constexpr auto tree = sizedRoot(1136, 640).slotted().holds(
  panel("panel_mian").tag(71)
    .size(1136, 640).at(2.523, -0.5317).stored(blockerMargin).touch().nineSlice(-218, -211, 495, 422).holds(
    image("Image_bg", picture::tipsBackdrop).tag(1097)
      .size(245, 340).at(568, 320).followXY().nineSlice(80, 141, 85, 148).holds(
      header,
      effect,
      condition,
      okButton)));

extern constexpr Layout Result{tree};

}  // namespace lyo::bowArrow::bowArrowTip
