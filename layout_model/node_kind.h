#pragma once

#include <cstdint>
#include <string_view>

namespace lyo {

enum class NodeKind : std::uint8_t {
  Node,
  Panel,
  List,
  ScrollArea,
  Pager,
  Image,
  Button,
  CheckBox,
  ProgressBar,
  Sprite,
  Label,
  DigitLabel,
  TextInput,
};

std::string_view nameOf(NodeKind kind);

constexpr bool isContainer(NodeKind kind) {
  using enum NodeKind;
  return kind == Panel || kind == List || kind == ScrollArea || kind == Pager;
}

/// Every kind but a plain node and a sprite, which have no layout-enabled flag.
constexpr bool isWidget(NodeKind kind) { return kind != NodeKind::Node && kind != NodeKind::Sprite; }

/// Containers and plain nodes are placed by their lower-left corner, every other kind by its centre.
constexpr bool isCentredByDefault(NodeKind kind) { return kind != NodeKind::Node && !isContainer(kind); }

constexpr bool takesTouchesByDefault(NodeKind kind) {
  using enum NodeKind;
  return kind == Button || kind == CheckBox || kind == TextInput || (isContainer(kind) && kind != Panel);
}

}  // namespace lyo
