#pragma once

namespace lyo {

/// A point in design pixels, or a pair of per-axis factors. The y axis points upwards.
struct Vec2 {
  double x = 0;
  double y = 0;
  bool operator==(const Vec2&) const = default;
};

struct Size {
  double width = 0;
  double height = 0;
  bool operator==(const Size&) const = default;
};

/// The centre rectangle of a nine-sliced texture, in texture pixels from its top-left corner.
struct CapInsets {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const CapInsets&) const = default;
};

/// How a texture fills a box. With nine-slice on, the borders around `capInsets` keep their thickness.
struct NineSlice {
  bool enabled = false;
  CapInsets capInsets;
};

}  // namespace lyo
