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
