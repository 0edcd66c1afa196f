#include "tools/layoutview/visible.h"

#include <gtest/gtest.h>

namespace lyo::view {
namespace {

using namespace std::string_view_literals;

TEST(Visible, EscapesWhatATerminalWouldActOnAndKeepsAllThatPrints) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"common/countDownCommon.png", "common/countDownCommon.png"},
      {"确定 é 😀 \xEF\xBF\xBD \xC2\xA0~", "确定 é 😀 \xEF\xBF\xBD \xC2\xA0~"},
      // C0 and DEL, as bytes.
      {"\x1B[31mred\a\b.png", "\\x1b[31mred\\x07\\x08.png"},
      {"\0\t\n\r\x1F \x7F"sv, "\\x00\\x09\\x0a\\x0d\\x1f \\x7f"},
      // C1, as code points.
      {"\xC2\x80\xC2\x9B"
       "2J\xC2\x9F",
       "\\u0080\\u009b2J\\u009f"},
      // The characters that make a terminal show other text, as code points: the bidirectional controls, the zero-width
      // characters, the line and paragraph separators, U+FEFF, and the other format characters, past U+FFFF too.
      {"\u202a|\u202e|\u2066|\u2069", "\\u202a|\\u202e|\\u2066|\\u2069"},
      {"\u200b|\u200d|\u200f", "\\u200b|\\u200d|\\u200f"},
      {"one\u2028two\u2029", "one\\u2028two\\u2029"},
      {"\ufeffname", "\\ufeffname"},
      {"\u00ad|\u0600|\u0605|\u061c|\u06dd|\u070f|\u0890|\u0891|\u08e2|\u180e",
       "\\u00ad|\\u0600|\\u0605|\\u061c|\\u06dd|\\u070f|\\u0890|\\u0891|\\u08e2|\\u180e"},
      {"\u2060|\u2064|\u206f|\ufff9|\ufffb", "\\u2060|\\u2064|\\u206f|\\ufff9|\\ufffb"},
      {"\U000110bd|\U000110cd|\U00013430|\U0001343f|\U0001bca0|\U0001bca3",
       "\\U000110bd|\\U000110cd|\\U00013430|\\U0001343f|\\U0001bca0|\\U0001bca3"},
      {"\U0001d173|\U0001d17a|\U000e0001|\U000e0020|\U000e007f",
       "\\U0001d173|\\U0001d17a|\\U000e0001|\\U000e0020|\\U000e007f"},
      // The code points beside those ranges stay, Arabic and Mongolian marks and unassigned ones among them, as do
      // those in and after the tags' block that are no format characters, and a variation selector past them.
      {"\u00ac\u00ae\u0606\u200a\u2010\u2027\u202f\u205f\u2070\ufffc",
       "\u00ac\u00ae\u0606\u200a\u2010\u2027\u202f\u205f\u2070\ufffc"},
      {"\u061b\u061d\u06dc\u06de\u0710\u08e1\u08e3\u180d\u180f\u2065\ufff8",
       "\u061b\u061d\u06dc\u06de\u0710\u08e1\u08e3\u180d\u180f\u2065\ufff8"},
      {"\U000110bc\U000110be\U0001342f\U00013440\U0001bc9f\U0001d172\U0001d17b",
       "\U000110bc\U000110be\U0001342f\U00013440\U0001bc9f\U0001d172\U0001d17b"},
      {"\U000e0000\U000e0002\U000e001f\U000e0080\U000e0100", "\U000e0000\U000e0002\U000e001f\U000e0080\U000e0100"},
      // Each byte that starts no valid sequence: stray, overlong, a surrogate, past U+10FFFF, cut short.
      {"\xFF\x80\xBF", "\\xff\\x80\\xbf"},
      {"\xC0\xAF\xE0\x80\xAF", "\\xc0\\xaf\\xe0\\x80\\xaf"},
      {"\xED\xA0\x80", "\\xed\\xa0\\x80"},
      {"\xF4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
      {"\xE4\xB8z", "\\xe4\\xb8z"},
      {"中\xE4\xB8", "中\\xe4\\xb8"},
      // A backslash is doubled, so that text cannot pass for what an escape shows.
      {"a\\x1b\\", "a\\\\x1b\\\\"},
  };
  for (const auto& [text, shown] : cases) EXPECT_EQ(visible(text), shown) << testing::PrintToString(text);
}

}  // namespace
}  // namespace lyo::view
