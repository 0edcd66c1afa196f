#pragma once

#include <concepts>
#include <cstddef>

#include "layout_model/describe/derive_rule.h"
#include "layout_model/describe/node_description.h"
#include "layout_model/describe/require.h"

namespace lyo {

/// An entry of the client's `QvtString1`, as a button's title.
struct QvtString1 {
  int entry;
};

/// An entry of the client's `QvtString2`, as a label's text.
struct QvtString2 {
  int entry;
};

namespace detail {

template <NodeKind Kind, NodeKind... Allowed>
concept OneOf = ((Kind == Allowed) || ...);

template <NodeKind Kind>
concept ContainerKind = isContainer(Kind);

constexpr std::uint8_t opacityOf(int opacity) {
  require(opacity >= 0 && opacity <= 255, "an opacity lies between 0 and 255");
  return static_cast<std::uint8_t>(opacity);
}

constexpr int tagOf(int tag) {
  require(tag >= 2, "a tag is 2 or more");
  return tag;
}

/// Copies the nodes of each of `parts` to `out`, one after another.
template <class... Parts>
constexpr void concatenate(NodeDescription* out, const Parts&... parts) {
  const auto copy = [&](const auto& part) {
    for (const NodeDescription& node : part.nodes) *out++ = node;
  };
  (copy(parts), ...);
}

template <class Part>
constexpr Part withTagsFrom(Part part, int first) {
  for (NodeDescription& node : part.nodes) {
    if (!node.tag) node.tag = tagOf(first++);
  }
  return part;
}

template <class Part, class... Tags>
constexpr Part withTags(Part part, Tags... tags) {
  static_assert(sizeof...(Tags) == Part::count, "give one tag for each node");
  std::size_t next = 0;
  ((part.nodes[next++].tag = tagOf(tags)), ...);
  return part;
}

}  // namespace detail

/// A described node of kind `Kind` with all that it holds: `Count` nodes in creation order.
///
/// Each operation returns a changed copy, and speaks of the top node unless it says otherwise. One that makes no sense
/// for the kind does not exist for it.
template <NodeKind Kind, std::size_t Count = 1>
struct [[nodiscard]] Tree {
  static constexpr std::size_t count = Count;
  static constexpr std::size_t topCount = 1;
  NodeDescription nodes[Count];

  // clang-format off

  // ---- Nesting

  /// Appends children: nodes, trees and runs of siblings. Lists and pagers get theirs from the logic.
  template <class... Children>
  constexpr auto holds(const Children&... children) const
      requires(!detail::OneOf<Kind, NodeKind::List, NodeKind::Pager>) {
    require(nodes[0].sized || Kind == NodeKind::Node, "a label that reads a string table holds nothing");
    Tree<Kind, (Count + ... + Children::count)> tree;
    detail::concatenate(tree.nodes, *this, children...);
    tree.nodes[0].childCount += (Children::topCount + ...);
    deriveChildRules(tree.nodes);
    return tree;
  }

  /// On a root: the result keeps every node in a slot under its name.
  constexpr Tree slotted() const requires(Kind == NodeKind::Node) { return with(&Described::slotted, true); }

  // ---- Tags. A node that is given none gets its creation index plus one.

  constexpr Tree tag(int tag) const { return with(&Described::tag, detail::tagOf(tag)); }
  /// One tag for each node of the tree, in creation order.
  constexpr Tree tags(std::same_as<int> auto... tags) const { return detail::withTags(*this, tags...); }
  /// Counts up from `first` over those nodes of the tree that have no tag yet, in creation order.
  constexpr Tree tagsFrom(int first) const { return detail::withTagsFrom(*this, first); }

  // ---- Place and look

  constexpr Tree size(double width, double height) const requires(Kind != NodeKind::Node) {
    require(width >= 0 && height >= 0, "a size is not negative");
    Tree tree = with(&Described::sized, true);
    tree.nodes[0].rule.size = {width, height};
    deriveChildRules(tree.nodes);
    return tree;
  }
  constexpr Tree at(double x, double y) const { return at({x, y}); }
  constexpr Tree at(Vec2 position) const { return with(&Described::position, position); }
  constexpr Tree anchor(double x, double y) const requires(Kind != NodeKind::Node) {
    return with(&Described::anchor, {x, y});
  }
  constexpr Tree scale(double both) const { return scale(both, both); }
  constexpr Tree scale(double x, double y) const { return with(&Described::scale, {x, y}); }
  constexpr Tree rotate(double degrees) const { return skew(degrees, degrees); }
  constexpr Tree skew(double x, double y) const { return with(&Described::rotationSkew, {x, y}); }
  constexpr Tree opacity(int opacity) const { return with(&Described::opacity, detail::opacityOf(opacity)); }
  constexpr Tree tint(Colour colour) const requires(Kind != NodeKind::Label) {
    return with(&Described::colour, colour);
  }
  /// The argument is for families in which only some members are hidden.
  constexpr Tree hidden(bool hidden = true) const { return with(&Described::visible, !hidden); }
  constexpr Tree touch() const requires detail::OneOf<Kind, NodeKind::Panel, NodeKind::Image> {
    return with(&Described::touch, true);
  }
  constexpr Tree noTouch() const requires detail::OneOf<Kind, NodeKind::Button, NodeKind::Pager> {
    return with(&Described::touch, false);
  }

