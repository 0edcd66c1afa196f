#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace lyo::platform {

/// A file is missing or cannot be understood. The message says why, and whoever catches it adds which.
class ResourceError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

/// Throws `ResourceError`.
std::string readFile(const std::filesystem::path& path);

}  // namespace lyo::platform
