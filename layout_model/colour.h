#pragma once

#include <cstdint>

namespace lyo {

/// White unless given.
struct Colour {
  std::uint8_t red = 255;
  std::uint8_t green = 255;
  std::uint8_t blue = 255;
  bool operator==(const Colour&) const = default;
};

}  // namespace lyo
