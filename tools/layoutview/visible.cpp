#include "tools/layoutview/visible.h"

#include "platform/utf8.h"

namespace lyo::view {
namespace {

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
    } else if (character >= 0x80 && character < 0xA0) {
      shown += "\\u";
      appendHex(shown, character, 4);
    } else {
      if (character == '\\') shown += '\\';
      shown += sequence.substr(0, length);
    }
  }
  return shown;
}

}  // namespace lyo::view
