// The fireworks wall at full size. The logic fills "listview" with festivalYanHuaWallItem rows.
#include "layout_model/describe.h"

namespace lyo::festivalActivity::festivalYanHuaWall {

constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("panel_root").tag(145).size(1136, 640).followSize().touch().holds(
    image("img_bg", "async_ui/festivalActivity/img_bg_2.png"_file).tag(146)
      .size(828, 631).at(566.9776, 321.024).followXY(),
    verticalList("listview").tag(147).size(540, 455).at(287.4, 51.4).gravity(Gravity::centreX),
    button("btn_close_win", "wonderfulActivity/closeBtn.png"_frame).tag(150)
      .size(33, 35).at(837.5728, 541.12).followXY().nineSlice(15, 11, 3, 13)));

extern constexpr Layout Result{tree};

}  // namespace lyo::festivalActivity::festivalYanHuaWall
