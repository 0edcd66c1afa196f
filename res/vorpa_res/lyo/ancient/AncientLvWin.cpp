// The soul upgrade dialog: an artifact soul gains levels by devouring others. The logic fills the soul's row, widens
// the two fills of its experience bar, and lists the souls on offer in "equipList".
#include "layout_model/describe.h"

namespace lyo::ancient::AncientLvWin {

constexpr auto smallText(Name name, std::string_view text, Colour colour = colour::charcoalText) {
  return label(name, text, 17, colour).anchor(0, 0.5);
}

constexpr auto header = siblings(
  image("Image_1", picture::headerBar).tag(1206).size(700, 52).at(331.6718, 398.8778).nineSlice(143, 17, 148, 18),
  image("Image_2", picture::titleStrip).tag(1211).size(165, 40).at(329.637, 387.8472).holds(
    label("Text_1", "器魂升级", 22).tag(1218).size(91, 25).at(82.5, 21.1621).followX().touchScaleChange()),
  button("closeBtn", picture::closeButton).tag(1212).size(72, 69).at(631.6193, 394.9407).nineSlice(15, 11, 42, 47));

constexpr auto soulRow = siblings(
  button("swallowBtn", picture::blueButton).tag(1228).size(137, 57).at(533.466, 324.9874)
    .nineSlice(15, 11, 107, 35).title("吞噬", 18, colour::offWhiteText),
  panel("equipPanel").tag(1247).size(70, 70).at(103.1528, 300.1822).touch().holds(
    image("equipIcon", picture::placeholder).tag(1249).size(46, 46).at(33.86, 24.65),
    image("holeBg", "ancient/equip_big.png"_frame).tag(1248).size(103, 100).at(33.858, 22.651)),
  smallText("expTxt", "经验:").tag(1251).size(40, 20).at(194.8273, 306.9892),
  label("curLv", "Lv1", 22).tag(1253).size(27, 25).at(290.7574, 342.82).anchor(0, 0.5),
  image("Image_68", "ancient/txtbg.png"_frame).tag(198).size(100, 26).at(239.4734, 343.3154).nineSlice(15, 9, 40, 2),
  label("text_name", "器魂", 22).tag(1254).size(47, 25).at(239.7801, 343.41));

constexpr auto soulsOnOffer = siblings(
  image("Image_32", picture::splitLine).tag(1255).size(600, 2).at(327.3492, 278.5379),
  // "a devoured soul gives all its experience, without loss"
  smallText("expTxt_0", "说明:吞噬器魂可以获得被吞噬者的全额经验，没有任何损失").tag(1256)
    .size(449, 20).at(35.0878, 258.1473),
  smallText("expTxt_0_0", "选择以下器魂进行吞噬").tag(1257).size(173, 20).at(32.142, 213.6233),  // "choose souls below"
  panel("Panel_1").tag(1205).size(586, 170).at(35.4274, 27.2402).touch()
    .background(picture::innerBackdrop).nineSlice(25, 19, 1, 6).holds(
    verticalList("equipList").tag(1288).size(586, 170).followSize().gravity(Gravity::centreX)));

constexpr auto optionText = label("curDropName", "橙色及以下", 16, colour::creamText).size(83, 18).at(58.9465, 13.357);

// A drop-down of quality bounds such as "orange and below". Its list waits just above the mask, clipped away; the
// logic opens it by moving the list down.
constexpr auto quickSelect = siblings(
  panel("maskPanel").tag(1263).size(116, 140).at(465.813, 62.64).touch().clip().holds(
    verticalList("listView").tag(1264).size(116, 140).at(0, 140).gravity(Gravity::centreX)),
  panel("dropPanel").tag(1259).size(116, 28).at(466.3724, 201.4825).touch()
    .background("common_/input_bg.png"_frame).nineSlice(6, 9, 8, 2).holds(optionText.tag(1260)),
  image("dropImage", "mainpanel/down_arrow.png"_frame).tag(1258).size(38, 30).at(610.2736, 212.4447).touch(),
  smallText("expTxt_0_0_0", "快速选择", colour::deepValueBlue).tag(1265).size(71, 20).at(389.5114, 213.2296));

constexpr auto levelProgress = siblings(
  label("nextLv", "Lv2", 22).tag(1267).size(32, 25).at(362.8337, 342.8201).anchor(0, 0.5),
  panel("barPanle").tag(1268).size(200, 20).at(241.4077, 298.7209).touch()
    .background("common_/slider_bg1.png"_frame).nineSlice(7, 8, 10, 10).holds(
    image("yellowBar", "common_/slider2.png"_frame).tag(1269).size(24, 15).at(1.6204, 10.8692).anchor(0, 0.5),
    image("greenBar", picture::sliderBar).tag(49).size(24, 15).at(2.4088, 11.0505).anchor(0, 0.5)),
  smallText("expValue", "0/1000").tag(1252).size(52, 20).at(307.9617, 307.7874),
  image("jiantou", "skill/jiantou.png"_frame).tag(50).size(44, 53).at(340.6577, 343.9204).scale(0.5));

// Parked right of the canvas, for the logic to copy into "listView".
constexpr auto optionTemplate = panel("dropModel").tag(1261).size(116, 28).at(1148.053, 334.516).hidden().touch()
  .background("ancient/selectBg.png"_frame).nineSlice(15, 9, 18, 11).holds(optionText.tag(1262));

constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("panel").tag(1204).size(665, 409).at(251.8672, 124.6155).touch()
    .background(picture::dialogBackdrop).nineSlice(44, 37, 313, 210).holds(
    header,
    soulRow,
    soulsOnOffer,
    quickSelect,
    levelProgress),
  optionTemplate);

extern constexpr Layout Result{tree};

}  // namespace lyo::ancient::AncientLvWin
