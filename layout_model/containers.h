#pragma once

#include "layout_model/container_style.h"
#include "layout_model/node.h"
#include "layout_model/texture.h"

namespace lyo {

/// What a container draws behind its children: first the colour, then the image.
struct ContainerBackground {
  Texture texture;  ///< Without nine-slice it is drawn at its own size, centred.
  NineSlice nineSlice;
  ColourMode colourMode = ColourMode::none;
  Colour colour;
  std::uint8_t opacity = 255;  ///< Of the colour alone.
  bool clipping = false;       ///< Whether children are cut off at the container's box.
};

class Container : public Widget {
public:
  ContainerBackground background;

protected:
  using Widget::Widget;
  Container(const Container&) = default;
};

class Panel final : public Container {
public:
  static constexpr NodeKind nodeKind = NodeKind::Panel;
  Panel() : Container(nodeKind) {}
};

/// Lines its children up as items and scrolls them. Layouts leave it empty for the logic to fill.
class List final : public Container {
public:
  static constexpr NodeKind nodeKind = NodeKind::List;
  List() : Container(nodeKind) {}

  Direction direction = Direction::vertical;
  Gravity gravity = Gravity::left;
  int itemMargin = 0;
  double scrolled = 0;  ///< How far the items have been moved up or left.
};

/// A window onto an inner area, in whose coordinates the children stand. The two start with their top-left corners
/// together.
class ScrollArea final : public Container {
public:
  static constexpr NodeKind nodeKind = NodeKind::ScrollArea;
  ScrollArea() : Container(nodeKind) {}

  Size innerSize;
  Direction direction = Direction::vertical;
  bool bounce = false;  ///< Whether the content can be dragged past its end, to spring back.
  double scrolled = 0;  ///< How far the inner area has been moved up or left.
};

/// Shows one child at a time. Layouts leave it empty for the logic to fill.
class Pager final : public Container {
public:
  static constexpr NodeKind nodeKind = NodeKind::Pager;
  Pager() : Container(nodeKind) {}

  std::size_t page = 0;
};

}  // namespace lyo
