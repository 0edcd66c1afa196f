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

std::uint32_t bigEndianAt(std::string_view bytes, std::size_t offset) {
  if (offset + 4 > bytes.size()) throw ResourceError{"truncated file"};
  std::uint32_t number = 0;
  for (const char byte : bytes.substr(offset, 4)) number = number << 8 | static_cast<unsigned char>(byte);
  return number;
}

}  // namespace lyo::platform
