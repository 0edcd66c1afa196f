#include "platform/relative_layout.h"

#include <algorithm>
#include <cmath>

namespace lyo::platform {
namespace {

/// A node and its rule along one axis.
struct Axis {
  double position;
  double length;
  double anchor;
  bool positionFractionOn;
  double positionFraction;
  bool lengthFractionOn;
  double lengthFraction;
  bool stretchOn;
  Edge edge;
  double marginStart;
  double marginEnd;
};

Axis horizontal(const Node& node, const LayoutRule& rule) {
  return {node.position.x, rule.size.width,      node.anchor.x,      rule.xFractionOn,
          rule.xFraction,  rule.widthFractionOn, rule.widthFraction, rule.stretchWidthOn,
          rule.edgeX,      rule.marginLeft,      rule.marginRight};
}

Axis vertical(const Node& node, const LayoutRule& rule) {
  return {node.position.y, rule.size.height,      node.anchor.y,       rule.yFractionOn,
          rule.yFraction,  rule.heightFractionOn, rule.heightFraction, rule.stretchHeightOn,
          rule.edgeY,      rule.marginBottom,     rule.marginTop};
}

/// A fraction has only four decimals. While `value` still agrees with it, the value's own share is the finer figure,
/// and using that brings a node back exactly when its parent returns to the design size.
double followFraction(double value, double fraction, double from, double to) {
  const bool agrees = from > 0 && std::abs(value / from - fraction) <= 0.000051;
  return (agrees ? value / from : fraction) * to;
}

/// The axis after the reference length has gone from `from` to `to`.
Axis follow(Axis axis, double from, double to) {
  if (from == to) return axis;

  const double room = to - axis.marginStart - axis.marginEnd;
  if (axis.lengthFractionOn) {
    axis.length = followFraction(axis.length, axis.lengthFraction, from, to);
  } else if (axis.stretchOn) {
    axis.length = std::max(0.0, room);
  }

  if (axis.positionFractionOn) {
    axis.position = followFraction(axis.position, axis.positionFraction, from, to);
  } else if (axis.edge != Edge::none || axis.stretchOn) {
    const double spareBefore = axis.edge == Edge::end ? 1 : axis.edge == Edge::both ? 0.5 : 0;
    axis.position = axis.marginStart + spareBefore * (room - axis.length) + axis.anchor * axis.length;
  }
  return axis;
}

bool followsItsRule(const Node& node) {
  return node.rule && (!isWidget(node.kind()) || static_cast<const Widget&>(node).layoutEnabled);
}

void layOutChildren(const Node& parent, Size from, Size to) {
  for (const auto& child : parent.children()) {
    if (!followsItsRule(*child)) continue;
    const Axis x = follow(horizontal(*child, *child->rule), from.width, to.width);
    const Axis y = follow(vertical(*child, *child->rule), from.height, to.height);
    child->position = {x.position, y.position};
    resize(*child, {x.length, y.length});
  }
}

}  // namespace

void resize(Node& node, Size size) {
  if (!node.rule || node.rule->size == size) return;
  const Size before = std::exchange(node.rule->size, size);
  // What scrolls or pages is not laid out against the window that it is seen through.
  if (!isContainer(node.kind()) || node.kind() == NodeKind::Panel) layOutChildren(node, before, size);
}

void resizeInnerArea(ScrollArea& area, Size innerSize) {
  layOutChildren(area, std::exchange(area.innerSize, innerSize), innerSize);
}

}  // namespace lyo::platform
