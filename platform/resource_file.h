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

/// Throws `ResourceError`.
std::string readFile(const std::filesystem::path& path);

/// The big-endian 32-bit number at `offset`. Throws `ResourceError` if the file ends before it does.
std::uint32_t bigEndianAt(std::string_view bytes, std::size_t offset);

}  // namespace lyo::platform
