#include "platform/touch.h"

#include <algorithm>
#include <optional>

#include "layout_model/layout_error.h"

namespace lyo::platform {
namespace {

constexpr double dragThreshold = 8;     // Pixels. A finger that has moved less is still tapping.
constexpr double pageTurnShare = 0.25;  // Of the pager's width.
constexpr double overshootShare = 0.5;  // Of the finger's way past the end of a bouncing area.

/// Finds the node that takes the touch, and adds it and then its ancestors to `chain`.
bool hit(const Placed& placed, Vec2 point, Resources& resources, std::vector<Placed>& chain) {
  const bool inside = placed.covers(point);
  if (!inside && placed.clips()) return false;
  const std::vector<Placed> children = placeChildren(placed, resources);
  const bool taken = std::any_of(children.rbegin(), children.rend(),
                                 [&](const Placed& child) { return hit(child, point, resources, chain); }) ||
                     (inside && placed.node->touch);
  if (taken) chain.push_back(placed);
  return taken;
}

std::vector<Placed> chainAt(Node& root, Vec2 point, Resources& resources) {
  std::vector<Placed> chain;
  if (const Placed placed = place(root, resources); placed.shown()) hit(placed, point, resources, chain);
  return chain;
}

/// The widget that the fingers on `node` press together, or null: fingers on a plain node or a sprite each tap alone.
Widget* pressedTogether(Node& node) { return isWidget(node.kind()) ? &static_cast<Widget&>(node) : nullptr; }

bool isDisabled(const Node& node) {
  if (node.kind() == NodeKind::Button) return !node.as<Button>().enabled;
  return node.kind() == NodeKind::CheckBox && !node.as<CheckBox>().enabled;
}

/// A list or a scroll area, as a drag sees it.
struct Scroller {
  double& scrolled;
  double range;
  Direction direction;
  bool bounce;

