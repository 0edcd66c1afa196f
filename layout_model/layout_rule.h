#pragma once

#include <cstdint>

#include "layout_model/geometry.h"

namespace lyo {

/// The sides of its parent to which a node keeps its margin: `start` is left or bottom, `end` is right or top.
enum class Edge : std::uint8_t { none = 0, start = 1, end = 2, both = 3 };

/// Which parts of a rule its node follows when the parent changes size.
struct LayoutFlags {
  bool xFractionOn = false;
  bool yFractionOn = false;
  bool widthFractionOn = false;
  bool heightFractionOn = false;
  Edge edgeX = Edge::none;
  Edge edgeY = Edge::none;
  bool stretchWidthOn = false;
  bool stretchHeightOn = false;
  bool operator==(const LayoutFlags&) const = default;
};

/// A node's size, and its place in its parent told twice over: as fractions of the reference size and as margins.
/// The reference size is the parent's size, or a scroll area's inner size. Margins ignore scale and rotation.
struct LayoutRule : LayoutFlags {
  Size size;
  double xFraction = 0;
  double yFraction = 0;
  double widthFraction = 0;
  double heightFraction = 0;
  double marginLeft = 0;
  double marginRight = 0;
  double marginTop = 0;
  double marginBottom = 0;
  bool operator==(const LayoutRule&) const = default;
};

}  // namespace lyo
