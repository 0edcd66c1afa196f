#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "layout_model/client.h"
#include "layout_model/node.h"
#include "layout_model/timeline_animation.h"

namespace lyo {

/// The nodes of a slotted layout under the names they were created with. Of several with one name, the last holds
/// the slot.
class ResultSlots {
public:
  void store(std::shared_ptr<Node> node) { entries_.push_back({node->name, std::move(node)}); }

  bool empty() const { return entries_.empty(); }
  /// The node in that slot, or null.
  std::shared_ptr<Node> find(std::string_view name) const;
  /// Throws `LayoutError` if there is no such slot or its node is of another kind.
  template <std::derived_from<Node> Kind = Node>
  Kind& get(std::string_view name) const {
    return nodeIn(name).as<Kind>();
  }
  std::map<std::string, std::shared_ptr<Node>> all() const;

private:
  struct Entry {
    Text name;
    std::shared_ptr<Node> node;
  };

  Node& nodeIn(std::string_view name) const;

  std::vector<Entry> entries_;  // In creation order, and searched from the back.
};

/// What `create` returns. All of it but the extension table is new and belongs to the caller.
struct LayoutResult {
  std::shared_ptr<Node> root;
  TimelineAnimation animation;
  ResultSlots slots;  ///< Empty unless the layout is slotted.
  std::shared_ptr<ExtensionTable> extension;
};

}  // namespace lyo
