// The board of the scripture pavilion's dice game: four floors of forty squares, stacked so that the window's clipping
// host shows one at a time. A square is only a point; the logic walks them by number, never by child order.
#include "layout_model/describe.h"

namespace lyo::cangjingge::cangjingge_map {

// Each floor is a grid of 60-pixel cells, 15 columns by 5 rows, with row 0 at the bottom. A path lists the cells of
// squares 1 to 40. Floors 1 and 2 take the two paths as they stand, floors 3 and 4 mirrored.
struct Cell { int column; int row; };
using Path = Cell[40];

constexpr Path windingPath = {
  {13, 0}, {13, 1}, {12, 1}, {11, 1}, {11, 0}, {10, 0}, {9, 0}, {9, 1},  {9, 2},  {8, 2},
  {7, 2},  {7, 1},  {7, 0},  {6, 0},  {5, 0},  {5, 1},  {5, 2}, {4, 2},  {3, 2},  {3, 1},
  {3, 0},  {2, 0},  {1, 0},  {0, 0},  {0, 1},  {0, 2},  {0, 3}, {0, 4},  {1, 4},  {2, 4},
  {3, 4},  {4, 4},  {5, 4},  {6, 4},  {7, 4},  {8, 4},  {9, 4}, {10, 4}, {11, 4}, {12, 4}};

constexpr Path zigzagPath = {
  {12, 0}, {11, 0}, {10, 0}, {9, 0},  {8, 0},  {7, 0},  {6, 0},  {5, 0},  {4, 0},  {3, 0},
  {2, 0},  {1, 0},  {1, 1},  {1, 2},  {2, 2},  {3, 2},  {4, 2},  {5, 2},  {6, 2},  {7, 2},
  {8, 2},  {9, 2},  {10, 2}, {11, 2}, {12, 2}, {13, 2}, {13, 3}, {13, 4}, {12, 4}, {11, 4},
  {10, 4}, {9, 4},  {8, 4},  {7, 4},  {6, 4},  {5, 4},  {4, 4},  {3, 4},  {2, 4},  {1, 4}};

// The centres of the columns. Floor 4 has its own, and leaves the outer two unused.
constexpr double columns[] = {
  30, 90.0002, 150, 209.9999, 270, 330.0001, 390, 450.0001, 509.9999, 570, 630, 690, 750.0002, 810, 870.0002};
constexpr double topFloorColumns[] = {
  30, 90.0002, 150, 210.0001, 270.0002, 330.0001, 390.0002, 450, 510.0006, 570, 630.0002, 690, 750.0002, 810, 870};

// The numbers of the squares in the order of their creation.
constexpr int lowerFloorsOrder[] = {
  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 15, 12, 13, 14, 16, 17, 18, 19, 20,
  21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40};
constexpr int floor3Order[] = {
  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 15, 12, 13, 14, 16, 17, 18, 19, 20,
  21, 22, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 24, 23};
constexpr int floor4Order[] = {
  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 15, 12, 13, 14, 16, 17, 18, 19, 20,
  21, 22, 25, 26, 27, 28, 29, 30, 31, 32, 40, 39, 38, 37, 36, 35, 34, 33, 24, 23};

enum class Mirrored { no, yes };

struct Grid {
  const Path& path;
  Mirrored mirrored;
  const double (&columnX)[15];
  double rowY[5];

  constexpr auto square(int number) const {
    const Cell cell = path[number - 1];
    const int column = mirrored == Mirrored::yes ? 14 - cell.column : cell.column;
    return anchorSlot(numbered("node_", number)).at(columnX[column], rowY[cell.row]);
  }
};

// Squares 1 to 6 stand outside the run of tags that the others share.
constexpr auto floor1Square(int number) {
  constexpr Grid grid{windingPath, Mirrored::no, columns, {39.9995, 99.9995, 159.9995, 219.9995, 279.9995}};
  const auto square = grid.square(number);
  if (number == 1) return square.tag(193);
  if (number == 3) return square.tag(314).at(750.0002, 99.9996);
  if (number <= 6) return square.tag(311 + number);
  if (number == 37) return square.at(570, 280.8339);
  return number == 38 ? square.pinTop() : square;
}

constexpr auto floor2Square(int number) {
  constexpr Grid grid{zigzagPath, Mirrored::no, columns, {39.9995, 100.0009, 159.9993, 219.9998, 279.9997}};
  const auto square = grid.square(number);
  return number == 3 || number == 23 || number == 31 ? square.pinTop() : square;
}

constexpr auto floor3Square(int number) {
  constexpr Grid grid{windingPath, Mirrored::yes, columns, {39.9995, 99.9995, 159.9996, 219.9998, 279.9994}};
  const auto square = grid.square(number);
  return number == 3 || number == 25 || number == 33 ? square.pinTop() : square;
}

constexpr auto floor4Square(int number) {
  constexpr Grid grid{zigzagPath, Mirrored::yes, topFloorColumns, {39.9993, 99.9985, 159.9991, 219.999, 279.9998}};
  const auto square = grid.square(number);
  if (number == 37) return square.scale(1.0477, 1);
  return number == 3 || number == 25 || number == 40 ? square.pinTop() : square;
}

constexpr auto finishFlag = image("Image_36", "cangjingge/flag2.png"_frame).size(83, 56).scale(0.7);
constexpr auto startFlag = image("Image_36_0", "cangjingge/flag1.png"_frame).size(63, 55).scale(0.8);

constexpr auto board(int floor) { return panel(numbered("showItemPanel_", floor)).size(900, 320); }

constexpr auto tree = sizedRoot(1136, 640).holds(
  board(1).tag(192).at(3.8535, -0.5243).holds(
    each(lowerFloorsOrder, floor1Square).tagsFrom(319),
    finishFlag.tag(354).at(824.03, 296.0442),
    startFlag.tag(355).at(870.6567, 36.05)),
  board(2).at(3.8535, 321.5618).holds(
    each(lowerFloorsOrder, floor2Square),
    finishFlag.at(26.8535, 290.3431),
    startFlag.at(823.8409, 37.547)).tagsFrom(444),
  board(3).at(3.8535, 643.6463).holds(
    each(floor3Order, floor3Square),
    finishFlag.at(77.6968, 287.5082),
    startFlag.at(27.4136, 35.8114)).tagsFrom(752),
  board(4).at(5.0948, 969.5864).holds(
    each(floor4Order, floor4Square),
    finishFlag.at(870.8826, 285.6639),
    startFlag.at(77.5681, 34.2817)).tagsFrom(884));

extern constexpr Layout Result{tree};

}  // namespace lyo::cangjingge::cangjingge_map
