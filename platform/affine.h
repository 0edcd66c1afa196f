#pragma once

#include <algorithm>
#include <cmath>

#include "layout_model/geometry.h"

namespace lyo::platform {

/// An upright rectangle, with y upwards.
struct Box {
  double left = 0;
  double bottom = 0;
  double right = 0;
  double top = 0;

  static Box of(Size size) { return {0, 0, size.width, size.height}; }

  double width() const { return right - left; }
  double height() const { return top - bottom; }
  bool empty() const { return !(right > left && top > bottom); }
  bool contains(Vec2 point) const { return point.x >= left && point.x < right && point.y >= bottom && point.y < top; }

  Box unitedWith(const Box& other) const {
    if (empty() || other.empty()) return empty() ? other : *this;
    return {std::min(left, other.left), std::min(bottom, other.bottom), std::max(right, other.right),
            std::max(top, other.top)};
  }
  Box clippedTo(const Box& other) const {
    return {std::max(left, other.left), std::max(bottom, other.bottom), std::min(right, other.right),
            std::min(top, other.top)};
  }
};

/// A map of the plane, given by where the two unit vectors and the origin go.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  static Affine translation(double x, double y) { return {.origin = {x, y}}; }

  Vec2 operator()(Vec2 point) const {
    const Vec2 offset = turn(point);
    return {origin.x + offset.x, origin.y + offset.y};
  }

  /// The upright box around the image of `box`.
  Box operator()(const Box& box) const {
    const Vec2 a = (*this)(Vec2{box.left, box.bottom});
    const Vec2 b = (*this)(Vec2{box.right, box.bottom});
    const Vec2 c = (*this)(Vec2{box.left, box.top});
    const Vec2 d = (*this)(Vec2{box.right, box.top});
    const auto [left, right] = std::minmax({a.x, b.x, c.x, d.x});
    const auto [bottom, top] = std::minmax({a.y, b.y, c.y, d.y});
    return {left, bottom, right, top};
  }

  /// First `inner`, then this.
  Affine operator*(const Affine& inner) const { return {turn(inner.xAxis), turn(inner.yAxis), (*this)(inner.origin)}; }

  /// False if the map flattens the plane, as a zero scale does, or holds something that is not a number.
  bool invertible() const {
    return std::abs(determinant()) > 1e-12 && std::isfinite(determinant() + origin.x + origin.y);
  }

  Affine inverse() const {
    const double d = determinant();
    const Affine linear{{yAxis.y / d, -xAxis.y / d}, {-yAxis.x / d, xAxis.x / d}, {}};
    return linear * translation(-origin.x, -origin.y);
  }

private:
  double determinant() const { return xAxis.x * yAxis.y - yAxis.x * xAxis.y; }
  Vec2 turn(Vec2 v) const { return {xAxis.x * v.x + yAxis.x * v.y, xAxis.y * v.x + yAxis.y * v.y}; }
};

}  // namespace lyo::platform