  // ---- What the node does when its parent changes size

  /// Keeps the position at the same fraction of the parent.
  constexpr Tree followX() const { return withFlag(&LayoutFlags::xFractionOn); }
  constexpr Tree followY() const { return withFlag(&LayoutFlags::yFractionOn); }
  constexpr Tree followXY() const { return followX().followY(); }
  /// Keeps the size at the same fraction of the parent.
  constexpr Tree followWidth() const { return withFlag(&LayoutFlags::widthFractionOn); }
  constexpr Tree followHeight() const { return withFlag(&LayoutFlags::heightFractionOn); }
  constexpr Tree followSize() const { return followWidth().followHeight(); }
  /// Keeps the margin to that side: edge 1 for left and bottom, 2 for right and top, 3 for both of a pair.
  constexpr Tree pinLeft() const { return withEdge(&LayoutFlags::edgeX, Edge::start); }
  constexpr Tree pinRight() const { return withEdge(&LayoutFlags::edgeX, Edge::end); }
  constexpr Tree pinBottom() const { return withEdge(&LayoutFlags::edgeY, Edge::start); }
  constexpr Tree pinTop() const { return withEdge(&LayoutFlags::edgeY, Edge::end); }
  constexpr Tree pinAll() const { return pinLeft().pinRight().pinBottom().pinTop(); }
  /// Grows and shrinks with the parent.
  constexpr Tree stretchHeight() const { return withFlag(&LayoutFlags::stretchHeightOn); }
  constexpr Tree stretch() const { return withFlag(&LayoutFlags::stretchWidthOn).stretchHeight(); }
  /// Overrides derived values of the rule. `values` must be a named constant.
  constexpr Tree stored(const Stored& values) const { return with(&Described::stored, &values); }

  // ---- Containers

  constexpr Tree background(Picture picture) const requires detail::ContainerKind<Kind> {
    return with(&Described::picture, picture);
  }
  /// A solid colour behind the background image.
  constexpr Tree fill(Colour colour, int opacity) const requires detail::ContainerKind<Kind> {
    return with(&Described::colourMode, ColourMode::solid).with(&Described::fillColour, colour).fillOpacity(opacity);
  }
  /// The editor's solid colour for the kind at opacity 0: it draws nothing until the logic raises the opacity.
  constexpr Tree clearFill() const requires detail::ContainerKind<Kind> {
    if (Kind == NodeKind::List) return fill({150, 150, 255}, 0);
    if (Kind == NodeKind::ScrollArea) return fill({255, 150, 100}, 0);
    return fill({150, 200, 255}, 0);
  }
  /// The colour opacity that a container with no colour stores, where it is not 102.
  constexpr Tree fillOpacity(int opacity) const requires detail::ContainerKind<Kind> {
    return with(&Described::fillOpacity, detail::opacityOf(opacity));
  }
  constexpr Tree clip() const requires(Kind == NodeKind::Panel) { return with(&Described::clipping, true); }
  constexpr Tree noClip() const requires(Kind == NodeKind::List) { return with(&Described::clipping, false); }

  constexpr Tree gravity(Gravity gravity) const requires(Kind == NodeKind::List) {
    require((gravity >= Gravity::top) == (nodes[0].direction == Direction::horizontal),
            "gravity lies across the list's direction");
    return with(&Described::gravity, gravity);
  }
  constexpr Tree itemMargin(int margin) const requires(Kind == NodeKind::List) {
    return with(&Described::itemMargin, margin);
  }

  constexpr Tree innerSize(double width, double height) const requires(Kind == NodeKind::ScrollArea) {
    Tree tree = with(&Described::innerSize, {width, height});
    deriveChildRules(tree.nodes);
    return tree;
  }
  constexpr Tree horizontal() const requires(Kind == NodeKind::ScrollArea) {
    return with(&Described::direction, Direction::horizontal);
  }
  constexpr Tree bounce() const requires(Kind == NodeKind::ScrollArea) { return with(&Described::bounce, true); }

  // ---- Pictures

  constexpr Tree nineSlice(int x, int y, int width, int height) const
      requires detail::ContainerKind<Kind> || detail::OneOf<Kind, NodeKind::Image, NodeKind::Button> {
    return with(&Described::nineSlice, {true, {x, y, width, height}});
  }
  constexpr Tree flipX() const requires detail::OneOf<Kind, NodeKind::Image, NodeKind::Button> {
    return with(&Described::flipX, true);
  }
  constexpr Tree flipY() const requires(Kind == NodeKind::Image) { return with(&Described::flipY, true); }
  constexpr Tree percent(int percent) const requires(Kind == NodeKind::ProgressBar) {
    require(percent >= 0 && percent <= 100, "a percentage lies between 0 and 100");
    return with(&Described::percent, static_cast<std::uint8_t>(percent));
  }

