#include "platform/font.h"

#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <new>
#include <stdexcept>

#include FT_ADVANCES_H
#include FT_MODULE_H
#include FT_OUTLINE_H

#include "platform/resource_file.h"

namespace lyo::platform {
namespace {

/// Copies a glyph's outline, which is in font units, to a Cairo path.
struct GlyphTracer {
  cairo_t* cairo;
  Vec2 origin;
  double unit;

  /// Returns FreeType's error if the outline is broken.
  FT_Error trace(FT_Outline& outline) {
    constexpr FT_Outline_Funcs steps{moveTo, lineTo, conicTo, cubicTo, 0, 0};
    const FT_Error error = FT_Outline_Decompose(&outline, &steps, this);
    cairo_close_path(cairo);
    return error;
  }

private:
  static const GlyphTracer& self(void* user) { return *static_cast<const GlyphTracer*>(user); }

  Vec2 place(const FT_Vector* point) const {
    return {origin.x + unit * static_cast<double>(point->x), origin.y + unit * static_cast<double>(point->y)};
  }

  int curve(Vec2 first, Vec2 second, Vec2 end) const {
    cairo_curve_to(cairo, first.x, first.y, second.x, second.y, end.x, end.y);
    return 0;
  }

  static int moveTo(const FT_Vector* to, void* user) {
    const Vec2 point = self(user).place(to);
    cairo_close_path(self(user).cairo);
    cairo_move_to(self(user).cairo, point.x, point.y);
    return 0;
  }

  static int lineTo(const FT_Vector* to, void* user) {
    const Vec2 point = self(user).place(to);
    cairo_line_to(self(user).cairo, point.x, point.y);
    return 0;
  }

  static int conicTo(const FT_Vector* control, const FT_Vector* to, void* user) {
    const Vec2 middle = self(user).place(control);
    const auto towardsMiddle = [middle](Vec2 from) {
      return Vec2{(from.x + 2 * middle.x) / 3, (from.y + 2 * middle.y) / 3};
    };
    Vec2 start;
    cairo_get_current_point(self(user).cairo, &start.x, &start.y);
    const Vec2 end = self(user).place(to);
    return self(user).curve(towardsMiddle(start), towardsMiddle(end), end);
  }

  static int cubicTo(const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* user) {
    const GlyphTracer& tracer = self(user);
    return tracer.curve(tracer.place(first), tracer.place(second), tracer.place(to));
  }
};

/// Throws `std::bad_alloc` if FreeType ran out of memory. Whether it did nothing else wrong.
bool succeeded(FT_Error error) {
  if (FT_ERROR_BASE(error) == FT_Err_Out_Of_Memory) throw std::bad_alloc{};
  return error == 0;
}

/// Throws what a glyph that cannot be drawn is named by.
[[noreturn]] void throwBrokenGlyph(char32_t character) {
  char code[16];
  std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(character));
  throw std::runtime_error{std::string{"the font's glyph for "} + code + " is broken"};
}

/// Whether Unicode counts `character` as white space: room between characters, which no font is meant to ink.
bool isWhiteSpace(char32_t character) {
  constexpr std::u32string_view scattered = U" \u0085\u00A0\u1680\u2028\u2029\u202F\u205F\u3000";
  return (character >= U'\t' && character <= U'\r') || (character >= U'\u2000' && character <= U'\u200A') ||
         scattered.find(character) != std::u32string_view::npos;
}

/// Where a font lies: its file, and the face's place in a collection.
struct FontFile {
  std::string path;
  int faceIndex = 0;
};

/// The Chinese font that Fontconfig offers. Throws `std::runtime_error` if there is none.
FontFile findChineseFont() {
  const Handle<FcConfig, FcConfigDestroy> config{FcInitLoadConfigAndFonts()};
  const Handle<FcPattern, FcPatternDestroy> wanted{
      FcNameParse(reinterpret_cast<const FcChar8*>("WenQuanYi Micro Hei,sans\\-serif:lang=zh-cn:scalable=true"))};
  FcConfigSubstitute(config.get(), wanted.get(), FcMatchPattern);
  FcDefaultSubstitute(wanted.get());
  FcResult result{};
  const Handle<FcPattern, FcPatternDestroy> match{FcFontMatch(config.get(), wanted.get(), &result)};

  FcChar8* path = nullptr;
  FcCharSet* characters = nullptr;
  int faceIndex = 0;
  if (match && FcPatternGetString(match.get(), FC_FILE, 0, &path) == FcResultMatch &&
      FcPatternGetCharSet(match.get(), FC_CHARSET, 0, &characters) == FcResultMatch &&
      FcCharSetHasChar(characters, U'中')) {
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &faceIndex);
    return {reinterpret_cast<const char*>(path), faceIndex};
  }
  throw std::runtime_error{"no Chinese font is installed (on Debian: apt install fonts-wqy-microhei)"};
}

