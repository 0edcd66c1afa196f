#pragma once

#include <string_view>

#include "layout_model/geometry.h"

namespace lyo {

/// About how large `text` is in the game's font, in whole pixels: the size of a label that states none. A line is
/// 1.15 font sizes high, rounded, and 3 px wider than its characters side by side.
constexpr Size estimateLabelSize(std::string_view text, int fontSize) {
  if (text.empty()) return {};

  // In hundredths of the font size. A full-width stop, comma, colon or closing bracket keeps its ink on the left of
  // its cell, so at the end of a line only that part counts.
  const auto advance = [](char32_t character, bool endsLine) {
    const auto among = [character](std::u32string_view characters) {
      return characters.find(character) != std::u32string_view::npos;
    };
    if (endsLine && among(U"：；，、。！")) return 35;
    if (endsLine && among(U"）】」』")) return 55;
    if (character >= 0x3000) return 100;  // Chinese characters and their full-width marks.
    if (character == '1' || character == '/') return 35;
    if (among(U" .,:;!'|()[]")) return 25;
    return 55;
  };
  // Each character is a whole number of pixels wide.
  const auto pixels = [&](int hundredths) { return (hundredths * fontSize + 50) / 100; };

  int lines = 1;
  int line = 0;
  int widest = 0;
  const auto byte = [text](std::size_t at) { return static_cast<unsigned char>(text[at]); };
  for (std::size_t at = 0; at < text.size();) {
    const unsigned char lead = byte(at++);
    if (lead == '\n') {
      ++lines;
      line = 0;
      continue;
    }
    if (lead >= 0x80 && lead < 0xC0) continue;  // A stray continuation byte counts for nothing.

    const int following = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    constexpr unsigned char leadBits[] = {0x7F, 0x1F, 0x0F, 0x07};
    char32_t character = lead & leadBits[following];
    for (int n = 0; n < following && at < text.size() && (byte(at) & 0xC0) == 0x80; ++n) {
      character = character << 6 | (byte(at++) & 0x3F);
    }
    std::size_t next = at;  // Stray continuation bytes end no line, nor keep one from ending.
    while (next < text.size() && (byte(next) & 0xC0) == 0x80) ++next;
    line += pixels(advance(character, next == text.size() || text[next] == '\n'));
    if (line > widest) widest = line;
  }
  return {3.0 + widest, 1.0 * lines * pixels(115)};
}

}  // namespace lyo
