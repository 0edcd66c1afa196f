// The forge's gem page: the chosen piece in a ring of six sockets. The logic fills "panel_equip", lays a gemstone_slot
// in each socket, and adds gem_item rows to "listview_equip" and gem_inlay_item rows to "listview_gems".
#include "layout_model/describe.h"

namespace lyo::equip::equip_gemstone {

constexpr auto holder(Name name) { return panel(name).size(100, 100).anchor(0.5, 0.5); }

// The sockets are numbered clockwise from the left.
constexpr auto ring = siblings(
  image("Image_bg", "equip/gem_stone_bg.png"_frame).tag(265).size(457, 395).at(219, 274.6).followXY(),
  holder("panel_equip").tag(262).at(220, 280).followY().touch(),
  holder("panel_gem1").tag(263).at(42, 290),
  holder("panel_gem2").tag(261).at(120, 428),
  holder("panel_gem3").tag(264).at(320, 428),
  holder("panel_gem4").tag(225).at(392, 290),
  holder("panel_gem5").tag(1144).at(320.5, 143),
  holder("panel_gem6").tag(1145).at(120, 143));

// It starts open and covers the middle of the ring until the logic hides it.
constexpr auto gemPicker = panel("Panel_gemsList").tag(265).size(250, 300).at(152.2, 162.8).anchor(0.5, 0).touch()
  .background(picture::dialogBackdrop).nineSlice(100, 100, 196, 84).holds(
  image("Image_24", picture::titleStrip).tag(178).size(165, 40).at(125, 300).anchor(0.5, 1).followXY().holds(
    label("Text_34", "可镶嵌宝石", 20).tag(179).size(103, 23).at(82.5, 20).followXY()),  // "inlayable gems"
  verticalList("listview_gems").tag(330).size(230, 240).at(125, 14).anchor(0.5, 0).followX().itemMargin(2),
  button("Button_close_gem", picture::alternateCloseButton).tag(180).size(72, 69).at(241, 288.6).scale(0.8)
    .pressed(picture::alternateCloseButton).disabled(picture::disabledPlaceholder).nineSlice(15, 11, 42, 47));

// "Tap an inlaid gem to upgrade or remove it"
constexpr auto hint = label("Text_1", "点击已镶嵌的宝石可以升级或者卸下", 17, colour::slateText).tag(250)
  .size(275, 20).at(222.1, 46.9);

constexpr auto equipmentColumn = panel("Panel_left")
  .size(257, 500).at(72.5, 50).touch().nineSlice(-16, -14, 32, 28).holds(
  image("Image_56", "common_2/common2_titleBg.png"_frame)
    .size(188, 28).at(128.5, 465).anchor(0.5, 0).followX().nineSlice(42, 9, 44, 10).holds(
    label("Text_62", "请选择镶嵌装备", 18, colour::slateText).size(129, 21).at(94, 14).followXY()),
  image("Image_57", picture::innerBackdrop)
    .size(257, 455).at(128.5, 0).anchor(0.5, 0).followXY().followWidth().nineSlice(16, 14, 18, 16),
  verticalList("listview_equip").size(247, 445).at(5, 5).nineSlice(-25, -14, 50, 28).itemMargin(2)).tagsFrom(306);

constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("Panel_1").tag(313).size(1136, 640).followWidth().nineSlice(-218, -211, 495, 422).holds(
    panel("Panel_right").tag(314).size(550, 540).at(690, 30.3).anchor(0.5, 0).touch().holds(ring, gemPicker, hint),
    equipmentColumn));

extern constexpr Layout Result{tree};

}  // namespace lyo::equip::equip_gemstone
