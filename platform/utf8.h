#pragma once

#include <string>
#include <string_view>

namespace lyo::platform {

/// Removes the first character from `text`, which must not be empty. A byte that starts no valid sequence is taken
/// alone, as U+FFFD.
char32_t takeCharacter(std::string_view& text);

std::u32string decodeUtf8(std::string_view text);

}  // namespace lyo::platform
