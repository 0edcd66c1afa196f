#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>

namespace lyo {

/// A UTF-8 string value. It copies whatever is assigned to it; only the names, paths and captions of the layouts,
/// which last as long as the program, are referred to in place, so that building a tree copies no characters.
class Text {
public:
  Text() = default;
  Text(std::string_view text);
  Text(const char* text) : Text(std::string_view{text}) {}
  Text(const std::string& text) : Text(std::string_view{text}) {}

  /// Refers to `text` without copying it. The characters must never go away.
  static Text constant(std::string_view text) {
    Text result;
    result.data_ = text.data();
    result.size_ = text.size();
    return result;
  }

  Text(const Text& other) : Text(other.owned_ ? Text{other.view()} : constant(other.view())) {}
  Text(Text&& other) noexcept { swap(other); }
  Text& operator=(Text other) noexcept {
    swap(other);
    return *this;
  }
  ~Text() {
    if (owned_) delete[] data_;
  }

  std::string_view view() const { return {data_, size_}; }
  std::string string() const { return std::string{view()}; }
  operator std::string_view() const { return view(); }
  bool empty() const { return size_ == 0; }

  friend bool operator==(const Text& text, std::string_view other) { return text.view() == other; }
  friend bool operator==(const Text& text, const Text& other) { return text.view() == other.view(); }
  friend bool operator==(const Text& text, const char* other) { return text.view() == other; }
  friend bool operator==(const Text& text, const std::string& other) { return text.view() == other; }
  friend std::ostream& operator<<(std::ostream& out, const Text& text);

private:
  void swap(Text& other) noexcept {
    std::swap(data_, other.data_);
    std::swap(size_, other.size_);
    std::swap(owned_, other.owned_);
  }

  const char* data_ = "";
  std::size_t size_ = 0;
  bool owned_ = false;
};

}  // namespace lyo