const FontFile& keptChineseFont() {
  // Fontconfig is asked once for the process: asked by several threads together it races inside, and each asking
  // builds a whole configuration. A search that fails is not kept, so the next call searches again.
  static const FontFile file = findChineseFont();
  return file;
}

}  // namespace

Font::Font(std::string file, int faceIndex) : file_(std::move(file)) {
  // FreeType fails to start only for want of memory, and leaves out, unsaid, each module that it had no memory for.
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) throw std::bad_alloc{};
  library_.reset(library);
  for (const char* const module : {"sfnt", "truetype", "cff", "psaux", "psnames"}) {  // for TrueType and OpenType
    if (!FT_Get_Module(library, module)) throw std::bad_alloc{};
  }

  FT_Face face = nullptr;
  const FT_Error error =
      FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(file_.data()), std::ssize(file_), faceIndex, &face);
  face_.reset(face);
  if (!succeeded(error) || !face || !FT_IS_SCALABLE(face) || !face->charmap || face->units_per_EM == 0) {
    throw ResourceError{"truncated or malformed font"};
  }
}

std::unique_ptr<Font> Font::systemDefault() {
  const FontFile& file = keptChineseFont();
  try {
    return std::make_unique<Font>(readFile(file.path, largestFontFile), file.faceIndex);
  } catch (const ResourceError& error) {
    throw ResourceError{file.path + ": " + error.what()};
  }
}

const std::string& Font::systemDefaultPath() { return keptChineseFont().path; }

void Font::verify() const {
  // The table directory: a 12-byte head with the count at 4, then 16 bytes a table, ending in its offset and length.
  const std::size_t directory = file_.starts_with("ttcf") ? bigEndianAt(file_, 12) : 0;
  const std::size_t tables = bigEndianAt(file_, directory + 4) >> 16;
  for (std::size_t table = 0; table < tables; ++table) {
    const std::size_t entry = directory + 12 + 16 * table;
    const auto end = std::uint64_t{bigEndianAt(file_, entry + 8)} + bigEndianAt(file_, entry + 12);
    if (end > file_.size()) throw ResourceError{"truncated font"};
  }
  for (FT_UInt glyph = 0; glyph < face_->num_glyphs; ++glyph) {
    if (!succeeded(FT_Load_Glyph(face_.get(), glyph, FT_LOAD_NO_SCALE))) {
      throw ResourceError{"the font has broken glyphs"};
    }
  }
  FT_UInt firstGlyph = 0;
  FT_Get_First_Char(face_.get(), &firstGlyph);
  if (firstGlyph == 0) throw ResourceError{"the font has no glyph for any character"};
}

double Font::advance(char32_t character, int fontSize) const {
  FT_Fixed advance = 0;
  if (!succeeded(FT_Get_Advance(face_.get(), FT_Get_Char_Index(face_.get(), character), FT_LOAD_NO_SCALE, &advance))) {
    throwBrokenGlyph(character);
  }
  return static_cast<double>(advance) * unit(fontSize);
}

double Font::baselineDrop(int fontSize) const { return (face_->ascender + face_->descender) * unit(fontSize) / 2; }

void Font::trace(cairo_t* cairo, std::u32string_view line, int fontSize, Vec2 baselineStart) const {
  GlyphTracer tracer{cairo, baselineStart, unit(fontSize)};
  for (const char32_t character : line) {
    const FT_UInt glyph = FT_Get_Char_Index(face_.get(), character);
    if (!succeeded(FT_Load_Glyph(face_.get(), glyph, FT_LOAD_NO_SCALE)) ||
        !succeeded(tracer.trace(face_->glyph->outline))) {
      throwBrokenGlyph(character);
    }
    // Once the font has inked a character, nothing drawn later can take that back.
    if (!inked_ && !isWhiteSpace(character)) {
      meantToInk_ = true;
      inked_ = glyph != 0 && face_->glyph->outline.n_contours > 0;
    }
    tracer.origin.x += advance(character, fontSize);
  }
}

}  // namespace lyo::platform
