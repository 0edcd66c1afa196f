#include "platform/bitmap.h"

#include <algorithm>

#include "platform/resource_file.h"

namespace lyo::platform {

Bitmap::Bitmap(int width, int height) {
  if (std::min(width, height) < 1 || std::max(width, height) > largestSide) {
    throw ResourceError{"a picture of " + std::to_string(width) + " x " + std::to_string(height) +
                        " is empty or too large"};
  }
  surface_.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
  if (cairo_surface_status(surface()) != CAIRO_STATUS_SUCCESS) throw std::bad_alloc{};
}

bool Bitmap::contains(PixelRect part) const {
  return part.x >= 0 && part.y >= 0 && part.width > 0 && part.height > 0 && part.width <= width() - part.x &&
         part.height <= height() - part.y;
}

std::span<const std::uint32_t> Bitmap::row(int y) const { return writableRow(y); }

std::span<std::uint32_t> Bitmap::writableRow(int y) const {
  cairo_surface_flush(surface());
  const std::ptrdiff_t stride = cairo_image_surface_get_stride(surface());
  return {reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface()) + y * stride),
          static_cast<std::size_t>(width())};
}

Bitmap Bitmap::tinted(Colour colour) const {
  const auto tint = [colour](std::uint32_t pixel) {
    const auto channel = [pixel](int shift, unsigned factor) {
      return (pixel >> shift & 0xFF) * factor / 255 << shift;
    };
    return channel(24, 255) | channel(16, colour.red) | channel(8, colour.green) | channel(0, colour.blue);
  };
  Bitmap copy{width(), height()};
  copy.fillRows([&](int y, std::span<std::uint32_t> pixels) { std::ranges::transform(row(y), pixels.begin(), tint); });
  return copy;
}

void Bitmap::writePng(const std::filesystem::path& path) const {
  const cairo_status_t status = cairo_surface_write_to_png(surface(), path.c_str());
  if (status != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error{"cannot write " + path.string() + ": " + cairo_status_to_string(status)};
  }
}

}  // namespace lyo::platform
