// The Ascension Pavilion: a tower of seven floors whose items light up when they are won in the secret-treasure hunt.
// The logic fills the floors and "ListView_floor", and writes the whole line "Text_time".
#include "layout_model/describe.h"

namespace lyo::DengXianGe::DengXianGeWin {

// Counted from the bottom. Each has room for one item fewer, at a pitch of 70, than the floor below.
constexpr auto towerFloor(int number, double y) {
  return panel(numbered("pnl_floor_", number)).size(70 * (8 - number) + 6, 64).at(323, y).anchor(0.5, 0).touch();
}

constexpr auto tower = panel("Panel_tower").size(647, 570).at(568, 0).anchor(0.5, 0).holds(
  image("Bg_tower", "async_ui/DengXianGe/dcg_tower.png"_file).size(647, 554).at(323.5, 285).followXY(),
  towerFloor(7, 424),
  towerFloor(6, 356),
  towerFloor(5, 289),
  towerFloor(4, 223),
  towerFloor(3, 155),
  towerFloor(2, 88),
  towerFloor(1, 22));

constexpr auto floorRewards = panel("Panel_floor").size(245, 570).touch().holds(
  image("Image_title", "dengxiange/title_bg.png"_frame).size(247, 19).at(122.5, 509.5).pinAll().holds(
    label("Text_title", "登仙奖励", 20, colour::creamText).at(123.5, 9.5).followXY()),
  verticalList("ListView_floor").size(184, 470).at(127, 21).anchor(0.5, 0).pinBottom().pinTop().stretchHeight()
    .gravity(Gravity::centreX).itemMargin(12));

constexpr std::string_view rules =
  "活动说明：活动期间，在开工秘宝中抽取\n"
  "到对应的道具即可点亮该道具，当该层全\n"
  "部道具点亮时候，既可领取该层的收集奖\n"
  "励，层数越高，收集奖励越丰厚，快来一\n"
  "起上九重天！";

constexpr auto description = panel("Panel_desc").size(240, 570).at(891, 0).holds(
  image("Image_model", "dengxiange/model.png"_frame).size(363, 349).at(63.5, 219.5),
  label("Text_time", "剩余活动时间:1天23时23分", 16, colour::beigeText).at(-79, 488).anchor(0, 0.5),
  label("Text_desc", rules, 16, colour::beigeText).at(-79, 472).anchor(0, 1),
  button("Button_goto", "haoLiActivity/button.png"_frame)
    .size(128, 49).at(98, 49).nineSlice(15, 11, 98, 27).title("前往寻宝", 16, colour::chestnutText));  // "go hunting"

// Both are parked left of the canvas for the logic to copy: an item's frame, and a row of "ListView_floor".
constexpr auto templates = siblings(
  image("clone_award", "icon_color/rect_green.png"_frame).size(79, 79).at(-144, 110).scale(0.8),
  image("clone_floor", "dengxiange/floor_bg.png"_frame).size(184, 55).at(-300, 260).holds(
    label("Text_floor", "第一层", 18, colour::creamText).at(55, 27.5).followY(),
    button("Button_box", "common_2/box_white.png"_frame)
      .size(80, 80).at(148, 31).scale(0.8).nineSlice(15, 11, 50, 58)));

constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("panel_main").size(1136, 640).touch().holds(
    image("image_bg", "async_ui/DengXianGe/dcg_bg.png"_file).size(1136, 640).at(568, 320).followXY(),
    tower,
    floorRewards,
    description,
    button("btn_close", "dengxiange/close_btn.png"_frame).size(58, 58).at(1085, 530).nineSlice(15, 11, 28, 36)),
  templates);

extern constexpr Layout Result{tree};

}  // namespace lyo::DengXianGe::DengXianGeWin
