#pragma once

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <bitset>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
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

/// Every name below `folder`, with what it holds if it is a file.
inline std::map<std::string, std::string> contentsOf(const std::filesystem::path& folder) {
  std::map<std::string, std::string> contents;
  for (const auto& entry : std::filesystem::recursive_directory_iterator{folder}) {
    std::ostringstream bytes;
    if (entry.is_regular_file()) bytes << std::ifstream{entry.path(), std::ios::binary}.rdbuf();
    contents[entry.path().lexically_relative(folder).string()] = bytes.str();
  }
  return contents;
}

/// Which of the lowest descriptors, where any new one is given, are open.
using Descriptors = std::bitset<1024>;
/// Allocates nothing, and needs no /proc, so that it may be asked anywhere.
inline Descriptors openDescriptors() {
  Descriptors open;
  for (std::size_t descriptor = 0; descriptor < open.size(); ++descriptor) {
    open[descriptor] = fcntl(static_cast<int>(descriptor), F_GETFD) >= 0;
  }
  return open;
}

/// Makes the superuser an ordinary user, for good, as a child process that tries what such a user may not do. Ends the
/// process with status 2 if it cannot.
inline void becomeAnOrdinaryUserIfTheSuperuser() {
  if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0)) std::exit(2);
}

}  // namespace lyo::platform
