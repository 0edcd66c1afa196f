#include "platform/image_file.h"

#include <bit>
#include <csetjmp>
#include <cstdio>

#include "platform/resource_file.h"

// After <cstdio>, which it needs and does not include.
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
  const SurfaceHandle decoded{cairo_image_surface_create_from_png_stream(read, &bytes)};
  if (cairo_surface_status(decoded.get()) != CAIRO_STATUS_SUCCESS) throw ResourceError{"truncated or malformed PNG"};

  const CairoHandle cairo{cairo_create(bitmap.surface())};
  cairo_set_source_surface(cairo.get(), decoded.get(), 0, 0);
  cairo_paint(cairo.get());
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
    state_.out_color_space = std::endian::native == std::endian::little ? JCS_EXT_BGRA : JCS_EXT_ARGB;
    guarded([&] { jpeg_start_decompress(&state_); });
    bitmap.fillRows([&](int /*y*/, std::span<std::uint32_t> pixels) {
      auto* row = reinterpret_cast<JSAMPROW>(pixels.data());
      guarded([&] { jpeg_read_scanlines(&state_, &row, 1); });
    });
    return bitmap;
  }

private:
  /// Turns the library's jump into an exception. `calls` must hold nothing that needs a destructor.
  template <class Calls>
  void guarded(Calls calls) {
    if (setjmp(onError_)) throw ResourceError{"truncated or malformed JPEG"};
    calls();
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
