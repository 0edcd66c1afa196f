#include "platform/resource_file.h"

#include <fstream>

namespace lyo::platform {

std::string readFile(const std::filesystem::path& path) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  if (error) throw ResourceError{error.message()};
  std::string bytes(size, '\0');
  if (!std::ifstream{path, std::ios::binary}.read(bytes.data(), std::ssize(bytes))) throw ResourceError{"unreadable"};
  return bytes;
}

}  // namespace lyo::platform