  // ---- Buttons

  constexpr Tree pressed(Picture picture) const requires(Kind == NodeKind::Button) {
    return with(&Described::activePicture, picture);
  }
  constexpr Tree disabled(Picture picture) const requires(Kind == NodeKind::Button) {
    return with(&Described::disabledPicture, picture);
  }
  /// A caption in the game's font, white unless given.
  constexpr Tree title(std::string_view text, int fontSize, Colour colour = {}) const
      requires(Kind == NodeKind::Button) {
    return with(&Described::text, {.literal = text, .fontSize = fontSize, .colour = colour});
  }
  constexpr Tree title(QvtString1 text, int fontSize, Colour colour = {}) const requires(Kind == NodeKind::Button) {
    return with(&Described::text, {.entry = text.entry, .fontSize = fontSize, .colour = colour});
  }
  /// No caption, but the game's font and a size and colour ready for one. White unless given.
  constexpr Tree titleStyle(int fontSize, Colour colour = {}) const requires(Kind == NodeKind::Button) {
    return title("", fontSize, colour);
  }
  /// Names the game's font on a button that has neither a caption nor a style for one.
  constexpr Tree gameFont() const requires(Kind == NodeKind::Button) { return withGameFont(true); }
  /// Names no font. On a button it goes after `title` or `titleStyle`.
  constexpr Tree defaultFont() const requires detail::OneOf<Kind, NodeKind::Button, NodeKind::Label> {
    return withGameFont(false);
  }

  // ---- Check boxes

  constexpr Tree selected() const requires(Kind == NodeKind::CheckBox) { return with(&Described::selected, true); }
  constexpr Tree noSelectedPicture() const requires(Kind == NodeKind::CheckBox) {
    return with(&Described::activePicture, {});
  }
  constexpr Tree noDisabledPictures() const requires(Kind == NodeKind::CheckBox) {
    return with(&Described::disabledPicture, {}).with(&Described::disabledCrossPicture, {});
  }

  // ---- Labels

  /// In place of `size`: a fixed area in which the text wraps.
  constexpr Tree area(double width, double height) const requires(Kind == NodeKind::Label) {
    return size(width, height).with(&Described::fixedArea, true);
  }
  constexpr Tree alignCentre() const requires(Kind == NodeKind::Label) {
    return with(&Described::alignX, AlignX::centre);
  }
  constexpr Tree alignRight() const requires(Kind == NodeKind::Label) {
    return with(&Described::alignX, AlignX::right);
  }
  /// Centres the text vertically.
  constexpr Tree alignMiddle() const requires(Kind == NodeKind::Label) {
    return with(&Described::alignY, AlignY::centre);
  }
  constexpr Tree outline(Colour colour, int width = 1) const requires(Kind == NodeKind::Label) {
    return with(&Described::outline, Outline{.colour = colour, .width = width});
  }
  constexpr Tree shadow(Colour colour, int offsetX, int offsetY) const requires(Kind == NodeKind::Label) {
    return with(&Described::shadow, Shadow{.colour = colour, .offsetX = offsetX, .offsetY = offsetY});
  }
  constexpr Tree touchScaleChange() const requires(Kind == NodeKind::Label) {
    return with(&Described::touchScaleChange, true);
  }

  // ---- Text inputs

  constexpr Tree placeholder(std::string_view text) const requires(Kind == NodeKind::TextInput) {
    return with(&Described::placeholder, text);
  }
  /// Turns the limit on. An input without one stores a length of 10, turned off.
  constexpr Tree maxLength(int characters) const requires(Kind == NodeKind::TextInput) {
    return with(&Described::maxLength, characters).with(&Described::maxLengthOn, true);
  }

  // clang-format on

private:
  using Described = NodeDescription;

  template <class Field>
  constexpr Tree with(Field Described::*field, const std::type_identity_t<Field>& value) const {
    Tree tree = *this;
    tree.nodes[0].*field = value;
    return tree;
  }

  constexpr Tree withFlag(bool LayoutFlags::*flag) const {
    Tree tree = *this;
    tree.nodes[0].rule.*flag = true;
    return tree;
  }

  constexpr Tree withEdge(Edge LayoutFlags::*axis, Edge side) const {
    Tree tree = *this;
    Edge& edge = tree.nodes[0].rule.*axis;
    edge = edge == Edge::none || edge == side ? side : Edge::both;
    return tree;
  }

  constexpr Tree withGameFont(bool named) const {
    TextDescription text = nodes[0].text;
    text.inGameFont = named;
    return with(&Described::text, text);
  }
};

}  // namespace lyo
