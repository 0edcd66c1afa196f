#include "tools/layoutview/snapshot.h"

#include <new>
#include <stdexcept>

#include "platform/canvas.h"
#include "platform/painter.h"
#include "platform/placement.h"

namespace lyo::view {

using namespace platform;

namespace {

constexpr Colour ground{156, 159, 164};

// The slack keeps a node that is a ten-thousandth off from costing a whole row of pixels.
constexpr double slack = 0.01;

bool countsTowardsExtent(const Node& node) {
  if (!isContainer(node.kind())) return true;
  const ContainerBackground& background = static_cast<const Container&>(node).background;
  if (background.texture) return true;
  const bool coloured = background.colourMode == ColourMode::solid && background.opacity > 0;
  const bool carriesCellSize = node.parent() && !node.parent()->rule;
  return carriesCellSize || (coloured && !coversScreen(node));
}

Box extentOf(const Placed& placed, Resources& resources) {
  const Box own = placed.toView(placed.box());
  Box extent;
  for (const Placed& child : placeChildren(placed, resources)) extent = extent.unitedWith(extentOf(child, resources));
  if (placed.clips()) extent = extent.clippedTo(own);
  return countsTowardsExtent(*placed.node) ? extent.unitedWith(own) : extent;
}

/// Where a picture starts along one axis, how many pixels it has there, and whether that leaves some of the view out.
struct Span {
  double start;
  int pixels;
  bool cut;
};

/// From `low` to `high` in whole pixels or, if that is too many, the most pixels there may be about `middle`.
Span spanOf(double low, double high, double middle) {
  const double start = std::floor(low + slack);
  const double length = std::max(1.0, std::ceil(high - start - slack));
  if (length <= largestPictureSide) return {start, static_cast<int>(length), false};
  const double cutStart =
      std::clamp(std::floor(middle - largestPictureSide / 2.0), start, start + length - largestPictureSide);
  return {cutStart, largestPictureSide, true};
}

bool holds(const Box& outer, const Box& inner) {
  return inner.left > outer.left - slack && inner.bottom > outer.bottom - slack && inner.right < outer.right + slack &&
         inner.top < outer.top + slack;
}

/// The first node, in drawing order, whose box reaches out of `window`.
const Node* reachingOut(const Placed& placed, const Box& window, Resources& resources) {
  const bool inside = holds(window, placed.toView(placed.box()));
  if (!inside && countsTowardsExtent(*placed.node)) return placed.node;
  if (inside && placed.clips()) return nullptr;
  for (const Placed& child : placeChildren(placed, resources)) {
    if (const Node* node = reachingOut(child, window, resources)) return node;
  }
  return nullptr;
}

std::string cutOff(const Node* node, Resources& resources) {
  const std::string largest = std::to_string(largestPictureSide) + " x " + std::to_string(largestPictureSide);
  if (!node) return "the picture is cut to the largest there may be, " + largest;
  std::string what = '"' + node->name.string() + '"';
  if (node->kind() == NodeKind::Label) {
    const Text& font = node->as<Label>().font;
    const bool ownFont = resources.fontInRoot(font) != nullptr;
    what += ", set in " + (ownFont ? font.string() : std::string{"the default font"}) + ',';
  }
  return what + " reaches beyond the largest picture, " + largest + ", and is cut off";
}

}  // namespace

bool coversScreen(const Node& node) { return node.size().width >= 1136 && node.size().height >= 640; }

Box extentOf(Node& root, Resources& resources) { return extentOf(place(root, resources), resources); }

Snapshot snapshot(Node& root, Resources& resources, const Box& view) {
  const Placed placed = place(root, resources);
  const Vec2 middle = placed.toView(Vec2{placed.size.width / 2, placed.size.height / 2});
  const Span across = spanOf(view.left, view.right, middle.x);
  const Span up = spanOf(view.bottom, view.top, middle.y);
  Snapshot snapshot{Bitmap{across.pixels, up.pixels}, std::nullopt};
  const Box window{across.start, up.start, across.start + across.pixels, up.start + up.pixels};
  if (across.cut || up.cut) snapshot.problem = cutOff(reachingOut(placed, window, resources), resources);

  Canvas{snapshot.picture}.fill(Box::of({1.0 * across.pixels, 1.0 * up.pixels}), {ground});
  try {
    paint(root, resources, snapshot.picture, {across.start, up.start});
  } catch (const std::bad_alloc&) {
    snapshot.problem = "out of memory while drawing, so the picture is incomplete";
  } catch (const std::runtime_error& error) {
    // Named with the layout, so that the next is drawn all the same.
    snapshot.problem = std::string{error.what()} + ", so the picture is incomplete";
  }
  return snapshot;
}

}  // namespace lyo::view
