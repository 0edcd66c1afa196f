#pragma once

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <span>

#include "layout_model/colour.h"
#include "platform/handle.h"

namespace lyo::platform {

using SurfaceHandle = Handle<cairo_surface_t, cairo_surface_destroy>;
using CairoHandle = Handle<cairo_t, cairo_destroy>;

/// Throws if Cairo failed to draw with `cairo`: `std::bad_alloc` for want of memory, otherwise `std::runtime_error`
/// with Cairo's reason. A context keeps its first failure and draws nothing after it, so one look once drawing is done
/// tells whether all of it was drawn.
void throwIfFailed(cairo_t* cairo);

/// A rectangle of pixels, counted from a bitmap's top-left corner.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

/// Pixels in memory, as premultiplied 0xAARRGGBB with the top row first.
class Bitmap {
public:
  static constexpr int largestSide = 8192;

  /// Transparent. Throws `ResourceError` unless both sides lie between 1 and `largestSide`.
  Bitmap(int width, int height);

  int width() const { return cairo_image_surface_get_width(surface()); }
  int height() const { return cairo_image_surface_get_height(surface()); }
  PixelRect whole() const { return {0, 0, width(), height()}; }
  /// How many bytes the pixels take.
  std::size_t bytes() const { return static_cast<std::size_t>(cairo_image_surface_get_stride(surface())) * height(); }
  bool contains(PixelRect part) const;
  cairo_surface_t* surface() const { return surface_.get(); }

  std::span<const std::uint32_t> row(int y) const;
  /// Calls `fillRow(y, pixels)` for each row, to write it.
  template <class FillRow>
  void fillRows(FillRow fillRow) {
    for (int y = 0; y < height(); ++y) fillRow(y, writableRow(y));
    cairo_surface_mark_dirty(surface());
  }

  /// A copy with `colour` multiplied in.
  Bitmap tinted(Colour colour) const;

  /// Writes the picture as a PNG into a new file in the folder of `path`, which must be there, and renames it onto
  /// `path`. So a link at `path` is replaced, not written through, and no half-written picture is ever found there: a
  /// write that fails leaves whatever was at `path` as it was, and nothing beside it. Throws `std::runtime_error`,
  /// naming the path, with the system's reason.
  void writePng(const std::filesystem::path& path) const;

private:
  std::span<std::uint32_t> writableRow(int y) const;

  SurfaceHandle surface_;
};

}  // namespace lyo::platform
