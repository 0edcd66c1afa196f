#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lyo::platform {

/// A file is missing or cannot be understood. The message says why, and whoever catches it adds which.
class ResourceError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

/// Sizes of files that no real game file comes near. A larger one is refused unread.
constexpr std::uintmax_t largestSheetFile = std::uintmax_t{64} << 20;
constexpr std::uintmax_t largestPictureFile = std::uintmax_t{256} << 20;
constexpr std::uintmax_t largestFontFile = std::uintmax_t{256} << 20;

/// An open file descriptor, closed by its owner.
class Descriptor {
public:
  explicit Descriptor(int descriptor = -1) : descriptor_(descriptor) {}
  Descriptor(Descriptor&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
  Descriptor& operator=(Descriptor&& other) noexcept;
  ~Descriptor();

  int get() const { return descriptor_; }

private:
  int descriptor_;
};

/// The game's resource folder, held open from the start. Every file in it is opened through the folder itself, one
/// name at a time and never by following a link, so that what is checked is what is read: no link can lead out at
/// the moment of opening, however it is written and whenever it is swapped in.
class ResourceFolder {
public:
  /// Throws `ResourceError`, naming `root`, if it is missing, is not a folder or cannot be searched. It may be named
  /// by a link.
  explicit ResourceFolder(const std::filesystem::path& root);

  /// The regular file that a layout or a sheet names `path`, of at most `largest` bytes.
  ///
  /// A path that is absolute or climbs out with `..` is refused before anything is opened. Each symbolic link on the
  /// way is read and followed by the walk itself. It may lead to any file or folder inside, written from the folder
  /// that holds it, or absolute: through the folder's canonical path, climbing by `..` as it likes, or straight down
  /// the path that the folder was opened by, spelt as it was. One that leads out is refused from the targets alone,
  /// whether or not what it leads to exists, and nothing outside is opened. At most 40 links are followed on one path,
  /// as the system allows.
  ///
  /// Throws `ResourceError`: the system's reason if the file or a folder on the way is missing, and otherwise if a
  /// link leads out, if the file is no regular file (a pipe or a device is found out without being opened for
  /// reading), if it is too large, or if its size changes while it is read. Where /proc is not mounted, the regular
  /// file found is opened again by its name, so that something swapped in at that instant is opened, though not read.
  std::string read(std::string_view path, std::uintmax_t largest) const;

private:
  Descriptor folder_;
  std::vector<std::string> canonical_;  // The names along the folder's canonical path, from the top.
  std::vector<std::string> given_;      // Those along the path that it was opened by, made absolute.
};

/// The regular file at `path`, such as a system font, found as the system finds it, of at most `largest` bytes. As
/// with `ResourceFolder::read`, nothing else is opened for reading. Throws `ResourceError`.
std::string readFile(const std::filesystem::path& path, std::uintmax_t largest);

/// The big-endian 32-bit number at `offset`. Throws `ResourceError` if the file ends before it does.
std::uint32_t bigEndianAt(std::string_view bytes, std::size_t offset);

}  // namespace lyo::platform
