// What the tool prints of the names that it is given: those of layouts, sheets, files and the command line.
#pragma once

#include <string>
#include <string_view>

namespace lyo::view {

/// `text` with nothing left in it that a terminal would act on. A control character of C0 or DEL, and each byte that
/// is no part of a valid UTF-8 sequence, becomes `\x1b`, for its byte; a control character of C1 becomes `\u009b`,
/// for its code point; and a backslash is doubled, so that no text can pass for an escaped one. All other characters,
/// Chinese among them, stay as they are.
std::string visible(std::string_view text);

}  // namespace lyo::view