  double bounded(double distance) const { return std::clamp(distance, 0.0, range); }
};

std::optional<Scroller> asScroller(Node& node, Resources& resources) {
  if (node.kind() == NodeKind::List) {
    auto& list = node.as<List>();
    return Scroller{list.scrolled, scrollRange(list, resources), list.direction, false};
  }
  if (node.kind() == NodeKind::ScrollArea) {
    auto& area = node.as<ScrollArea>();
    return Scroller{area.scrolled, scrollRange(area), area.direction, area.bounce};
  }
  return std::nullopt;
}

void turnPage(Pager& pager, double travel) {
  if (pager.children().empty() || std::abs(travel) < pageTurnShare * pager.size().width) return;
  const std::size_t last = pager.children().size() - 1;
  const std::size_t shown = std::min(pager.page, last);
  pager.page = travel < 0 ? std::min(shown + 1, last) : std::max<std::size_t>(shown, 1) - 1;
}

}  // namespace

Node* nodeAt(Node& root, Vec2 point, Resources& resources) {
  const std::vector<Placed> chain = chainAt(root, point, resources);
  return chain.empty() ? nullptr : chain.front().node;
}

Touch::Touch(const std::shared_ptr<Node>& root, Vec2 point, Resources& resources)
    : resources_(resources), start_(point), point_(point) {
  if (!root) throw LayoutError{"cannot touch a null root"};
  for (const Placed& placed : chainAt(*root, point, resources)) {
    chain_.push_back({placed.node == root.get() ? root : placed.node->heldByParent(), placed.toView.inverse()});
  }
  // A finger that came down on a disabled button or check box may still drag what holds it, but never presses it.
  mayPress_ = !chain_.empty() && !isDisabled(*chain_.front().node);
  moveTo(point);
}

void Touch::moveTo(Vec2 point) {
  if (chain_.empty()) return;
  point_ = point;
  if (!dragged_ && std::hypot(point.x - start_.x, point.y - start_.y) >= dragThreshold) startDrag();
  showPressed(holds());

  if (const auto scroller = dragged_ ? asScroller(*dragged_->node, resources_) : std::nullopt) {
    const Vec2 travel = travelIn(*dragged_);
    const double wanted = scrolledAtStart_ + (scroller->direction == Direction::vertical ? travel.y : -travel.x);
    const double bounded = scroller->bounded(wanted);
    scroller->scrolled = scroller->bounce ? bounded + overshootShare * (wanted - bounded) : bounded;
  }
}

std::shared_ptr<Node> Touch::lift() {
  // As at a move: the logic may have hidden, moved or resized the node, or carried it away, since.
  showPressed(holds());
  const bool taps = pressing_ && isLastToPress() && !isDisabled(*chain_.front().node);
  std::shared_ptr<Node> tapped = taps ? chain_.front().node : nullptr;
  if (tapped && tapped->kind() == NodeKind::CheckBox) tapped->as<CheckBox>().selected ^= true;
  if (dragged_ && dragged_->node->kind() == NodeKind::Pager) {
    turnPage(dragged_->node->as<Pager>(), travelIn(*dragged_).x);
  }
  finish();
  return tapped;
}

Vec2 Touch::travelIn(const Held& held) const {
  const Vec2 from = held.fromView(start_);
  const Vec2 to = held.fromView(point_);
  return {to.x - from.x, to.y - from.y};
}

bool Touch::holds() const { return !chain_.empty() && mayPress_ && !dragged_ && isOnNode(); }

bool Touch::isOnNode() const {
  // Where the node stands in the tree as it now is, whatever the logic has moved: as for the hit test that the finger
  // came down with, the finger must fall inside the node and inside every ancestor that clips.
  const std::vector<Placed> path = placeDown(*chain_.back().node, *chain_.front().node, resources_);
  const auto admits = [this](const Placed& placed) { return !placed.clips() || placed.covers(point_); };
  return !path.empty() && path.back().covers(point_) && std::ranges::all_of(path, admits);
}

bool Touch::isLastToPress() const {
  const Widget* widget = pressedTogether(*chain_.front().node);
  return !widget || widget->pressedBy <= 1;
}

void Touch::showPressed(bool pressed) {
  if (pressed == pressing_) return;
  pressing_ = pressed;
  Node& node = *chain_.front().node;
  Widget* const widget = pressedTogether(node);
  if (!widget) return;
  // Several fingers may press one widget: the first to come on shows it pressed, and the last to leave lets it go.
  if (pressed && widget->pressedBy++ > 0) return;
  if (!pressed && widget->pressedBy > 1) {
    --widget->pressedBy;
    return;
  }
  if (!pressed) widget->pressedBy = 0;
  if (node.kind() == NodeKind::Button) node.as<Button>().pressed = pressed;
  if (node.kind() != NodeKind::Label) return;
  auto& label = node.as<Label>();
  if (!pressed) {
    label.restAfterTouch();
  } else if (label.touchScaleChange) {
    label.growByTouch();
  }
}

void Touch::startDrag() {
  for (const Held& held : chain_) {
    if (!held.node->touch) continue;
    const Vec2 travel = travelIn(held);
    const Direction way = std::abs(travel.x) > std::abs(travel.y) ? Direction::horizontal : Direction::vertical;
    const auto scroller = asScroller(*held.node, resources_);
    if (scroller ? scroller->direction == way : held.node->kind() == NodeKind::Pager && way == Direction::horizontal) {
      dragged_ = &held;
      if (scroller) scrolledAtStart_ = scroller->bounded(scroller->scrolled);
      return;
    }
  }
}

void Touch::finish() {
  if (chain_.empty()) return;
  showPressed(false);
  if (dragged_ && dragged_->node->kind() == NodeKind::ScrollArea) {
    auto& area = dragged_->node->as<ScrollArea>();
    area.scrolled = std::clamp(area.scrolled, 0.0, scrollRange(area));
  }
  dragged_ = nullptr;
  chain_.clear();
}

}  // namespace lyo::platform
