// One card of the keepsake dialog. The logic fills in the keepsake's name, icon, attributes, fighting power and level,
// and shows either the discard button or the keepers' names.
#include "layout_model/describe.h"

namespace lyo::CutePet::KeepsakeItem {

constexpr auto heading = siblings(
  label("text_title", "当前信物", 17, colour::slateText)  // "current keepsake"
    .size(71, 20).at(87.1, 431.3).followXY().alignCentre().alignMiddle(),
  label("text_keepsake_name", "蟠 桃", 18).size(44, 21).at(84.7, 395.5).followXY().alignCentre().alignMiddle(),
  image("image_icon", "vorpa_res/icon/collect/6010.png"_file).size(70, 70).at(86.1, 329.8)).tagsFrom(2173);

// Places one caption and value in the coordinates of the strip that holds them. The value stays
// centred on x 121.7 in the three rows: 56 wide, it runs from 93.7 to 149.7 and just fits the
// strip's 150.
constexpr auto attribute(std::string_view caption, Vec2 captionAt, double valueY) {
  return siblings(
    label("text_attr_name", caption, 16, colour::slateText).size(35, 18).at(captionAt).anchor(0, 0.5),
    label("text_attr_value", "999999", 16, colour::valueBlue).size(56, 18).at(121.7, valueY));
}

constexpr Picture oddStrip = "common_2/bd_h.png"_frame;
constexpr Picture evenStrip = "common_2/bd_l.png"_frame;

// The rows reuse the names "text_attr_name" and "text_attr_value", so a lookup has to start from
// the row's own image. The slice numbers belong to the picture and must change with it. The tags
// are given caption first, then value.
constexpr auto attributes = siblings(
  image("image_attr_1", oddStrip).tag(2291).size(150, 20).at(84, 196.6).nineSlice(154, 19, 142, 1).holds(
    attribute("生命", {25.4, 9.9}, 8.9).tags(2288, 2285)),  // "health"
  image("image_attr_2", evenStrip).tag(2289).size(150, 20).at(85, 173.5).nineSlice(71, 20, 225, 4).holds(
    attribute("攻击", {24.3, 8.9}, 8.5).tags(2287, 2284)),  // "attack"
  image("image_attr_3", oddStrip).tag(2290).size(150, 20).at(84, 149.6).nineSlice(154, 19, 142, 1).holds(
    attribute("防御", {25.9, 8.7}, 8.6).tags(2286, 2283)));  // "defence"

// At 14 per digit and scale 0.9 a digit takes 12.6, so the six shown run from 65.9 to 141.5. The
// strip ends at 162, which leaves room for seven digits but not eight.
constexpr auto fightingPower = siblings(
  image("Image_55", "CutePet/fight_bg.png"_frame).tag(2292).size(152, 32).at(86, 251.4).followX(),
  digitLabel("fightValueNumber", "456789", picture::smallPowerDigits, 14, 18).tag(2401)
    .at(65.9, 249).anchor(0, 0.5).scale(0.9),
  image("Image_56", "CutePet/figt_img.png"_frame).tag(2293).size(34, 19).at(38.5, 249.7));

// The caption grows rightwards from a fixed left edge, the level both ways from x 133.8.
constexpr auto level = siblings(
  label("text_", "等级", 16, colour::slateText).tag(2402).size(35, 18).at(35.8, 218.4).anchor(0, 0.5),
  label("text_level", "Lv.8", 16, colour::slateText).tag(2403).size(28, 18).at(133.8, 218.4));

// The two names lie across the discard button.
constexpr auto keepers = siblings(
  image("Image_108", "CutePet/name_bg.png"_frame).size(103, 26).at(85.3, 121.1).hidden().nineSlice(47, 11, 9, 4),
  label("text_attr_name_1_3_0", "饲养人", 15, colour::slateText).size(48, 17).at(86.1, 117.1).hidden(),
  label("name_1", "玩家名字六字", 15, colour::slateText).size(93, 17).at(84, 97.3).hidden(),
  label("name_2", "玩家名字六字", 15, colour::slateText).size(93, 17).at(84.8, 76.6).hidden()).tagsFrom(2405);

// The card starts with "btn_del" visible and the keepers hidden, so a switch to the names must
// also hide the button.
constexpr auto tree = sizedRoot(172, 444).holds(
  panel("model").tag(3307).size(172, 444).touch().holds(
    image("image_bg", "CutePet/keepsake_bg.png"_frame).tag(731).size(172, 444).anchor(0, 0).followXY(),
    heading,
    attributes,
    fightingPower,
    level,
    button("btn_del", picture::confirmButton).tag(2404)
      .size(98, 48).at(86.3, 75).nineSlice(15, 11, 67, 25).title("舍 弃", 18, colour::plumCaption),
    keepers));

// A constexpr variable is otherwise local to its source file; extern lets other files link to it.
extern constexpr Layout Result{tree};

}  // namespace lyo::CutePet::KeepsakeItem
