#pragma once

#include <cairo.h>
#include <ft2build.h>

#include <string>
#include <string_view>
#include FT_FREETYPE_H

#include "layout_model/geometry.h"
#include "platform/handle.h"

namespace lyo::platform {

/// A scalable font. Its glyphs are drawn as unhinted outlines, so text takes any transform and keeps its measure.
class Font {
public:
  /// Throws `ResourceError` unless `file` holds a scalable font, and `std::bad_alloc` if memory runs out meanwhile.
  explicit Font(std::string file, int faceIndex = 0);
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  /// A new copy of the Chinese font that Fontconfig offers. Fontconfig is asked until it offers one, and that one is
  /// kept for the process. Any thread may call this at any time. Throws `std::runtime_error` if the machine has no
  /// such font, and `ResourceError`, naming the font's path, if its file is refused or is no font.
  static std::unique_ptr<Font> systemDefault();
  /// The path of the file that `systemDefault` reads, as Fontconfig gives it. Throws `std::runtime_error` if the
  /// machine has no such font.
  static const std::string& systemDefaultPath();

  /// Throws `ResourceError` if the file is cut short, any glyph is unreadable or no character has a glyph. FreeType
  /// lets all three pass. Throws `std::bad_alloc` if memory runs out meanwhile.
  void verify() const;

  /// `advance` and `trace` throw `std::bad_alloc` if memory runs out, and `std::runtime_error`, naming the character,
  /// if its glyph is broken. A font that `verify` passed has no broken glyph.
  double advance(char32_t character, int fontSize) const;
  /// How far the baseline lies below the middle of a line.
  double baselineDrop(int fontSize) const;
  /// Adds the outlines of one line of text to the current path, with y upwards.
  void trace(cairo_t* cairo, std::u32string_view line, int fontSize, Vec2 baselineStart) const;
  /// Whether `trace` has been given characters other than white space and the font inked none of them: it had a glyph
  /// of its own with an outline for none. The missing-glyph box, glyph 0, is not the font's own for any character.
  bool drewNothing() const { return meantToInk_ && !inked_; }

private:
  double unit(int fontSize) const { return 1.0 * fontSize / face_->units_per_EM; }

  std::string file_;  // The face reads from it for as long as it lives.
  Handle<FT_LibraryRec_, FT_Done_FreeType> library_;
  Handle<FT_FaceRec, FT_Done_Face> face_;
  // What `trace` has been given, for `drewNothing` alone: no drawing depends on it.
  mutable bool meantToInk_ = false;
  mutable bool inked_ = false;
};

}  // namespace lyo::platform
