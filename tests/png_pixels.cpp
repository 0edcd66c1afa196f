// png_pixels FILE X Y [WIDTH HEIGHT]: prints the pixels of a box of a PNG picture, one "red green blue alpha" line
// each, row by row from the top. X and Y are the box's top-left corner, counted from the picture's top-left; the box is
// one pixel if no size is given. Colours are as cairo keeps them, premultiplied by alpha, which leaves an opaque one as
// is.
#include <cairo.h>

#include <cstdint>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>

int main(int argc, char** argv) {
  if (argc != 4 && argc != 6) {
    std::cerr << "usage: png_pixels FILE X Y [WIDTH HEIGHT]\n";
    return 2;
  }
  const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> owner{
      cairo_image_surface_create_from_png(argv[1]), cairo_surface_destroy};
  cairo_surface_t* const picture = owner.get();
  if (cairo_surface_status(picture) != CAIRO_STATUS_SUCCESS) {
    std::cerr << argv[1] << ": " << cairo_status_to_string(cairo_surface_status(picture)) << '\n';
    return 1;
  }
  const int x = std::stoi(argv[2]), y = std::stoi(argv[3]);
  const int width = argc == 6 ? std::stoi(argv[4]) : 1, height = argc == 6 ? std::stoi(argv[5]) : 1;
  if (x < 0 || y < 0 || width < 1 || height < 1 || x + width > cairo_image_surface_get_width(picture) ||
      y + height > cairo_image_surface_get_height(picture)) {
    std::cerr << "the box is not inside the picture\n";
    return 1;
  }
  cairo_surface_flush(picture);
  const unsigned char* const data = cairo_image_surface_get_data(picture);
  const int stride = cairo_image_surface_get_stride(picture);
  for (int row = y; row < y + height; ++row) {
    for (int column = x; column < x + width; ++column) {
      std::uint32_t pixel;  // ARGB32: alpha in the top byte, in the machine's byte order
      std::memcpy(&pixel, data + row * stride + column * 4, sizeof pixel);
      std::cout << (pixel >> 16 & 0xff) << ' ' << (pixel >> 8 & 0xff) << ' ' << (pixel & 0xff) << ' ' << (pixel >> 24)
                << '\n';
    }
  }
}
