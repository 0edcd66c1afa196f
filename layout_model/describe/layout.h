#pragma once

#include <span>

#include "layout_model/describe/timeline.h"
#include "layout_model/describe/tree.h"

namespace lyo {

/// One screen as constant data. Every layout source ends by defining one, named `Result`.
struct Layout {
  template <std::size_t Count>
  consteval explicit Layout(const Tree<NodeKind::Node, Count>& tree, Timeline animation = {})
      : nodes(tree.nodes), timeline(animation) {
    checkRoot();
    for (const NodeDescription& node : nodes.subspan(1)) checkInnerNode(node);
    for (const TrackDescription& track : timeline.tracks) checkTrack(track);
  }

  std::span<const NodeDescription> nodes;  ///< In creation order, the root first.
  Timeline timeline;

private:
  constexpr void checkRoot() const {
    const NodeDescription& root = nodes.front();
    require(root.name.view() == (root.sized ? "Layer" : "Node"), "a layout starts with sizedRoot or bareRoot");
    require(root.childCount > 0, "a root holds something");
    require(root.sized || (root.childCount == 1 && nodes[1].kind == NodeKind::Panel), "a bare root holds one panel");
    require(!root.tag && root.visible && root.position == Vec2{} && LayoutFlags{root.rule} == LayoutFlags{},
            "a root has no tag and no placement");
  }

  static constexpr void checkInnerNode(const NodeDescription& node) {
    // Inside a layout only a label that reads a string table waits for its size, which its text then gives.
    require(node.sized || node.kind == NodeKind::Label, "a bare root stands only at the top; inside, use anchorSlot");
    require(node.kind != NodeKind::Node || (node.childCount == 0 && !node.slotted), "an anchor slot is a bare point");
    require(node.kind != NodeKind::ScrollArea || (node.innerSize.width >= node.rule.size.width - 1 &&
                                                  node.innerSize.height >= node.rule.size.height - 1),
            "a scroll area's inner size covers its own, to the pixel");
  }

  constexpr void checkTrack(const TrackDescription& track) const {
    int named = 0;
    for (const NodeDescription& node : nodes.subspan(1)) named += node.name.view() == track.node();
    require(named == 1, "a track names exactly one node");
  }
};

}  // namespace lyo
