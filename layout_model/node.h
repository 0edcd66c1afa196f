#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "layout_model/child_list.h"
#include "layout_model/colour.h"
#include "layout_model/geometry.h"
#include "layout_model/layout_rule.h"
#include "layout_model/node_kind.h"
#include "layout_model/text.h"

namespace lyo {

/// The properties that a node of any kind carries.
struct NodeCommon {
  Text name;
  std::optional<int> tag;  ///< The editor's number. It identifies nothing, and a root has none.
  bool visible = true;     ///< Off hides the whole subtree.
  bool touch = false;      ///< On, the node takes the touches in its box and keeps them from what lies beneath.
  bool cascadeColour = false;
  bool cascadeOpacity = false;
  Colour colour;  ///< Multiplied into what the node draws.
  std::uint8_t opacity = 255;
  Vec2 anchor;    ///< The point of its own box, in fractions of its size, by which the node is placed.
  Vec2 position;  ///< Where the anchor lies, from the parent's lower-left corner.
  Vec2 scale{1, 1};
  Vec2 rotationSkew;  ///< Degrees clockwise. Equal values turn the node, different ones shear it.
};

/// A node of a screen's tree. Made directly, it draws nothing: a root, or a point where the logic adds content.
///
/// A parent shares the ownership of its children with whoever else holds them (a result slot, a track, the logic),
/// so a node that is detached, or whose tree is dropped, lives on for as long as anything names it.
///
/// A node keeps no pointer to itself: that would give every node a weak reference, which makes each release of a tree
/// take the slow path of `std::shared_ptr`. Its parent's pointer serves instead; see `heldByParent`.
class Node : public NodeCommon {
public:
  static constexpr NodeKind nodeKind = NodeKind::Node;

  Node() : Node(nodeKind) {}
  Node& operator=(const Node&) = delete;
  virtual ~Node();

  std::optional<LayoutRule> rule;  ///< Every node of a layout but a bare root has one.

  NodeKind kind() const { return kind_; }
  Size size() const { return rule ? rule->size : Size{}; }

  Node* parent() const { return parent_; }
  /// In the order of attachment, which is the order of drawing.
  std::span<const std::shared_ptr<Node>> children() const { return children_.view(); }

  /// Makes `child` the last child, taking it from the parent it had. Throws if that would close a loop. If it throws,
  /// for that or for want of memory, nothing has changed, and the caller still holds `child`.
  template <std::derived_from<Node> Kind>
  Node& append(const std::shared_ptr<Kind>& child) {
    return adopt(child);
  }
  /// Takes the node from its parent and hands it over; null if it has no parent. The parent's share may have been the
  /// only one, so keep what comes back for as long as the node is used.
  [[nodiscard]] std::shared_ptr<Node> detach();
  /// Shares the ownership that the parent holds, leaving the node attached; null if it has no parent.
  std::shared_ptr<Node> heldByParent() const;
  void removeChildren();
  /// A deep copy of the subtree, attached to nothing.
  std::shared_ptr<Node> clone() const;

  /// The first direct child of that name, or null.
  Node* findChild(std::string_view childName) const;
  /// The first descendant of that name in pre-order, or null.
  Node* find(std::string_view descendantName) const;

  /// As `findChild`, but throws `LayoutError` if there is no such child or it is of another kind.
  template <std::derived_from<Node> Kind = Node>
  Kind& getChild(std::string_view childName) const {
    return found(findChild(childName), "child", childName).as<Kind>();
  }
  /// As `find`, but throws `LayoutError` if there is no such descendant or it is of another kind.
  template <std::derived_from<Node> Kind = Node>
  Kind& get(std::string_view descendantName) const {
    return found(find(descendantName), "descendant", descendantName).as<Kind>();
  }

  /// This node as the given kind. Throws `LayoutError` if it is of another. Any node passes as a `Node`.
  template <std::derived_from<Node> Kind>
  const Kind& as() const {
    if constexpr (!std::same_as<Kind, Node>) {
      static_assert(Kind::nodeKind != NodeKind::Node, "name one of the node kinds, not a base of several");
      if (kind_ != Kind::nodeKind) throwWrongKind(Kind::nodeKind);
    }
    return static_cast<const Kind&>(*this);
  }
  template <std::derived_from<Node> Kind>
  Kind& as() {
    return const_cast<Kind&>(std::as_const(*this).as<Kind>());
  }

protected:
  /// Copies the properties alone; see `clone`. Only a node of a final kind copies as a whole, so that nothing is
  /// copied as one of its bases and then taken for the kind that it was.
  Node(const Node& other) : NodeCommon(other), rule(other.rule), kind_(other.kind_) {}
  explicit Node(NodeKind kind) : kind_(kind) {
    if (isCentredByDefault(kind)) anchor = {0.5, 0.5};
    touch = takesTouchesByDefault(kind);
  }

private:
  // The builder links a new tree in the room that it allocated, without the loop check and detaching of `append`.
  friend class TreeBuilder;

  Node& adopt(std::shared_ptr<Node> child);
  Node& found(Node* node, std::string_view relation, std::string_view wanted) const;
  [[noreturn]] void throwWrongKind(NodeKind wanted) const;

  Node* parent_ = nullptr;
  ChildList children_;
  NodeKind kind_;
};

/// A node of a kind for which `isWidget` holds.
class Widget : public Node {
public:
  bool layoutEnabled = false;   ///< Whether the widget follows its rule when its parent changes size.
  bool sizedByContent = false;  ///< Whether its content gives its size in place of its rule. Only labels use it.
  /// How many of the platform's touches press the widget now: a button shows pressed, and a label that changes its
  /// scale when touched stays grown, until the last of them lets go. The touches keep it, and the logic only reads it.
  /// No number of fingers reaches the end of 32 bits, and a wider count would make every widget larger. A copy starts
  /// with none, and so shows nothing of the touches that press the original.
  std::uint32_t pressedBy = 0;

protected:
  using Node::Node;
  Widget(const Widget& other) : Node(other), layoutEnabled(other.layoutEnabled), sizedByContent(other.sizedByContent) {}
};

}  // namespace lyo
