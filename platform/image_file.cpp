#include "platform/image_file.h"

#include <array>
#include <bit>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <new>

#include "platform/resource_file.h"

// After <cstdio>, which it needs and does not include.
#include <jerror.h>
#include <jpeglib.h>

namespace lyo::platform {
namespace {

Bitmap decodePng(std::string_view bytes) {
  // The header's size is tried first, so that an absurd one is refused before the decoder allocates for it.
  Bitmap bitmap{static_cast<int>(bigEndianAt(bytes, 16)), static_cast<int>(bigEndianAt(bytes, 20))};

  const auto read = [](void* source, unsigned char* out, unsigned length) {
    auto& rest = *static_cast<std::string_view*>(source);
    if (rest.size() < length) return CAIRO_STATUS_READ_ERROR;
    rest.remove_prefix(rest.copy(reinterpret_cast<char*>(out), length));
    return CAIRO_STATUS_SUCCESS;
  };
  const auto decode = [&] {
    std::string_view rest = bytes;
    return SurfaceHandle{cairo_image_surface_create_from_png_stream(read, &rest)};
  };
  SurfaceHandle decoded = decode();
  // Cairo calls most broken files a lack of memory. A file that a second try decodes is whole, and the first ran short
  // of memory on the way. Asking for as much again throws if memory is really short.
  if (cairo_surface_status(decoded.get()) == CAIRO_STATUS_NO_MEMORY) {
    decoded = decode();
    if (cairo_surface_status(decoded.get()) == CAIRO_STATUS_NO_MEMORY) {
      [[maybe_unused]] const Bitmap probe{bitmap.width(), bitmap.height()};
    }
  }
  if (cairo_surface_status(decoded.get()) != CAIRO_STATUS_SUCCESS) throw ResourceError{"truncated or malformed PNG"};

  const CairoHandle cairo{cairo_create(bitmap.surface())};
  cairo_set_source_surface(cairo.get(), decoded.get(), 0, 0);
  cairo_paint(cairo.get());
  throwIfFailed(cairo.get());
  return bitmap;
}

class JpegDecoder {
public:
  JpegDecoder() {
    state_.err = jpeg_std_error(&errors_);
    state_.client_data = this;
    errors_.error_exit = [](j_common_ptr state) {
      std::longjmp(static_cast<JpegDecoder*>(state->client_data)->onError_, 1);
    };
    // The library only warns of missing or corrupt data, and fills the gap with grey.
    errors_.emit_message = [](j_common_ptr state, int level) {
      if (level < 0) state->err->error_exit(state);
    };
  }
  JpegDecoder(const JpegDecoder&) = delete;
  JpegDecoder& operator=(const JpegDecoder&) = delete;
  ~JpegDecoder() { jpeg_destroy_decompress(&state_); }

  Bitmap decode(std::string_view bytes) {
    guarded([&] {
      jpeg_create_decompress(&state_);
      jpeg_mem_src(&state_, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
      jpeg_read_header(&state_, TRUE);
    });
    Bitmap bitmap{static_cast<int>(state_.image_width), static_cast<int>(state_.image_height)};
    // The library turns grey and colour into RGB, but ink only into CMYK.
    const bool inked = state_.jpeg_color_space == JCS_CMYK || state_.jpeg_color_space == JCS_YCCK;
    const J_COLOR_SPACE pixelOrder = std::endian::native == std::endian::little ? JCS_EXT_BGRA : JCS_EXT_ARGB;
    state_.out_color_space = inked ? JCS_CMYK : pixelOrder;
    guarded([&] { jpeg_start_decompress(&state_); });
    bitmap.fillRows([&](int /*y*/, std::span<std::uint32_t> pixels) {
      auto* row = reinterpret_cast<JSAMPROW>(pixels.data());
      guarded([&] { jpeg_read_scanlines(&state_, &row, 1); });
      if (inked) inkToColour(pixels);
    });
    return bitmap;
  }

private:
  /// Turns the library's jump into an exception. `calls` must hold nothing that needs a destructor.
  template <class Calls>
  void guarded(Calls calls) {
    if (setjmp(onError_)) {
      if (errors_.msg_code == JERR_OUT_OF_MEMORY) throw std::bad_alloc{};
      throw ResourceError{"truncated or malformed JPEG"};
    }
    calls();
  }

  /// Four bytes of cyan, magenta, yellow and black to opaque 0xAARRGGBB, in place.
  void inkToColour(std::span<std::uint32_t> pixels) const {
    // Files that carry Adobe's marker store each ink inverted, as most do.
    const unsigned flip = state_.saw_Adobe_marker ? 0 : 255;
    for (std::uint32_t& pixel : pixels) {
      std::array<unsigned char, 4> ink{};
      std::memcpy(ink.data(), &pixel, ink.size());
      const unsigned black = ink[3] ^ flip;
      const auto channel = [&](int index, int shift) { return (ink[index] ^ flip) * black / 255 << shift; };
      pixel = 0xFF000000 | channel(0, 16) | channel(1, 8) | channel(2, 0);
    }
  }

  jpeg_decompress_struct state_{};
  jpeg_error_mgr errors_{};
  std::jmp_buf onError_{};
};

}  // namespace

Bitmap decodeImage(std::string_view bytes) {
  if (bytes.starts_with("\x89PNG")) return decodePng(bytes);
  if (bytes.starts_with("\xFF\xD8")) return JpegDecoder{}.decode(bytes);
  throw ResourceError{"neither a PNG nor a JPEG file"};
}

}  // namespace lyo::platform
