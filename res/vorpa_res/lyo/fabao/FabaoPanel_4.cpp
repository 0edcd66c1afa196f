// The remelting page of the magic-treasure window, where treasures are given up for pills. The logic shows "Panel" when
// the page is chosen, lists the candidates in "listPanel" and puts the chosen ones in "itemBg_1" to "itemBg_4".
#include "layout_model/describe.h"

namespace lyo::fabao::FabaoPanel_4 {

// An option is ticked while its mark is shown. Neither image takes touches; "Panel_6", beneath all three, does.
constexpr auto tickBox(int number, Vec2 boxPosition, Vec2 markPosition) {
  return siblings(
    image(numbered("selectBg_", number), picture::checkBox).size(28, 28).at(boxPosition),
    image(numbered("selectImage_", number), picture::tick).size(30, 30).at(markPosition));
}

constexpr auto tickCaption(Name name, std::string_view text) {
  return label(name, text, 22, colour::charcoalText).size(179, 25);
}

// One tap takes every treasure of low, middle or high quality.
constexpr auto oneTapOptions = siblings(
  tickBox(1, {35.2028, 120.4345}, {35.6783, 121.876}),
  tickCaption("Text_19", "一键回炉下品法宝").at(148.1674, 115.8062),
  tickBox(2, {36.0192, 74.9936}, {36.4949, 76.4349}),
  tickCaption("Text_19_0", "一键回炉中品法宝").at(148.9843, 70.3651),
  tickBox(3, {36.4279, 28.3916}, {36.9035, 29.8327}),
  tickCaption("Text_19_0_0", "一键回炉上品法宝").at(149.3927, 23.7628));

constexpr auto candidates = panel("leftPanel").size(325, 520).at(29.4282, 34.6509).touch()
  .background(picture::innerBackdrop).nineSlice(18, 18, 14, 8).holds(
  panel("listPanel").size(325, 355).at(3, 162.19).touch(),
  panel("Panel_6").size(320, 150).touch(),
  image("Image_10", "fabao/fabao_split.png"_frame).size(662, 39).at(163.1965, 152.8382).scale(0.5),
  image("Image_25", "common_/drop_down.png"_frame).size(26, 14).at(156.3751, 153.1041),
  oneTapOptions);

constexpr auto chosenSlot(Name name, Vec2 badgePosition, Vec2 flagPosition) {
  return image(name, "fabao/equip_bg.png"_frame).size(74, 74).holds(
    image("itemIcon", picture::sampleSkillIcon).size(70, 70).at(36.598, 37.5989),
    image("Image_1", "mainpanel/level_bg.png"_frame).size(40, 38).at(badgePosition).hidden(),
    image("qualityIcon", "vorpa_res/ui/fabao/flag_1.png"_file).size(36, 64).at(flagPosition).anchor(0, 0).scale(0.7));
}

constexpr auto chosen = siblings(
  label("Text_16", "点击选择左侧列表中法宝，进行回炉", 22, colour::charcoalText).size(355, 25).at(681.2441, 531.0441),
  panel("Panel_10").size(706, 520).at(357.7473, 34.2618).touch().nineSlice(-42, -42, 84, 84).holds(
    image("Image_4", picture::splitLine).size(530, 2).at(342.3848, 483.272),
    image("Image_4_0", picture::splitLine).size(530, 2).at(341.1149, 391.9651)),
  chosenSlot("itemBg_1", {10, 60.8183}, {-2.7591, 30.835}).at(553.2578, 470.0193),
  chosenSlot("itemBg_2", {10, 60}, {-2.5151, 30.7615}).at(652.1262, 470.2325),
  chosenSlot("itemBg_3", {10, 60}, {-2.5858, 30.7854}).at(750.7286, 470.4458),
  chosenSlot("itemBg_4", {10, 60}, {-3.1364, 30.7229}).at(850.8044, 470.5674));

// Remelting may yield aptitude and washing pills, skills turn into washing pills, and the treasure is gone.
constexpr auto yieldNote = image("Image_42", "fabao/transparent_bottom.png"_frame)
  .size(480, 39).at(666.7937, 119.8882).holds(
  label("Text_17", "回炉后有可能获资质丹，洗练丹，技能折算成洗练丹，被回炉将会消失", 18, colour::creamText)
    .size(561, 21).at(278.412, 21.5463));

constexpr auto tree = sizedRoot(1090, 600).holds(
  panel("Panel").size(1090, 600).at(-0.4, 1.7).hidden().holds(
    image("huilu_bg", "vorpa_res/ui/jpg/fabao/backToNew.jpg"_file).size(686, 534).at(705.0334, 297.4113),
    candidates,
    chosen,
    yieldNote,
    button("backToNewBtn", picture::pinkButton)  // "remelt"
      .size(137, 57).at(696.1656, 66.8765).nineSlice(15, 11, 107, 35).title("回炉", 22)).tagsFrom(3028));

extern constexpr Layout Result{tree};

}  // namespace lyo::fabao::FabaoPanel_4
