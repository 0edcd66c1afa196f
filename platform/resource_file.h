#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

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

/// A path named by a layout or a sheet, as it lies under the resource root. Throws `ResourceError` if it is absolute
/// or climbs out of the root, so that nothing outside is ever opened.
std::filesystem::path underRoot(std::string_view path);

/// Where `inside`, as `underRoot` gives it, leads from `root` once every symbolic link along it is followed. A link
/// may lead to any file or folder inside the root, by any way round. Throws `ResourceError` if one leads out, which is
/// found from the links alone, before anything outside is opened, or if the file is missing.
std::filesystem::path resolvedUnder(const std::filesystem::path& root, const std::filesystem::path& inside);

/// A regular file of at most `largest` bytes. Throws `ResourceError`.
std::string readFile(const std::filesystem::path& path, std::uintmax_t largest);

/// The big-endian 32-bit number at `offset`. Throws `ResourceError` if the file ends before it does.
std::uint32_t bigEndianAt(std::string_view bytes, std::size_t offset);

}  // namespace lyo::platform
