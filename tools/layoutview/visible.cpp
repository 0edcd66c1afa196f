#include "tools/layoutview/visible.h"

#include <algorithm>

#include "platform/utf8.h"

namespace lyo::view {
namespace {

struct Range {
  char32_t first;
  char32_t last;
};

/// The characters shown by their code point: C1, then the format characters of Unicode 15.0 (General Category Cf),
/// with the separators U+2028 and U+2029 joined to the bidirectional controls that follow them.
constexpr Range byCodePoint[] = {
    {0x0080, 0x009F},   {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},   {0x06DD, 0x06DD},
    {0x070F, 0x070F},   {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x180E, 0x180E},   {0x200B, 0x200F},
    {0x2028, 0x202E},   {0x2060, 0x2064},   {0x2066, 0x206F},   {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},
    {0x110BD, 0x110BD}, {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A},
    {0xE0001, 0xE0001}, {0xE0020, 0xE007F},
};

bool shownByCodePoint(char32_t character) {
  return std::ranges::any_of(byCodePoint,
                             [&](Range range) { return range.first <= character && character <= range.last; });
}

void appendHex(std::string& out, unsigned value, int digits) {
  constexpr std::string_view hex = "0123456789abcdef";
  for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) out += hex[value >> shift & 0xF];
}

}  // namespace

std::string visible(std::string_view text) {
  std::string shown;
  shown.reserve(text.size());
  while (!text.empty()) {
    const std::string_view sequence = text;
    const char32_t character = platform::takeCharacter(text);
    const std::size_t length = sequence.size() - text.size();
    // A U+FFFD of its own takes three bytes; one byte taken for it is one that starts no valid sequence.
    const bool invalid = character == U'\uFFFD' && length == 1;
    if (invalid || character < 0x20 || character == 0x7F) {
      shown += "\\x";
      appendHex(shown, static_cast<unsigned char>(sequence.front()), 2);
    } else if (shownByCodePoint(character)) {
      const bool wide = character > 0xFFFF;
      shown += wide ? "\\U" : "\\u";
      appendHex(shown, character, wide ? 8 : 4);
    } else {
      if (character == '\\') shown += '\\';
      shown += sequence.substr(0, length);
    }
  }
  return shown;
}

}  // namespace lyo::view
