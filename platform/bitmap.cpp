#include "platform/bitmap.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <new>
#include <random>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "platform/resource_file.h"

namespace lyo::platform {
namespace {

[[noreturn]] void fail(int error) { throw std::system_error{error, std::system_category()}; }

/// Collects what the PNG encoder writes.
cairo_status_t append(void* closure, const unsigned char* bytes, unsigned int length) {
  try {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(bytes), length);
    return CAIRO_STATUS_SUCCESS;
  } catch (const std::bad_alloc&) {
    return CAIRO_STATUS_NO_MEMORY;
  }
}

/// Writes all of `bytes` to `file`, or throws with the system's reason.
void writeAll(int file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(file, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) fail(written < 0 ? errno : EIO);
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

/// A file made afresh in `folder`, beside the one that it is to replace, under a name that no picture has: a dot, the
/// name that it replaces and a random number. It is removed again unless it takes that one's place.
class NewFile {
public:
  NewFile(int folder, const std::string& replacing) : folder_(folder) {
    std::random_device random;
    // Made exclusively, so that nothing already at the name, a link least of all, is written through.
    for (int attempt = 1; file_ < 0; ++attempt) {
      name_ = '.' + replacing + '.' + std::to_string(random());
      file_ = openat(folder, name_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      if (file_ < 0 && (errno != EEXIST || attempt == 100)) fail(errno);
    }
  }
  NewFile(const NewFile&) = delete;
  NewFile& operator=(const NewFile&) = delete;
  ~NewFile() {
    if (file_ >= 0) close(file_);
    if (!placed_) unlinkat(folder_, name_.c_str(), 0);
  }

  int get() const { return file_; }

  /// Closes the file, written whole, and renames it onto `name`: whatever was there, a link too, is replaced.
  void replace(const std::string& name) {
    if (close(std::exchange(file_, -1)) != 0) fail(errno);
    if (renameat(folder_, name_.c_str(), folder_, name.c_str()) != 0) fail(errno);
    placed_ = true;
  }

private:
  int folder_;
  std::string name_;
  int file_ = -1;
  bool placed_ = false;
};

}  // namespace

void throwIfFailed(cairo_t* cairo) {
  const cairo_status_t status = cairo_status(cairo);
  if (status == CAIRO_STATUS_NO_MEMORY) throw std::bad_alloc{};
  if (status != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error{std::string{"cannot draw: "} + cairo_status_to_string(status)};
  }
}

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
  const auto refuse = [&path](const std::string& why) {
    return std::runtime_error{"cannot write " + path.string() + ": " + why};
  };
  // Encoded first, so that the new file is there only for as long as the write takes, should the tool be stopped.
  std::string png;
  const cairo_status_t status = cairo_surface_write_to_png_stream(surface(), append, &png);
  if (status != CAIRO_STATUS_SUCCESS) throw refuse(cairo_status_to_string(status));
  try {
    const std::filesystem::path folderName = path.has_parent_path() ? path.parent_path() : ".";
    const Descriptor folder{open(folderName.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC)};
    if (folder.get() < 0) fail(errno);
    const std::string name = path.filename().string();
    NewFile file{folder.get(), name};
    writeAll(file.get(), png);
    file.replace(name);
  } catch (const std::system_error& error) {
    throw refuse(error.code().message());
  }
}

}  // namespace lyo::platform
