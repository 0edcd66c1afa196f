#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "layout_model/colour.h"
#include "layout_model/container_style.h"
#include "layout_model/describe/name.h"
#include "layout_model/describe/picture.h"
#include "layout_model/geometry.h"
#include "layout_model/layout_rule.h"
#include "layout_model/node_kind.h"
#include "layout_model/text_style.h"

namespace lyo {

/// The values of a node's rule that disagree with the arithmetic. Whatever is left out is derived as usual.
struct Stored {
  std::optional<Size> box{};  ///< The margins and size fractions are those of this size, not of the node's own.
  std::optional<double> xFraction{};
  std::optional<double> widthFraction{};
  std::optional<double> heightFraction{};
  std::optional<double> marginRight{};
  std::optional<double> marginTop{};
  std::optional<double> marginBottom{};
};

/// A label's or an input's text, or a button's title.
struct TextDescription {
  std::string_view literal{};
  std::optional<int> entry{};  ///< Read from the string table of the node's kind, in place of the literal.
  int fontSize = 0;
  Colour colour{};
  bool inGameFont = true;
};

/// All that a layout says of one node. Every kind uses the same record, so that a layout is one flat constant array;
/// the fields that the builder reads for most nodes come first.
struct NodeDescription {
  NodeKind kind = NodeKind::Node;
  Name name;
  bool visible = true;
  bool touch = false;
  bool sized = true;  ///< Off on a bare root, and on a label whose size must wait for its text.
  std::uint8_t opacity = 255;
  Colour colour;
  std::uint16_t childCount = 0;
  std::optional<int> tag;
  LayoutRule rule;  ///< Its flags and size are stated; the rest is derived when a parent holds the node.
  const Stored* stored = nullptr;
  Vec2 position;
  Vec2 anchor;
  Vec2 scale{1, 1};
  Vec2 rotationSkew;

  Picture picture;
  NineSlice nineSlice;
  bool flipX = false;
  bool flipY = false;

  bool clipping = false;
  ColourMode colourMode = ColourMode::none;
  Colour fillColour;
  std::uint8_t fillOpacity = 102;

  bool fixedArea = false;
  bool touchScaleChange = false;
  AlignX alignX = AlignX::left;
  AlignY alignY = AlignY::top;
  TextDescription text;
  std::optional<Outline> outline;
  std::optional<Shadow> shadow;

  Picture activePicture;  ///< A button's pressed picture, a check box's selected one.
  Picture disabledPicture;
  Picture crossPicture;
  Picture disabledCrossPicture;
  bool selected = false;
  std::uint8_t percent = 100;

  Direction direction = Direction::vertical;
  Gravity gravity = Gravity::left;
  bool bounce = false;
  int itemMargin = 0;
  Size innerSize;

  Size cell;
  std::string_view placeholder;
  int maxLength = 10;
  bool maxLengthOn = false;

  bool slotted = false;  ///< On a root.
};

}  // namespace lyo
