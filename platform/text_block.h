#pragma once

#include <optional>
#include <string>
#include <vector>

#include "layout_model/text_style.h"
#include "platform/font.h"

namespace lyo::platform {

/// A text broken into lines and measured.
class TextBlock {
public:
  /// Lines end at line feeds and, given a `wrapWidth`, before the first character that would pass it.
  TextBlock(std::string_view text, const Font& font, int fontSize, std::optional<double> wrapWidth = {});

  /// That of the widest line by that of all lines; 0 × 0 for an empty text.
  Size size() const;
  /// Adds the outlines to the current path, aligned in a box of `area` whose lower-left corner is the origin.
  void trace(cairo_t* cairo, Size area, AlignX alignX, AlignY alignY) const;

private:
  struct Line {
    std::u32string characters;
    double width = 0;
  };

  double lineHeight() const;

  const Font* font_;
  int fontSize_;
  std::vector<Line> lines_;
};

}  // namespace lyo::platform
