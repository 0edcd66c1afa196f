// The details of one red envelope: its sender, its kind, the grabs left and who has grabbed it. The logic writes the
// labels and fills "list" with a copy of "listItem" per grabber.
#include "layout_model/describe.h"

namespace lyo::festivalActivity::SearchRedEnvelopeWin {

constexpr auto senderLine(Name name, std::string_view sample, double y) {
  return label(name, sample, 20, colour::creamText).area(200, 23).at(90, y).anchor(0, 0).alignMiddle();
}

constexpr auto details = panel("Panel_1").tag(71).size(308, 468).touch().holds(
  sprite("bg", "async_ui/festivalActivity/redBgb2.png"_file).tag(72).size(308, 468).anchor(0, 0),
  senderLine("fight", "战力：1000000", 371).tag(70),
  senderLine("level", "等级：100", 396).tag(71),
  senderLine("sender", "土豪：玩家名字", 421).tag(72),
  button("btn_close", "wonderfulActivity/closeBtn.png"_frame).tag(73)
    .size(33, 35).at(285.4, 444.7).followXY().nineSlice(15, 11, 3, 13),
  label("bagName", "富贵包", 30, colour::highlightYellow).tag(74)
    .area(290, 35).at(10, 320).anchor(0, 0).alignCentre().alignMiddle(),
  label("desc", "剩余：", 18, colour::creamText).tag(84).at(138, 310).alignMiddle(),  // "left:"
  label("count", "10/10", 18, colour::lightGreen).tag(85).at(161.8, 319.9).anchor(0, 1).alignMiddle(),
  verticalList("list").tag(128).size(282, 270).at(12.8, 285).anchor(0, 1).gravity(Gravity::centreX));

// The badge "mvp" starts shown: every copy carries it until the logic hides it.
constexpr auto grabberTemplate = panel("listItem").tag(34).size(282, 54).at(14, 231).hidden().touch().holds(
  image("itemBg", "async_ui/festivalActivity/listItemBg.png"_file).tag(19).size(282, 54).anchor(0, 0),
  image("mvp", "async_ui/festivalActivity/handMvp.png"_file).tag(20).size(56, 43).at(238.5, 27.9),
  label("playerName", "", 20, colour::charcoalText).tag(37).area(163, 23).at(23.5, 46.5).anchor(0, 1).alignMiddle(),
  label("itemName", "", 20, colour::deepValueBlue).tag(38).area(180, 23).at(23.5, 24.5).anchor(0, 1).alignMiddle());

constexpr auto tree = sizedRoot(308, 468).holds(details, grabberTemplate);

extern constexpr Layout Result{tree};

}  // namespace lyo::festivalActivity::SearchRedEnvelopeWin
