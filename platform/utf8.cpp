/*
 * Decodes UTF-8 into code points; each step consumes at least one byte, so decoding ends even on
 * malformed text.
 */
#include "platform/utf8.h"

#include <bit>
#include <optional>

namespace lyo::platform {
namespace {

/// The value of a sequence of two to four bytes, unless it is malformed, overlong or no character.
std::optional<char32_t> decodeSequence(std::string_view bytes) {
  constexpr char32_t smallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
  // Masks off the length marker of the lead byte: 0x1F is left for two bytes, 0x0F for three, 0x07
  // for four.
  char32_t character = static_cast<unsigned char>(bytes[0]) & (0x7Fu >> bytes.size());
  for (const char byte : bytes.substr(1)) {
    if ((byte & 0xC0) != 0x80) return std::nullopt;
    character = character << 6 | (byte & 0x3F);
  }
  const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
  // For example, 0xC0 0x80 decodes to 0, which is below 0x80, so it is refused as overlong.
  if (character < smallestOfLength[bytes.size()] || character > 0x10FFFF || surrogate) return std::nullopt;
  return character;
}

}  // namespace

char32_t takeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  const auto length = static_cast<std::size_t>(std::countl_one(lead));
  if (length >= 2 && length <= 4 && length <= text.size()) {
    if (const auto character = decodeSequence(text.substr(0, length))) {
      text.remove_prefix(length);
      return *character;
    }
  }
  // Dropping one byte rather than `length` keeps a valid character that follows a broken lead
  // byte.
  text.remove_prefix(1);
  return length == 0 ? lead : U'\uFFFD';
}

std::u32string decodeUtf8(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters += takeCharacter(text);
  return characters;
}

}  // namespace lyo::platform
