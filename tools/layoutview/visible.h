// What the tool prints of the names that it is given: those of layouts, sheets, files and the command line.
#pragma once

#include <string>
#include <string_view>

namespace lyo::view {

/// `text` with nothing left in it that a terminal would act on, or that would make it show other text than is there.
/// A control character of C0 or DEL, and each byte that is no part of a valid UTF-8 sequence, becomes `\x1b`, for its
/// byte. These become `\u202e`, for their code point, or `\U000e0001` past U+FFFF:
/// - the control characters of C1, U+0080 to U+009F;
/// - the format characters, General Category Cf as of Unicode 15.0: the bidirectional controls U+202A to U+202E and
///   U+2066 to U+2069, the zero-width characters U+200B to U+200F, U+FEFF, the soft hyphen U+00AD, U+2060 to U+2064,
///   the tags U+E0001 and U+E0020 to U+E007F, and a few more, all listed in visible.cpp;
/// - the line and paragraph separators U+2028 and U+2029, so that no program that takes them for line ends reads one
///   message as two.
/// A backslash is doubled, so that no text can pass for an escaped one. All other characters, Chinese among them, stay
/// as they are.
std::string visible(std::string_view text);

}  // namespace lyo::view
