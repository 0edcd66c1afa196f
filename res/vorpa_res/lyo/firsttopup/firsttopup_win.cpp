// The first top-up gift drawn as a hanging scroll. The logic loads the two award icons and "Image_Fight", puts the
// items into "panelFirst" (first top-up) or "panelAdd" (cumulative top-up), and plays the glows around the icons.
#include "layout_model/describe.h"

namespace lyo::firsttopup::firsttopup_win {

// Lays out a scroll with a showcase on either side and the goal and item panels between them, and
// attaches a frame animation to the two glow sprites. The node tree and the animation are separate
// constants that meet in Result. The tracks refer to Sprite_1 and Sprite_2 by name, so a sprite
// renamed in its showcase must be renamed in tracks too.
constexpr Picture sign = "firsttopup/sign.png"_frame;
// Serves both as the sprites' first picture and as the key at frame 0, so the glow looks the same
// before the clip starts and on its first frame.
constexpr Picture firstGlow = "firsttopup/effect/10000.png"_frame;

// The drawn width comes from the scale: 506 times 1.7689 is about 895, so the rod sticks out some
// 50 units on either side of the 792-wide backdrop.
constexpr auto rod(Name name) {
  return image(name, "firsttopup/juanzhou.png"_frame).size(506, 29).scale(1.7689, 1).nineSlice(166, 9, 174, 11);
}

constexpr auto scroll = siblings(
  image("Image_2", "vorpa_res/ui/jpg/firstopup/BG.jpg"_file).tag(5).size(792, 410).at(567, 321),
  rod("Image_4").tag(8).at(569.7, 531.5).flipY(),
  rod("Image_4_0").tag(9).at(568.2, 114.6),
  image("Image_1", sign).tag(59).size(243, 60).at(327.7, 563.8),
  image("headTitle", "firsttopup/title.png"_frame).tag(7).size(604, 246).at(577.7, 578.1877),
  image("Image_6", "firsttopup/decorate_01.png"_frame).tag(10).size(188, 160).at(188.4, 478).hidden(),
  image("Image_7", "firsttopup/decorate_02.png"_frame).tag(11).size(827, 172).at(571, 183.3).hidden());

constexpr auto figure = panel("Panel_man").tag(140).size(200, 200).at(179, 200).touch().holds(
  image("figurePic", "firsttopup/man.png"_frame).tag(141).size(399, 494).at(73, 88));

constexpr auto leftShowcase = panel("AddAwardleft").tag(13).size(200, 200).at(179.1795, 200).touch().holds(
  image("Image_leftIcon", picture::placeholder).tag(15).at(97.3608, 155.3),
  sprite("Sprite_1", firstGlow).tag(471).size(400, 400).at(105.7, 131.1),
  image("Image_10", "firsttopup/word_03.png"_frame).tag(16).size(162, 35).at(98.6, 26.4));

// The bottom pictures form one row: the word ends at x = 88.6, the plus sign covers 90.1 to 112.1,
// and Image_Fight starts at 116.45. Its anchor is the lower left corner, so a wider picture grows
// away from the plus sign.
constexpr auto rightShowcase = panel("PanelRight").tag(17).size(200, 200).at(757.898, 200).touch().holds(
  image("Image_rightIcon", picture::placeholder).tag(19).at(98.5398, 141.2),
  sprite("Sprite_2", firstGlow).tag(486).size(400, 400).at(99, 123.1),
  image("Image_zhanli", "firsttopup/fight_word.png"_frame).tag(20).size(54, 30).at(61.6, 23.4),
  image("Image_add", "firsttopup/add.png"_frame).tag(359).size(22, 26).at(101.1, 21.5),
  image("Image_Fight", picture::placeholder).tag(487).size(46, 46).at(116.45, 15.92).anchor(0, 0));

// "First top-up 10" and "cumulative top-up 10", each followed by its mark.
constexpr auto stateCaptions = siblings(
  label("Text_3", "首充 10", 24, colour::charcoalText).tag(28).size(78, 28).at(103.8, 74.8).hidden(),
  label("Text_3_0", "累充 10", 24, {205, 211, 232}).tag(29)
    .size(78, 28).at(250.4, 72.6).anchor(0.4022, 0.4172).hidden(),
  image("Image_18", "firsttopup/s1.png"_frame).tag(34).size(30, 30).at(160.6, 78.9).hidden(),
  image("Image_18_0", "firsttopup/s1.png"_frame).tag(35).size(30, 30).at(314.6, 80.1).skew(1.2066, 1.2061).hidden());

constexpr auto goal = panel("Panel_5").tag(23).size(400, 150).at(371.9, 376).touch().holds(
  label("Text_2", "今日首充10元宝，战力暴增", 24, colour::darkBrownText).tag(27)  // "top up 10 ingots today"
    .size(287, 28).at(198, 15).scale(0.7952, 0.8623),
  stateCaptions,
  image("switchPic", "firsttopup/word_4.png"_frame).tag(476).size(543, 41).at(-3.9996, 91).anchor(0, 0),
  image("Image_zhuangbei", "firsttopup/word_ZQ.png"_frame).tag(477).size(99, 51).at(125.9, 115.1));

// Hung by the upper left corner, the host covers x 382 to 752 and y 220 to 370, which keeps it
// inside the frame showItems. Both hosts take this same rectangle.
constexpr auto awardHost(Name name) { return panel(name).size(370, 150).at(382, 370).anchor(0, 1).touch(); }

constexpr auto awards = siblings(
  image("showItems", "firsttopup/frame.png"_frame).tag(7149).size(388, 169).at(378.5, 379.5).anchor(0, 1),
  awardHost("panelFirst").tag(7150),
  awardHost("panelAdd").tag(262));

// Two of these share one place, and one caption: "textCharge" ("go and top up"), which is a child of the root.
constexpr auto topUpButton(Name name) {
  return button(name, "firsttopup/BTN_topup.png"_frame).size(186, 56).at(568, 170).nineSlice(15, 11, 156, 34);
}

// Panel_1 is as large as the root and centred in it, so their origins coincide and (568, 170) is
// the same point for the buttons inside the panel and for textCharge outside it. If the panel
// moves, the caption does not follow.
constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("Panel_1").tag(2).size(1136, 640).at(568, 320).anchor(0.5, 0.5).touch().holds(
    scroll,
    topUpButton("btnTopUp").tag(12),
    button("btnClose", "firsttopup/BTN_close.png"_frame).tag(6)
      .size(47, 58).at(953.7, 537.7).pinLeft().pinTop().nineSlice(15, 11, 17, 36),
    figure,
    leftShowcase,
    rightShowcase,
    goal,
    awards,
    topUpButton("btnCharge").tag(149),
    image("Image_1_0", sign).tag(60).size(243, 60).at(810.6, 566.1).flipX()),
  label("textCharge", "前往充值", 25, colour::offWhiteText).tag(683).size(103, 29).at(568, 170));

// Swaps the picture every 5 frames, eight pictures from frame 0 to 35. Both sprites get the same
// keys, so their glows match frame for frame.
constexpr TrackDescription glowTrack(Name node) {
  return {node, TrackProperty::texture, {
    {0, firstGlow},
    {5, "firsttopup/effect/10001.png"_frame},
    {10, "firsttopup/effect/10002.png"_frame},
    {15, "firsttopup/effect/10003.png"_frame},
    {20, "firsttopup/effect/10004.png"_frame},
    {25, "firsttopup/effect/10005.png"_frame},
    {30, "firsttopup/effect/10006.png"_frame},
    {35, "firsttopup/effect/10007.png"_frame}}};
}

constexpr TrackDescription tracks[] = {glowTrack("Sprite_1"), glowTrack("Sprite_2")};
constexpr ClipDescription clips[] = {{"animation0", 0, 35}};

// The duration, the end of the clip and the last key are all 35, so a longer glow has to change
// the three together.
extern constexpr Layout Result{tree, {.duration = 35, .timeSpeed = 0.5833, .tracks = tracks, .clips = clips}};

}  // namespace lyo::firsttopup::firsttopup_win
