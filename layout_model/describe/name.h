#pragma once

#include <cstdint>
#include <string_view>

#include "layout_model/describe/require.h"

namespace lyo {

/// A node's name: 2 to 26 letters, digits and underscores, with no digit in front.
class Name {
public:
  constexpr Name() = default;
  constexpr Name(const char* name) {
    for (const char letter : std::string_view{name}) add(letter);
    require(length_ >= 2, "a name has at least two characters");
  }

  constexpr std::string_view view() const { return {letters_, length_}; }

  friend constexpr Name numbered(Name stem, int number);

private:
  constexpr void add(char letter) {
    const bool isLetter = (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z') || letter == '_';
    const bool isDigit = letter >= '0' && letter <= '9';
    require(isLetter || (isDigit && length_ > 0), "a name is letters, digits and underscores, with no digit in front");
    require(length_ < sizeof letters_, "a name has at most 26 characters");
    letters_[length_++] = letter;
  }

  char letters_[26]{};
  std::uint8_t length_ = 0;
};

/// `numbered("node_", 12)` is "node_12".
constexpr Name numbered(Name stem, int number) {
  require(number >= 0, "a name's number is not negative");
  if (number >= 10) stem = numbered(stem, number / 10);
  stem.add(static_cast<char>('0' + number % 10));
  return stem;
}

}  // namespace lyo
