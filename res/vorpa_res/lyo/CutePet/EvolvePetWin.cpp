// The evolution window: the route of a pet's five forms on the left, and what the form brings on the right. The logic
// sets each tile's icon, ring and lock, and shows "panel_show_level" until the top form, then "panel_max_level".
#include "layout_model/describe.h"

namespace lyo::CutePet::EvolvePetWin {

// Leaves the box size and the place to the caller, who chains them on.
constexpr auto centredLabel(Name name, std::string_view text, int fontSize, Colour colour) {
  return label(name, text, fontSize, colour).alignCentre().alignMiddle();
}

// One stop on the route. The ring starts hidden and the lock starts shown, so a tile looks locked
// until the logic changes it. The children have the same names in every tile, so a search by name
// has to start from the tile. Callers pass four tags, for the tile and its three children.
constexpr auto formTile(Name name, Picture tile = "CutePet/pet_icon_bg.png"_frame, Size size = {63, 63}) {
  // Half the tile's size, so that the three pictures sit in the middle of either tile: (31.5,
  // 31.5) for the usual one and (52, 33.5) for the last form's 104 by 67.
  const Vec2 centre{size.width / 2, size.height / 2};
  return image(name, tile).size(size.width, size.height).holds(
    image("image_select", "CutePet/btn_icon_select.png"_frame).size(75, 75).at(centre).followXY().hidden(),
    image("image_icon", "vorpa_res/icon/pet/1.png"_file).size(68, 68).at(centre).followXY(),
    image("image_lock", "CutePet/lock.png"_frame).size(29, 17).at(centre).followXY());
}

// Starts hidden, like the condition box. Callers give two nearly equal skews, which turn the arrow
// instead of slanting it.
constexpr auto routeArrow(Name name) {
  return image(name, "common_2/common2_arrow.png"_frame).size(28, 41).scale(0.8).hidden().flipX();
}

// The arrows join the first four tiles: turned by about 48 where the route falls from tile 1 to 2,
// level from 2 to 3, and by about -55.5 where it climbs from 3 to 4. None leads to the fifth tile.
// The backdrop comes first so that the rest lies over it.
constexpr auto route = siblings(
  image("Image_1", "async_ui/CutePet/up_pet_bg.png"_file).tag(2925).size(440, 400).at(217.4, 214.7),
  image("Image_2", "CutePet/title_bg.png"_frame).tag(2926).size(234, 29).at(228, 452.3).holds(
    centredLabel("text_pet_name", "进化路线", 20, colour::slateText).tag(2927)  // "evolution route"
      .size(83, 23).at(117, 14.5).followXY()),
  formTile("image_icon_1").at(91.2, 198.8).tags(2928, 2939, 2929, 2944),
  formTile("image_icon_2").at(155.2, 104.6).tags(2930, 2940, 2931, 2945),
  formTile("image_icon_3").at(287.7, 104.6).tags(2932, 2941, 2933, 2948),
  formTile("image_icon_4").at(347.4, 207.8).tags(2934, 2942, 2935, 2949),
  formTile("image_icon_5", "CutePet/finally.png"_frame, {104, 67}).at(221.3, 346).tags(2937, 2943, 2938, 2950),
  routeArrow("Image_26").tag(2956).at(115.3, 149.7).skew(47.9851, 47.986),
  routeArrow("Image_26_0").tag(2957).at(223.5, 95).skew(-0.1469, -0.1434),
  routeArrow("Image_26_0_0").tag(2958).at(329.5, 150.6).skew(-55.5119, -55.5079));

// Both views list the same four attributes, on strips of alternating shade.
struct Attribute {
  std::string_view caption;
  // Fitted to the caption at font size 16: four characters take 67 and five take 83. A new wording
  // needs a new width.
  double captionWidth;
};

constexpr Attribute formLevel{"形态等级", 67};
constexpr Attribute satietyCap{"饱食度上限", 83};
constexpr Attribute favourCap{"好感度上限", 83};
constexpr Attribute supportLevel{"支援等级", 67};

// Anchored at the middle of its left edge, so captions of different widths line up on the left
// when given about the same x.
constexpr auto caption(Name name, Attribute attribute) {
  return label(name, attribute.caption, 16, colour::slateText).size(attribute.captionWidth, 18).anchor(0, 0.5);
}

// The anchor is on the left but the text is centred: at x = 150.5 the box runs to 180.5 and the
// number stands around 165.5.
constexpr auto value(Name name) {
  return centredLabel(name, "888", 17, colour::valueBlue).size(30, 20).anchor(0, 0.5).followX();
}

// The strips leave slicing and stretching to the caller, since the rows differ in that.
constexpr auto oddStrip(Name name) { return image(name, "common_2/bd_h.png"_frame).size(296, 29); }
constexpr auto evenStrip(Name name) { return image(name, "common_2/bd_l.png"_frame).size(296, 29); }
constexpr auto headingStrip(Name name) { return image(name, "common_2/title_bg.png"_frame).size(181, 28); }

// "Bond level reaches", and the level asked for.
constexpr auto condition(int number, Vec2 captionAt, Vec2 levelAt) {
  // The caption is anchored at its right end and the level at its left end, so the two points set
  // the gap between them: 164.3 - 161.5 = 2.8 in the first row, and the same in the other two.
  // Move both points together to keep it. The two tags go to the caption and the level.
  return siblings(
    centredLabel(numbered("text_cond_", number), "仙路情缘达:", 17, colour::slateText)
      .size(91, 20).at(captionAt).anchor(1, 0.5).followX(),
    centredLabel(numbered("text_cond_value_", number), "LV30", 17, colour::valueBlue)
      .size(37, 20).at(levelAt).anchor(0, 0.5).followX());
}

// The rows are placed in the box's own coordinates, about 20.7 apart. The box's lower edge is at
// 99 - 96 / 2 = 51 in the view, which puts the heading at 51 + 78.7 = 129.7.
constexpr auto conditionBox = image("image_up_tip", picture::innerBackdrop).tag(2965)
  .size(274, 96).at(217.9, 99).hidden().nineSlice(16, 14, 18, 16).holds(
  centredLabel("text__0_0_0_0", "进化条件", 18, colour::slateText).tag(3013).size(75, 21).at(137, 78.7).followX(),
  condition(1, {161.5, 55.1}, {164.3, 55.2}).tags(3014, 3017),
  condition(2, {160.7, 34.3}, {163.5, 34.5}).tags(3018, 3019),
  condition(3, {160.8, 13.6}, {163.6, 13.8}).tags(3022, 3023));

// Each row has a caption, a strip, the present value at x = 150.5 and the next one at 290.2; the
// arrow that the view adds stands between the two columns. The level row has names of its own,
// while the numbers 1 to 3 in the other names stand for satiety, favour and support.
constexpr auto nowAndNext = panel("Panel_45").tag(455).size(430, 180).at(217, 265).anchor(0.5, 0.5).touch().holds(
  caption("text_attr_name_1_1_0", formLevel).tag(1092).at(13.3, 158),
  oddStrip("Image_99_0_0_0_0").tag(1091).at(266.4, 160).nineSlice(71, 20, 225, 4),
  value("text_cur_level").tag(1093).at(150.5, 158.2),
  value("text_next_level").tag(1094).at(290.2, 157.6),

  caption("text_attr_name_1_1", satietyCap).tag(3073).at(12.6, 121),
  evenStrip("Image_99_0_0_0").tag(3077).at(267.7, 122).nineSlice(71, 20, 225, 4),
  value("text_attr_value_1").tag(3079).at(150.5, 120),
  value("text_up_value_1").tag(3084).at(290.2, 120),

  caption("text_attr_name_1_2", favourCap).tag(3072).at(12.9, 85),
  oddStrip("Image_99").tag(3076).at(265.7, 85).stretchHeight(),
  value("text_attr_value_2").tag(3081).at(150.5, 83),
  value("text_up_value_2").tag(3085).at(290.2, 83),

  caption("text_attr_name_1_3", supportLevel).tag(3071).at(12.9, 48),
  evenStrip("Image_99_0_0").tag(3074).at(267.7, 48),
  value("text_attr_value_3").tag(3082).at(150.5, 47),
  value("text_up_value_3").tag(3086).at(290.2, 47));

// Showing this view shows neither "btn_up" nor the condition box: each is hidden in its own right.
// The hint, "every newly unlocked form raises the form level", lies across the condition box's heading.
constexpr auto nextFormView = panel("panel_show_level").tag(3067).size(430, 440).at(38, 26.6).hidden().touch().holds(
  headingStrip("Image_27").tag(2961).at(217.6, 400).holds(
    centredLabel("text__0_0_0", "形态进化", 18, colour::slateText).tag(2962)  // "form evolution"
      .size(75, 21).at(90.5, 12).followX()),
  button("btn_up", picture::confirmButton).tag(3009).size(98, 48).at(216.3, 7.7).followX().hidden()
    .nineSlice(15, 11, 67, 25).title("进 化", 18, colour::plumCaption),  // "evolve"
  conditionBox,
  centredLabel("text__0_0_0_0_0", "每次解锁新形态均可提升形态等级", 18, colour::slateText).tag(1854)
    .size(273, 21).at(215, 130).followX(),
  nowAndNext,
  image("Image_52", picture::largeArrow).tag(3088).size(55, 60).at(225.4, 280).scale(0.5));

// Unlike the other view, this one starts shown. The two cover nearly the same area, so switching
// means hiding one as well as showing the other. Here the captions lie on the strips, which start
// at 247 - 148 = 99 while the captions start near 122, so each strip is listed before its caption.
// Both views have a heading label named "text__0_0_0": look it up from the view, not from the
// window.
constexpr auto topFormView = panel("panel_max_level").tag(3068).size(430, 430).at(38.9, 41.2).holds(
  image("Image_89", "CutePet/max_level.png"_frame).tag(456).size(223, 137).at(215, 116.1).followXY(),
  headingStrip("Image_27_0").tag(3096).at(218.9, 390).holds(
    centredLabel("text__0_0_0", "形态属性", 18, colour::slateText).tag(3097)  // "form attributes"
      .size(75, 21).at(90.5, 10.1).followXY()),

  evenStrip("Image_99_0_0_1").tag(3098).at(247, 214),
  oddStrip("Image_99_1").tag(3100).size(296, 31.2).at(245, 252).stretchHeight(),
  evenStrip("Image_99_0_0_0_0").tag(3101).at(247, 290).nineSlice(71, 20, 225, 4),
  caption("text_m_attr_name_1", satietyCap).tag(3102).at(121.9, 290),
  value("text_max_value_1").tag(3103).at(274.6, 290),
  caption("text_m_attr_name_2", favourCap).tag(3104).at(122.2, 252),
  value("text_max_value_2").tag(3105).at(274.6, 252),
  caption("text_m_attr_name_3", supportLevel).tag(3106).at(122.2, 213),
  value("text_max_value_3").tag(3108).at(274.6, 213),

  oddStrip("Image_99_1_0").tag(1095).size(296, 31.2).at(245.8, 329).stretchHeight(),
  caption("text_m_attr_name_2_0", formLevel).tag(1096).at(122.9, 329),
  value("text_max_level").tag(1097).at(274.6, 329));

// The column picture is listed first, so it lies behind whichever view is shown.
constexpr auto formPanel = panel("panel_attr").tag(2959).size(494, 487).at(442.4, -0.3).touch().holds(
  image("image_bg", picture::columnBackdrop).tag(2960).size(480, 487).at(10, 0).anchor(0, 0).followHeight(),
  nextFormView,
  topFormView);

// "Panel_1" takes touches over its whole area, so one that nothing inside it takes stops here and
// does not reach what lies beneath. The close button is inside that panel, and so moves and hides
// with it.
constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("Panel_1").tag(287).size(1136, 640).followXY().followSize().touch().holds(
    image("Image_bg", picture::windowFrame).tag(422)
      .size(1120, 632).at(569, 319).followX().nineSlice(277, 208, 641, 224),
    image("image_title", "winName/win_cute_pet_up.png"_frame).tag(553).size(136, 40).at(212.6592, 575.36).followXY(),
    panel("panel_main").tag(2665).size(970, 500).at(83.7, 52.4).touch().holds(route, formPanel),
    button("btn_close", picture::closeButton).tag(555)
      .size(72, 69).at(1047.733, 566.3889).followX().nineSlice(15, 11, 42, 47)));

extern constexpr Layout Result{tree};

}  // namespace lyo::CutePet::EvolvePetWin
