// A verse of four vertical lines, read from right to left, laid over the right edge of the screen.
#include "layout_model/describe.h"

namespace lyo::circleShowWin::circleShowWin {

// The picture hangs from the top of a clipping frame, so the logic reveals a line by growing the frame's height.
constexpr auto verseLine(int number, Picture line) {
  return panel(numbered("Panel_ShiJu_", number)).size(31, 151).anchor(0.5, 1).touch().clip().holds(
    image(numbered("Image_ShiJu_", number), line).size(31, 151).at(15.5, 151).anchor(0.5, 1).followXY());
}

constexpr auto tree = sizedRoot(1136, 640).holds(
  panel("Panel_1").size(1136, 640).followSize().touch().fillOpacity(255).holds(
    image("Image_1", "circleshow/bg1.png"_frame)
      .size(320, 640).at(1136, 320).anchor(1, 0.5).followXY().followHeight().opacity(125).nineSlice(105, 78, 110, 83),
    image("Image_2", "circleshow/bg2.png"_frame).size(312, 387).at(1136, 384).anchor(1, 0.5).followXY().holds(
      verseLine(1, "circleshow/1.png"_frame).at(180, 317),
      verseLine(2, "circleshow/2.png"_frame).at(140, 271),
      verseLine(3, "circleshow/3.png"_frame).at(100, 294),
      verseLine(4, "circleshow/4.png"_frame).at(60, 248))));

extern constexpr Layout Result{tree};

}  // namespace lyo::circleShowWin::circleShowWin
