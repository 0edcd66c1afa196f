/*
 * Plain values for the alignment, outline and shadow of text, with no behaviour of their own.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "layout_model/colour.h"

namespace lyo {

/// The one font file that the layouts name.
inline constexpr std::string_view gameFontFile = "font0.ttf";

enum class AlignX : std::uint8_t { left = 0, centre = 1, right = 2 };
enum class AlignY : std::uint8_t { top = 0, centre = 1, bottom = 2 };

// A label holds this as an optional, so an empty one means no outline.
struct Outline {
  Colour colour;
  std::uint8_t alpha = 255;
  int width = 1;
};

struct Shadow {
  Colour colour;
  std::uint8_t alpha = 255;
  int offsetX = 0;
  int offsetY = 0;
  int blur = 0;
};

}  // namespace lyo
