/*
 * Makes the owned copies of text, and prints it.
 */
#include "layout_model/text.h"

#include <ostream>

namespace lyo {

Text::Text(std::string_view text) {
  if (text.empty()) return;
  // No terminating null is stored; `size_` alone marks the end.
  char* copy = new char[text.size()];
  size_ = text.copy(copy, text.size());
  data_ = copy;
  owned_ = true;
}

std::ostream& operator<<(std::ostream& out, const Text& text) { return out << text.view(); }

}  // namespace lyo
