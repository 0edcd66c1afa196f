/*
 * Looks up slots by a linear search over entries kept in creation order. Each entry's name was
 * taken when the node was stored, so renaming the node later leaves its slot alone.
 */
#include "layout_model/layout_result.h"

#include <algorithm>

#include "layout_model/layout_error.h"

namespace lyo {

std::shared_ptr<Node> ResultSlots::find(std::string_view name) const {
  const auto last =
      std::find_if(entries_.rbegin(), entries_.rend(), [&](const Entry& entry) { return entry.name == name; });
  return last == entries_.rend() ? nullptr : last->node;
}

std::map<std::string, std::shared_ptr<Node>> ResultSlots::all() const {
  std::map<std::string, std::shared_ptr<Node>> slots;
  // Oldest first, so a later duplicate overwrites an earlier one, in agreement with `find`.
  for (const auto& [name, node] : entries_) slots[name.string()] = node;
  return slots;
}

Node& ResultSlots::nodeIn(std::string_view name) const {
  const auto node = find(name);
  if (!node) throw LayoutError{"no result slot named \"" + std::string{name} + '"'};
  return *node;
}

}  // namespace lyo
