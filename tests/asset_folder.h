#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/bitmap.h"

namespace lyo::platform {

using Pixel = std::uint32_t;
using Pixels = std::vector<std::vector<Pixel>>;  // The top row first.

constexpr Pixel clear = 0, red = 0xFFFF0000, green = 0xFF00FF00, blue = 0xFF0000FF, white = 0xFFFFFFFF;

inline Pixels pixelsOf(const Bitmap& bitmap) {
  Pixels rows;
  for (int y = 0; y < bitmap.height(); ++y) rows.emplace_back(bitmap.row(y).begin(), bitmap.row(y).end());
  return rows;
}

/// Counted from the lower-left corner, as layouts count.
inline Pixel pixelAt(const Bitmap& bitmap, int x, int y) { return bitmap.row(bitmap.height() - 1 - y)[x]; }

/// A resource root that lasts for one test.
class AssetFolder {
public:
  AssetFolder() {
    std::string pattern = testing::TempDir() + "lyo-assets-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error{"cannot make " + pattern};
    root_ = pattern;
  }
  /// At `root`, which must not be there yet.
  explicit AssetFolder(std::filesystem::path root) : root_(std::move(root)) {
    if (!std::filesystem::create_directory(root_)) throw std::runtime_error{root_.string() + " is there already"};
  }
  AssetFolder(const AssetFolder&) = delete;
  AssetFolder& operator=(const AssetFolder&) = delete;
  ~AssetFolder() { std::filesystem::remove_all(root_); }

  const std::filesystem::path& root() const { return root_; }

  void write(std::string_view path, std::string_view bytes) const {
    std::ofstream{prepare(path), std::ios::binary} << bytes;
  }

  void writePng(std::string_view path, const Pixels& rows) const {
    Bitmap bitmap{static_cast<int>(rows[0].size()), static_cast<int>(rows.size())};
    bitmap.fillRows([&](int y, std::span<Pixel> pixels) { std::ranges::copy(rows[y], pixels.begin()); });
    bitmap.writePng(prepare(path));
  }

private:
  std::filesystem::path prepare(std::string_view path) const {
    std::filesystem::create_directories((root_ / path).parent_path());
    return root_ / path;
  }

  std::filesystem::path root_;
};

}  // namespace lyo::platform
