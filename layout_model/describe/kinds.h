// How the description of a node starts. Each kind starts from what most screens write for it.
#pragma once

#include "layout_model/describe/label_estimate.h"
#include "layout_model/describe/tree.h"

namespace lyo {
namespace detail {

template <NodeKind Kind>
constexpr Tree<Kind> start(Name name, Picture picture = {}) {
  Tree<Kind> tree;
  NodeDescription& node = tree.nodes[0];
  node.kind = Kind;
  node.name = name;
  node.picture = picture;
  node.touch = takesTouchesByDefault(Kind);
  node.clipping = isContainer(Kind) && Kind != NodeKind::Panel;
  if (isCentredByDefault(Kind)) node.anchor = {0.5, 0.5};
  return tree;
}

}  // namespace detail

/// The root "Layer", of the layout's design size.
constexpr auto sizedRoot(int width, int height) {
  auto root = detail::start<NodeKind::Node>("Layer");
  root.nodes[0].rule.size = {1.0 * width, 1.0 * height};
  return root;
}

/// The root "Node" of a list cell. It has no size; its one panel carries the cell's.
constexpr auto bareRoot() {
  auto root = detail::start<NodeKind::Node>("Node");
  root.nodes[0].sized = false;
  return root;
}

/// A plain node: a point at which the logic adds content.
constexpr auto anchorSlot(Name name) { return detail::start<NodeKind::Node>(name); }

// Containers have no colour and store a colour opacity of 102. All but panels clip and take touches.

constexpr auto panel(Name name) { return detail::start<NodeKind::Panel>(name); }

/// Its gravity starts as `left`.
constexpr auto verticalList(Name name) { return detail::start<NodeKind::List>(name); }

/// Its gravity starts as `top`.
constexpr auto horizontalList(Name name) {
  auto list = detail::start<NodeKind::List>(name);
  list.nodes[0].direction = Direction::horizontal;
  return list.gravity(Gravity::top);
}

/// Vertical unless said otherwise. It must state its `innerSize`.
constexpr auto scrollArea(Name name) { return detail::start<NodeKind::ScrollArea>(name); }

constexpr auto pager(Name name) { return detail::start<NodeKind::Pager>(name); }

constexpr auto image(Name name, Picture picture) { return detail::start<NodeKind::Image>(name, picture); }

constexpr auto sprite(Name name, Picture picture) { return detail::start<NodeKind::Sprite>(name, picture); }

constexpr auto progressBar(Name name, Picture picture) { return detail::start<NodeKind::ProgressBar>(name, picture); }

/// Without a `title` it stores the editor's empty one: size 14 in 65, 65, 70, and no font.
constexpr auto button(Name name, Picture normal = {}) {
  return detail::start<NodeKind::Button>(name, normal).titleStyle(14, {65, 65, 70}).defaultFont();
}

/// Unticked. `box` is also its selected and its disabled background, and `cross` also its disabled cross.
constexpr auto checkBox(Name name, Picture box, Picture cross) {
  auto tree = detail::start<NodeKind::CheckBox>(name, box);
  NodeDescription& node = tree.nodes[0];
  node.activePicture = node.disabledPicture = box;
  node.crossPicture = node.disabledCrossPicture = cross;
  return tree;
}

/// In the game's font, white unless given, and sized by content. Without a `size` it gets an estimate.
constexpr auto label(Name name, std::string_view text, int fontSize, Colour colour = {}) {
  auto tree = detail::start<NodeKind::Label>(name);
  tree.nodes[0].text = {.literal = text, .fontSize = fontSize, .colour = colour};
  tree.nodes[0].rule.size = estimateLabelSize(text, fontSize);
  return tree;
}

constexpr auto label(Name name, QvtString2 text, int fontSize, Colour colour = {}) {
  auto tree = label(name, "", fontSize, colour);
  tree.nodes[0].text.entry = text.entry;
  tree.nodes[0].sized = false;
  return tree;
}

/// As large as its cells side by side, unless it states a `size`.
constexpr auto digitLabel(Name name, std::string_view digits, Picture strip, int cellWidth, int cellHeight) {
  require(strip.sheet().empty(), "a digit strip is an image file");
  auto tree = detail::start<NodeKind::DigitLabel>(name, strip);
  tree.nodes[0].text.literal = digits;
  tree.nodes[0].cell = {1.0 * cellWidth, 1.0 * cellHeight};
  return tree.size(static_cast<double>(digits.size()) * cellWidth, cellHeight);
}

/// In the game's font. `colour` becomes the node's colour.
constexpr auto textInput(Name name, std::string_view text, int fontSize, Colour colour) {
  auto tree = detail::start<NodeKind::TextInput>(name);
  tree.nodes[0].text = {.literal = text, .fontSize = fontSize};
  return tree.tint(colour);
}

}  // namespace lyo
