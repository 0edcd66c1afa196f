// The titles window: five pages of title cards, of which the logic shows one and fills its "ListView_1". The first page
// also has a banner with the fighting power, "Text_fightvalue".
#include "layout_model/describe.h"

namespace lyo::chenghao::ChenghaoWin {

// Builds the window at compile time as a fixed frame and five page panels stacked on one spot.
// Only the first page starts visible, so changing page means showing one panel and hiding another.
// The five lists share the name "ListView_1", so a lookup has to start from the page's own panel.
constexpr auto frame = panel("Panel_1_0").tag(279).size(1136, 640).touch()
  .background(picture::windowFrame).nineSlice(277, 211, 641, 218).holds(
  sprite("title_split_1", picture::headingLine).tag(280).size(758, 20).at(600, 577),
  button("button_Close", picture::closeButton).tag(281).size(72, 69).at(1072.6936, 609.7911).anchor(0, 1)
    .pinLeft().pinTop().pressed(picture::closeButton).disabled(picture::closeButton).nineSlice(15, 11, 42, 47)
    .gameFont(),
  image("Image_15", "chenghao/windowname.png"_frame).tag(282).size(90, 46).at(193.916, 588.8729));

constexpr auto page(Name name) {
  return panel(name).size(1010, 530).at(568, 307.2).anchor(0.5, 0.5).followXY().touch();
}

constexpr auto cardList = verticalList("ListView_1")
  .background("common_/bg_5.png"_frame).nineSlice(19, 19, 14, 14).gravity(Gravity::centreX).itemMargin(3);

// The banner's lower edge is at 452 - 155 / 2 = 374.5 and the list's top at 370, so a taller
// banner needs a shorter list. The role picture is 194 * 0.78 = 151.3 high and starts at 3, so it
// stays inside the banner's 155.
constexpr auto firstPage = page("Panel_1").tag(287).holds(
  image("chenghao_bg", "async_ui/chenghao/1.jpg"_file).tag(300).size(1015, 155).at(505, 452).followX().holds(
    sprite("fightvalue_7", "chenghao/fightvalue.png"_frame).tag(297).size(176, 49).at(236.4028, 78.9992),
    label("Text_fightvalue", "999999", 52).tag(298).size(170, 60).at(334.6282, 72.5915).anchor(0, 0.5),
    sprite("role_8", "chenghao/role.png"_frame).tag(345)
      .size(358, 194).at(810.0016, 3.0002).anchor(0.5, 0).scale(0.78)),
  cardList.tag(289).size(1010, 370).at(505, 0).anchor(0.5, 0).followX());

// Without a banner the list can take 525 of the page's 530.
constexpr auto laterPage(Name name) { return page(name).hidden().holds(cardList.size(1010, 525)); }

constexpr auto tree = sizedRoot(1136, 640).holds(
  frame,
  firstPage,
  laterPage("Panel_2").tags(290, 292),
  laterPage("Panel_3").tags(293, 294),
  laterPage("Panel_4").tags(295, 296),
  laterPage("Panel_5").tags(770, 771));

extern constexpr Layout Result{tree};

}  // namespace lyo::chenghao::ChenghaoWin
