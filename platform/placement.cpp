#include "platform/placement.h"

#include <algorithm>
#include <numbers>

namespace lyo::platform {
namespace {

std::vector<Placed> shownChildren(const Node& parent, Resources& resources) {
  std::vector<Placed> children;
  for (const auto& child : parent.children()) {
    if (const Placed placed = place(*child, resources); placed.shown()) children.push_back(placed);
  }
  return children;
}

void shift(Placed& placed, double x, double y) { placed.toView = Affine::translation(x, y) * placed.toView; }

/// The room that an item or a page takes. A cell with a bare root takes that of its panel.
Box footprint(const Placed& item, Resources& resources) {
  if (item.node->rule || item.node->kind() != NodeKind::Node) return item.toView(item.box());
  Box box;
  for (const Placed& child : shownChildren(*item.node, resources)) box = box.unitedWith(child.toView(child.box()));
  return item.toView(box);
}

/// How much of the spare room across a list goes left of, or below, an item.
double gravityShare(Gravity gravity) {
  if (gravity == Gravity::centreX || gravity == Gravity::centreY) return 0.5;
  return gravity == Gravity::right || gravity == Gravity::top ? 1 : 0;
}

/// Lines the items up from the list's top or left edge, and returns their whole length.
double lineUp(const List& list, std::vector<Placed>& items, Resources& resources) {
  const Size view = list.size();
  const double share = gravityShare(list.gravity);
  double length = 0;
  for (Placed& item : items) {
    if (&item != &items.front()) length += list.itemMargin;
    const Box box = footprint(item, resources);
    if (list.direction == Direction::vertical) {
      shift(item, share * (view.width - box.width()) - box.left, view.height - length - box.top);
      length += box.height();
    } else {
      shift(item, length - box.left, share * (view.height - box.height()) - box.bottom);
      length += box.width();
    }
  }
  return length;
}

double along(Direction direction, Size size) { return direction == Direction::vertical ? size.height : size.width; }

double rangeOf(Direction direction, double contentLength, Size view) {
  return std::max(0.0, contentLength - along(direction, view));
}

Affine scrolling(Direction direction, double distance) {
  return direction == Direction::vertical ? Affine::translation(0, distance) : Affine::translation(-distance, 0);
}

// Each `arrange` puts a node's children in their places and returns the map from those places to the node's box.

Affine arrange(const Node& /*node*/, std::vector<Placed>& /*children*/, Resources& /*resources*/) { return {}; }

// The logic may have taken content away since the last drag, so the distance scrolled is bounded again here.
Affine arrange(const List& list, std::vector<Placed>& items, Resources& resources) {
  const double range = rangeOf(list.direction, lineUp(list, items, resources), list.size());
  return scrolling(list.direction, std::clamp(list.scrolled, 0.0, range));
}

Affine arrange(const ScrollArea& area, std::vector<Placed>& /*children*/, Resources& /*resources*/) {
  const double distance = area.bounce ? area.scrolled : std::clamp(area.scrolled, 0.0, scrollRange(area));
  return scrolling(area.direction, distance) * Affine::translation(0, area.size().height - area.innerSize.height);
}

Affine arrange(const Pager& pager, std::vector<Placed>& pages, Resources& resources) {
  if (pages.empty()) return {};
  const Node* current = pager.children()[std::min(pager.page, pager.children().size() - 1)].get();
  std::erase_if(pages, [current](const Placed& page) { return page.node != current; });
  const Box box = pages.empty() ? Box{} : footprint(pages.front(), resources);
  return Affine::translation(-box.left, -box.bottom);
}

}  // namespace

TextBlock textOf(const Label& label, Resources& resources) {
  const auto wrapWidth = label.sizedByContent ? std::nullopt : std::optional{label.size().width};
  return {label.text, resources.font(label.font), label.fontSize, wrapWidth};
}

Size sizeOf(const Node& node, Resources& resources) {
  if (node.kind() == NodeKind::Label && node.as<Label>().sizedByContent) {
    return textOf(node.as<Label>(), resources).size();
  }
  if (node.kind() == NodeKind::DigitLabel) {
    const auto& digits = node.as<DigitLabel>();
    return {static_cast<double>(digits.text.view().size()) * digits.cell.width, digits.cell.height};
  }
  return node.size();
}

bool Placed::clips() const {
  return isContainer(node->kind()) && static_cast<const Container*>(node)->background.clipping;
}

Placed place(Node& node, Resources& resources) {
  const Size size = sizeOf(node, resources);
  // Skew x leans the node's upright axis clockwise and skew y its level one, so equal values turn it.
  const double skewX = node.rotationSkew.x * std::numbers::pi / 180;
  const double skewY = node.rotationSkew.y * std::numbers::pi / 180;
  const Affine aboutAnchor{{node.scale.x * std::cos(skewY), -node.scale.x * std::sin(skewY)},
                           {node.scale.y * std::sin(skewX), node.scale.y * std::cos(skewX)},
                           node.position};
  return {&node, size, aboutAnchor * Affine::translation(-node.anchor.x * size.width, -node.anchor.y * size.height)};
}

std::vector<Placed> placeChildren(const Placed& parent, Resources& resources) {
  std::vector<Placed> children = shownChildren(*parent.node, resources);
  const Affine toView =
      parent.toView * visit(*parent.node, [&](const auto& node) { return arrange(node, children, resources); });
  for (Placed& child : children) child.toView = toView * child.toView;
  std::erase_if(children, [](const Placed& child) { return !child.shown(); });
  return children;
}

std::vector<Placed> placeDown(Node& root, Node& node, Resources& resources) {
  std::vector<const Node*> ascent;  // From `node` up to the child of `root`.
  for (const Node* step = &node; step != &root; step = step->parent()) {
    if (!step) return {};
    ascent.push_back(step);
  }
  std::vector<Placed> path{place(root, resources)};
  if (!path.back().shown()) return {};
  for (auto step = ascent.rbegin(); step != ascent.rend(); ++step) {
    const std::vector<Placed> children = placeChildren(path.back(), resources);
    const auto child = std::ranges::find(children, *step, &Placed::node);
    if (child == children.end()) return {};
    path.push_back(*child);
  }
  return path;
}

std::optional<Placed> placeBelow(Node& root, Node& node, Resources& resources) {
  const std::vector<Placed> path = placeDown(root, node, resources);
  return path.empty() ? std::nullopt : std::optional{path.back()};
}

double scrollRange(const List& list, Resources& resources) {
  std::vector<Placed> items = shownChildren(list, resources);
  return rangeOf(list.direction, lineUp(list, items, resources), list.size());
}

double scrollRange(const ScrollArea& area) {
  return rangeOf(area.direction, along(area.direction, area.innerSize), area.size());
}

}  // namespace lyo::platform
