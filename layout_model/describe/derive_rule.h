#pragma once

#include <cstdint>
#include <span>

#include "layout_model/describe/node_description.h"

namespace lyo {

/// Every real of a layout has four decimals. Halves round away from zero.
constexpr double toFourDecimals(double value) {
  return static_cast<double>(static_cast<std::int64_t>(value * 1e4 + (value < 0 ? -0.5 : 0.5))) / 1e4;
}

/// The rule of a node of the given size inside a parent that offers the size `reference`.
constexpr LayoutRule deriveRule(const NodeDescription& node, Size size, Size reference) {
  const auto share = [](double part, double whole) { return whole == 0 ? 0 : toFourDecimals(part / whole); };
  const Size box = node.stored ? node.stored->box.value_or(size) : size;
  const double left = node.position.x - node.anchor.x * box.width;
  const double bottom = node.position.y - node.anchor.y * box.height;

  LayoutRule rule = node.rule;
  rule.size = size;
  rule.xFraction = share(node.position.x, reference.width);
  rule.yFraction = share(node.position.y, reference.height);
  rule.widthFraction = share(box.width, reference.width);
  rule.heightFraction = share(box.height, reference.height);
  rule.marginLeft = toFourDecimals(left);
  rule.marginRight = toFourDecimals(reference.width - left - box.width);
  rule.marginTop = toFourDecimals(reference.height - bottom - box.height);
  rule.marginBottom = toFourDecimals(bottom);

  if (const Stored* stored = node.stored) {
    rule.xFraction = stored->xFraction.value_or(rule.xFraction);
    rule.widthFraction = stored->widthFraction.value_or(rule.widthFraction);
    rule.heightFraction = stored->heightFraction.value_or(rule.heightFraction);
    rule.marginRight = stored->marginRight.value_or(rule.marginRight);
    rule.marginTop = stored->marginTop.value_or(rule.marginTop);
    rule.marginBottom = stored->marginBottom.value_or(rule.marginBottom);
  }
  return rule;
}

/// What a node's children refer their places to: its size, or a scroll area's inner size.
constexpr Size referenceOf(const NodeDescription& parent) {
  return parent.kind == NodeKind::ScrollArea ? parent.innerSize : parent.rule.size;
}

/// The index just past the subtree that starts at `top`.
constexpr std::size_t afterSubtree(std::span<const NodeDescription> nodes, std::size_t top) {
  std::size_t end = top + 1;
  for (std::size_t child = 0; child < nodes[top].childCount; ++child) end = afterSubtree(nodes, end);
  return end;
}

/// Derives the rules of the children of `nodes[0]`, which holds the rest, from their places and its size.
constexpr void deriveChildRules(std::span<NodeDescription> nodes) {
  const Size reference = referenceOf(nodes[0]);
  for (std::size_t child = 1; child < nodes.size(); child = afterSubtree(nodes, child)) {
    nodes[child].rule = deriveRule(nodes[child], nodes[child].rule.size, reference);
  }
}

}  // namespace lyo
