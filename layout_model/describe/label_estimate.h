#pragma once

#include <string_view>

#include "layout_model/geometry.h"

namespace lyo {

/// About how large `text` is in the game's font, in whole pixels: the size of a label that states none.
constexpr Size estimateLabelSize(std::string_view text, int fontSize) {
  if (text.empty()) return {};

  // In hundredths of the font size. A UTF-8 character is counted at its first byte.
  const auto advance = [](char letter) {
    const auto byte = static_cast<unsigned char>(letter);
    if (byte >= 0xE3) return 100;  // U+3000 and above: Chinese characters and their full-width marks.
    if (byte >= 0x80 && byte < 0xC0) return 0;
    for (const char narrow : std::string_view{" .,:;!'|()[]"}) {
      if (letter == narrow) return 25;
    }
    return 55;
  };
  const auto pixels = [&](int hundredths) { return (hundredths * fontSize + 50) / 100; };

  int lines = 1;
  int line = 0;
  int widest = 0;
  for (const char letter : text) {
    if (letter == '\n') {
      ++lines;
      line = 0;
    } else {
      line += advance(letter);
      if (line > widest) widest = line;
    }
  }
  return {2.0 + pixels(widest), 1.0 * lines * pixels(115)};
}

}  // namespace lyo
