// Where nodes are. Drawing and touch both ask here, and nothing is cached, so both always see the tree as it now is.
#pragma once

#include <optional>
#include <vector>

#include "layout_model/visit.h"
#include "platform/affine.h"
#include "platform/resources.h"
#include "platform/text_block.h"

namespace lyo::platform {

/// A label's text, broken into lines as it is drawn.
TextBlock textOf(const Label& label, Resources& resources);

/// A label sized by content and a digit label are as large as their present text; any other node has its rule's size.
Size sizeOf(const Node& node, Resources& resources);

/// A node with its present size and the map from its own coordinates to those of some view of the tree.
struct Placed {
  Node* node = nullptr;
  Size size;
  Affine toView;

  Box box() const { return Box::of(size); }
  /// Whether `point`, given in the view's coordinates, falls in the node's box. Asked only of a shown node.
  bool covers(Vec2 point) const { return box().contains(toView.inverse()(point)); }
  /// False for a node that is hidden or scaled to nothing; it is neither drawn nor touched, nor is anything below it.
  bool shown() const { return node->visible && toView.invertible(); }
  bool clips() const;
};

/// A node on its own, seen from its parent's coordinates.
Placed place(Node& node, Resources& resources);

/// The shown children in drawing order. A list lines its items up and a pager shows one page, whatever their own
/// positions; a scroll area moves its children with the inner area.
std::vector<Placed> placeChildren(const Placed& parent, Resources& resources);

/// `node` as it now stands below `root`, seen from the coordinates of the root's parent, which a touch is given in.
/// Nothing if it is neither `root` nor below it, or is not shown: it or an ancestor is hidden or scaled to nothing, or
/// it is on a page that its pager does not show.
std::optional<Placed> placeBelow(Node& root, Node& node, Resources& resources);
/// The same walk, with each step on the way: `root` first and `node` last, or nothing.
std::vector<Placed> placeDown(Node& root, Node& node, Resources& resources);

/// How far the content can be scrolled: 0 if all of it is in view.
double scrollRange(const List& list, Resources& resources);
double scrollRange(const ScrollArea& area);

}  // namespace lyo::platform
