#include "platform/resource_file.h"

#include <algorithm>
#include <fstream>

namespace lyo::platform {

std::filesystem::path underRoot(std::string_view path) {
  const std::filesystem::path inside = std::filesystem::path{path}.lexically_normal();
  // The system would end the name at a null character, so a name that holds one is refused too.
  if (inside.has_root_path() || inside.begin() == inside.end() || *inside.begin() == ".." ||
      path.find('\0') != path.npos) {
    throw ResourceError{"the path leads out of the resource folder"};
  }
  return inside;
}

std::filesystem::path resolvedUnder(const std::filesystem::path& root, const std::filesystem::path& inside) {
  std::error_code error;
  const std::filesystem::path home = std::filesystem::canonical(root, error);
  if (error) throw ResourceError{error.message()};
  // Each link on the way is read and followed by its name alone: nothing that it leads to is opened.
  const std::filesystem::path resolved = std::filesystem::canonical(home / inside, error);
  if (error) throw ResourceError{error.message()};
  if (std::ranges::mismatch(home, resolved).in1 != home.end()) {
    throw ResourceError{"a link leads out of the resource folder"};
  }
  return resolved;
}

std::string readFile(const std::filesystem::path& path, std::uintmax_t largest) {
  std::error_code error;
  const bool regular = std::filesystem::is_regular_file(path, error);
  if (error) throw ResourceError{error.message()};
  if (!regular) throw ResourceError{"not a regular file"};
  const auto size = std::filesystem::file_size(path, error);
  if (error) throw ResourceError{error.message()};
  if (size > largest) {
    throw ResourceError{"the file has " + std::to_string(size) + " bytes, more than the " +
                        std::to_string(largest >> 20) + " MiB allowed"};
  }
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
