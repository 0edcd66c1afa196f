#pragma once

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bitset>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "platform/bitmap.h"
#include "platform/resource_file.h"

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

/// The bytes that `read` gives, or the reason that it throws.
template <class Read>
std::string bytesOr(Read read) {
  try {
    return read();
  } catch (const ResourceError& error) {
    return error.what();
  }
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

/// Hides /proc from this process and those that it starts, under an empty folder in a mount namespace of its own. Any
/// user but the superuser has that only within a namespace of users of its own, and so has the superuser of a container
/// that lacks the right to mount. Says why if it cannot, and nothing if it can.
inline std::string hideProc() {
  if (unshare(CLONE_NEWNS) != 0) {
    const int alone = errno;
    if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) {
      return std::string{"no mount namespace ("} + std::strerror(alone) + "), nor one with users of its own (" +
             std::strerror(errno) + ")";
    }
  }
  // Private first, so that what is mounted here is seen nowhere else.
  if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return std::strerror(errno);
  if (mount("none", "/proc", "tmpfs", 0, nullptr) != 0) return std::strerror(errno);
  return {};
}

/// Why /proc cannot be hidden here, as a child process finds; nothing if it can.
inline std::string whyProcCannotBeHidden() {
  int channel[2];
  if (pipe2(channel, O_CLOEXEC) != 0) return std::strerror(errno);
  const pid_t trial = fork();
  if (trial == 0) {
    const std::string why = hideProc();
    _exit(write(channel[1], why.data(), why.size()) == static_cast<ssize_t>(why.size()) ? 0 : 1);
  }
  close(channel[1]);
  std::string why;
  char bytes[256];
  for (ssize_t length = 0; (length = read(channel[0], bytes, sizeof bytes)) > 0;) why.append(bytes, length);
  close(channel[0]);
  int status = 0;
  if (trial < 0 || waitpid(trial, &status, 0) != trial || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    return "the trial failed";
  }
  return why;
}

}  // namespace lyo::platform
