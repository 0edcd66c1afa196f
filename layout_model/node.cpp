/*
 * Keeps the two directions of the tree in step: shared pointers lead down to the children, a raw
 * pointer leads up to the parent. Whatever breaks a link downwards must also clear `parent_`,
 * since a child can outlive its parent. Copies are made node by node, and lookups walk the
 * children in order.
 */
#include "layout_model/node.h"

#include <utility>

#include "layout_model/layout_error.h"
#include "layout_model/visit.h"

namespace lyo {
namespace {

std::string quoted(std::string_view name) { return '"' + std::string{name} + '"'; }

}  // namespace

Node::~Node() {
  // A child that someone else still holds would otherwise point to a destroyed parent.
  for (const auto& child : children_) child->parent_ = nullptr;
}

Node& Node::adopt(std::shared_ptr<Node> child) {
  if (!child) throw LayoutError{"cannot append a null node to " + quoted(name)};
  // The walk starts at this node, so appending a node to itself is refused too.
  for (const Node* above = this; above; above = above->parent_) {
    if (above == child.get()) throw LayoutError{"cannot append " + quoted(child->name) + " below itself"};
  }
  // All that can fail comes before the child leaves its parent.
  children_.makeRoomForOne();
  // The returned share can be dropped because `child` still holds one. A node that is already a
  // child here moves to the end.
  static_cast<void>(child->detach());
  Node& added = *children_.push_back(std::move(child));
  added.parent_ = this;
  return added;
}

std::shared_ptr<Node> Node::detach() {
  if (!parent_) return nullptr;
  return std::exchange(parent_, nullptr)->children_.take(this);
}

std::shared_ptr<Node> Node::heldByParent() const {
  if (!parent_) return nullptr;
  for (const auto& sibling : parent_->children_) {
    if (sibling.get() == this) return sibling;
  }
  return nullptr;
}

void Node::removeChildren() {
  // Must precede the clearing, which may destroy the children.
  for (const auto& child : children_) child->parent_ = nullptr;
  children_.clear();
}

std::shared_ptr<Node> Node::clone() const {
  auto copy = visit(*this, []<class Kind>(const Kind& self) -> std::shared_ptr<Node> {
    // A plain node's copy constructor is not public, since any node could be passed to it.
    if constexpr (std::same_as<Kind, Node>) {
      return std::shared_ptr<Node>(new Node(self));
    } else {
      return std::make_shared<Kind>(self);
    }
  });
  // The copy constructors leave out the children, so each is cloned and appended in turn.
  for (const auto& child : children_) copy->append(child->clone());
  return copy;
}

Node* Node::findChild(std::string_view childName) const {
  for (const auto& child : children_) {
    if (child->name == childName) return child.get();
  }
  return nullptr;
}

Node* Node::find(std::string_view descendantName) const {
  for (const auto& child : children_) {
    if (child->name == descendantName) return child.get();
    // Searches a child's whole subtree before its next sibling, so a deep match under the first
    // child beats a direct second child.
    if (Node* below = child->find(descendantName)) return below;
  }
  return nullptr;
}

Node& Node::found(Node* node, std::string_view relation, std::string_view wanted) const {
  if (!node) throw LayoutError{quoted(name) + " has no " + std::string{relation} + " named " + quoted(wanted)};
  return *node;
}

void Node::throwWrongKind(NodeKind wanted) const {
  throw LayoutError{quoted(name) + " is of kind " + std::string{nameOf(kind_)} + ", not " +
                    std::string{nameOf(wanted)}};
}

}  // namespace lyo
