/*
 * Breaks a text into measured lines once, when constructed; `size` and `trace` then work from
 * those lines. The font is held by pointer and must outlive the block.
 */
#include "platform/text_block.h"

#include <algorithm>
#include <cmath>

#include "platform/utf8.h"

namespace lyo::platform {

TextBlock::TextBlock(std::string_view text, const Font& font, int fontSize, std::optional<double> wrapWidth)
    : font_(&font), fontSize_(fontSize) {
  if (text.empty() || fontSize <= 0) return;
  lines_.emplace_back();
  for (const char32_t character : decodeUtf8(text)) {
    if (character == U'\n') {
      lines_.emplace_back();
      continue;
    }
    const double advance = font.advance(character, fontSize);
    const Line& last = lines_.back();
    // A line takes its first character even if that alone is too wide, so wrapping leaves no empty
    // line. With advances of 10 and a width of 25, the third character starts a new line.
    if (wrapWidth && !last.characters.empty() && last.width + advance > *wrapWidth + 1e-6) lines_.emplace_back();
    lines_.back().characters += character;
    lines_.back().width += advance;
  }
}

double TextBlock::lineHeight() const { return std::round(1.15 * fontSize_); }

Size TextBlock::size() const {
  Size size{0, static_cast<double>(lines_.size()) * lineHeight()};
  for (const Line& line : lines_) size.width = std::max(size.width, line.width);
  return size;
}

void TextBlock::trace(cairo_t* cairo, Size area, AlignX alignX, AlignY alignY) const {
  // An alignment's number is how many halves of the spare room go before the text.
  const auto before = [](auto alignment, double spare) { return static_cast<int>(alignment) * spare / 2; };
  // Here y runs upwards. In an area 100 high, two lines of 23 with an alignment numbered 1 put the
  // first line's middle at 100 - 27 - 11.5 = 61.5.
  double baseline =
      area.height - before(alignY, area.height - size().height) - lineHeight() / 2 - font_->baselineDrop(fontSize_);
  for (const Line& line : lines_) {
    font_->trace(cairo, line.characters, fontSize_, {before(alignX, area.width - line.width), baseline});
    baseline -= lineHeight();
  }
}

}  // namespace lyo::platform
