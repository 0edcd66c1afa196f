#include "tools/layoutview/snapshot.h"

#include "platform/canvas.h"
#include "platform/painter.h"
#include "platform/placement.h"

namespace lyo::view {

using namespace platform;

namespace {

constexpr Colour ground{156, 159, 164};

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

}  // namespace

bool coversScreen(const Node& node) { return node.size().width >= 1136 && node.size().height >= 640; }

Box extentOf(Node& root, Resources& resources) { return extentOf(place(root, resources), resources); }

Bitmap snapshot(Node& root, Resources& resources, const Box& view) {
  // The slack keeps a node that is a ten-thousandth off from costing a whole row of pixels.
  constexpr double slack = 0.01;
  const Vec2 origin{std::floor(view.left + slack), std::floor(view.bottom + slack)};
  const auto pixels = [](double length) { return static_cast<int>(std::clamp(std::ceil(length - slack), 1.0, 1e9)); };
  Bitmap bitmap{pixels(view.right - origin.x), pixels(view.top - origin.y)};
  Canvas{bitmap}.fill({0, 0, 1.0 * bitmap.width(), 1.0 * bitmap.height()}, {ground});
  paint(root, resources, bitmap, origin);
  return bitmap;
}

}  // namespace lyo::view
