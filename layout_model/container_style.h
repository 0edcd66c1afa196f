#pragma once

#include <cstdint>

namespace lyo {

enum class ColourMode : std::uint8_t { none = 0, solid = 1 };

enum class Direction : std::uint8_t { vertical = 1, horizontal = 2 };

/// Where a list puts its items across its direction: the first three suit a vertical list, the rest a horizontal one.
enum class Gravity : std::uint8_t { left = 0, right = 1, centreX = 2, top = 3, bottom = 4, centreY = 5 };

}  // namespace lyo
