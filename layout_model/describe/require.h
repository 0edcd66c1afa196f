#pragma once

namespace lyo {

/// Not constexpr on purpose: reaching it while a layout is compiled stops the build at the line that holds `rule`.
[[noreturn]] void layoutBreaksRule(const char* rule);

constexpr void require(bool holds, const char* rule) {
  if (!holds) layoutBreaksRule(rule);
}

}  // namespace lyo
