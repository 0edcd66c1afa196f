/*
 * Names the node kinds for error messages.
 */
#include "layout_model/node_kind.h"

#include <array>

namespace lyo {

std::string_view nameOf(NodeKind kind) {
  // In the enumerators' order, as the kind's value is the index: `Image` is 5.
  constexpr auto names =
      std::to_array<std::string_view>({"Node", "Panel", "List", "ScrollArea", "Pager", "Image", "Button", "CheckBox",
                                       "ProgressBar", "Sprite", "Label", "DigitLabel", "TextInput"});
  return names.at(static_cast<std::size_t>(kind));
}

}  // namespace lyo
