#pragma once

#include <type_traits>

#include "layout_model/containers.h"
#include "layout_model/picture_widgets.h"
#include "layout_model/text_widgets.h"

namespace lyo {

/// Calls `visitor(std::type_identity<Kind>{})` with the class of `kind`.
template <class Visitor>
decltype(auto) visitKind(NodeKind kind, Visitor&& visitor) {
  switch (kind) {
    case NodeKind::Panel: return visitor(std::type_identity<Panel>{});
    case NodeKind::List: return visitor(std::type_identity<List>{});
    case NodeKind::ScrollArea: return visitor(std::type_identity<ScrollArea>{});
    case NodeKind::Pager: return visitor(std::type_identity<Pager>{});
    case NodeKind::Image: return visitor(std::type_identity<Image>{});
    case NodeKind::Button: return visitor(std::type_identity<Button>{});
    case NodeKind::CheckBox: return visitor(std::type_identity<CheckBox>{});
    case NodeKind::ProgressBar: return visitor(std::type_identity<ProgressBar>{});
    case NodeKind::Sprite: return visitor(std::type_identity<Sprite>{});
    case NodeKind::Label: return visitor(std::type_identity<Label>{});
    case NodeKind::DigitLabel: return visitor(std::type_identity<DigitLabel>{});
    case NodeKind::TextInput: return visitor(std::type_identity<TextInput>{});
    case NodeKind::Node: break;
  }
  return visitor(std::type_identity<Node>{});
}

/// Calls `visitor` with `node` as its own kind.
template <class Visitor>
decltype(auto) visit(const Node& node, Visitor&& visitor) {
  return visitKind(node.kind(), [&]<class Kind>(std::type_identity<Kind>) -> decltype(auto) {
    return visitor(static_cast<const Kind&>(node));
  });
}

/// Calls `action` for `root` and all below it in pre-order, which in a new tree is the order of creation.
template <class Action>
void forEachNode(const Node& root, Action&& action) {
  action(root);
  for (const auto& child : root.children()) forEachNode(*child, action);
}

}  // namespace lyo
