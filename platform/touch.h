#pragma once

#include <memory>
#include <vector>

#include "platform/placement.h"

namespace lyo::platform {

/// The top-most node that takes a touch at `point`, given in the coordinates of the root's parent; null if the touch
/// passes through to what lies beneath the tree.
Node* nodeAt(Node& root, Vec2 point, Resources& resources);

/// One finger on a tree, from coming down to lifting. It holds a button pressed, grows a label that changes its scale
/// when touched, and toggles a check box; once it has moved far enough to be a drag, it scrolls the nearest list or
/// scroll area that runs its way, or turns a pager. Fingers on one widget press it together: see `Widget::pressedBy`.
///
/// The node that took the touch is judged at each move and at the lift where it stands then, however the logic or
/// another finger has changed the tree meanwhile: the finger is on it only while the node is still in the tree, it and
/// its ancestors are shown (a pager's other pages are not), and the finger falls inside the node and inside every
/// ancestor that clips.
class Touch {
public:
  /// The finger comes down. `resources` must outlive the touch; the nodes need not. Throws `LayoutError` if `root` is
  /// null.
  Touch(const std::shared_ptr<Node>& root, Vec2 point, Resources& resources);
  Touch(const Touch&) = delete;
  Touch& operator=(const Touch&) = delete;
  /// A touch that ends without `lift` is cancelled.
  ~Touch() { finish(); }

  void moveTo(Vec2 point);
  /// Returns the node that was tapped: null after a drag, off the node, on a disabled one, or if it was disabled when
  /// the finger came down. Fingers that press one widget together tap it once, as the last of them lifts on it, and
  /// the lifts before return null; if the last slides off, drags or is cancelled, none taps. A finger that presses a
  /// widget keeps pressing it while the logic disables it, so that disabling and enabling it between makes no second
  /// tap. Fingers on a plain node or a sprite each tap on their own.
  std::shared_ptr<Node> lift();

private:
  struct Held {
    std::shared_ptr<Node> node;
    Affine fromView;
  };

  Vec2 travelIn(const Held& held) const;
  /// Whether the finger presses the node that took it: it may, has not dragged, and is on the node.
  bool holds() const;
  bool isOnNode() const;
  /// Whether no other finger presses the node along with this one: always so on a plain node or a sprite.
  bool isLastToPress() const;
  void showPressed(bool pressed);
  void startDrag();
  void finish();

  Resources& resources_;
  std::vector<Held> chain_;  // The node that took the touch, then its ancestors. Empty once the touch is over.
  Vec2 start_;
  Vec2 point_;
  const Held* dragged_ = nullptr;
  double scrolledAtStart_ = 0;
  bool mayPress_ = false;  // Whether the node that took the touch was enabled as the finger came down.
  bool pressing_ = false;  // Whether this finger counts among those that press the node that took it.
};

}  // namespace lyo::platform
