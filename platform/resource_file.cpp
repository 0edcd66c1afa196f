#include "platform/resource_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <optional>
#include <span>
#include <system_error>

namespace lyo::platform {
namespace {

/// As many links as the system follows on one path.
constexpr int mostLinksFollowed = 40;

/// Only to find out what a name is: nothing is opened for reading, so a pipe or a device is left untouched.
constexpr int forFinding = O_PATH | O_CLOEXEC;
/// Only to open what lies in the folder.
constexpr int forSearching = forFinding | O_DIRECTORY;
/// Should a pipe or a device be opened all the same, it holds up nothing, and a terminal does not become the
/// controlling one.
constexpr int forReading = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

[[noreturn]] void fail(int error) { throw ResourceError{std::system_category().message(error)}; }

[[noreturn]] void leadOut() { throw ResourceError{"a link leads out of the resource folder"}; }

/// `path` as it lies under the resource folder. Refused if it is absolute or climbs out.
std::filesystem::path underRoot(std::string_view path) {
  const std::filesystem::path inside = std::filesystem::path{path}.lexically_normal();
  // The system would end the name at a null character, so a name that holds one is refused too.
  if (inside.has_root_path() || inside.begin() == inside.end() || *inside.begin() == ".." ||
      path.find('\0') != path.npos) {
    throw ResourceError{"the path leads out of the resource folder"};
  }
  return inside;
}

/// Adds the names between the slashes of `path`, empty ones too, so that its first name is the last of `ahead`.
void pushNames(std::string_view path, std::vector<std::string>& ahead) {
  const auto first = std::ssize(ahead);
  std::size_t start = 0;
  for (std::size_t slash = 0; (slash = path.find('/', start)) != path.npos; start = slash + 1) {
    ahead.emplace_back(path.substr(start, slash - start));
  }
  ahead.emplace_back(path.substr(start));
  std::reverse(ahead.begin() + first, ahead.end());
}

/// The rest of the absolute path `target` once it has come down along `folder`'s names, or nothing if it leaves them.
std::optional<std::string_view> below(std::string_view target, const std::vector<std::string>& folder) {
  auto name = folder.begin();
  while (name != folder.end()) {
    const std::size_t start = target.find_first_not_of('/');
    if (start == target.npos) return std::nullopt;
    target.remove_prefix(start);
    const std::string_view next = target.substr(0, target.find('/'));
    if (next != "." && next != *name++) return std::nullopt;
    target.remove_prefix(next.size());
  }
  return target;
}

/// A name found without being opened for reading, and what it is, as its type bits.
struct Found {
  Descriptor descriptor;
  mode_t type = 0;
};

/// `name` in `folder`, found with `flags` besides those for finding.
Found find(int folder, const char* name, int flags) {
  Found found{Descriptor{openat(folder, name, forFinding | flags)}};
  struct stat status {};
  if (found.descriptor.get() < 0 || fstat(found.descriptor.get(), &status) != 0) fail(errno);
  found.type = status.st_mode & S_IFMT;
  return found;
}

/// The target of the link found at `link`.
std::string targetOf(const Descriptor& link) {
  std::string target(PATH_MAX, '\0');
  const ssize_t length = readlinkat(link.get(), "", target.data(), target.size());
  if (length < 0) fail(errno);
  if (static_cast<std::size_t>(length) == target.size()) fail(ENAMETOOLONG);
  target.resize(length);
  return target;
}

/// The file found as `name` in `folder` with `flags`, opened for reading if it is a regular file. Opening anything else
/// is itself an act: a pipe lets a writer waiting at it through, and a device may set its hardware going. The very file
/// found is opened again through /proc/self/fd, not by its name, which may have been given to something else
/// meanwhile. Where /proc is not mounted, the name is opened again, and only a regular file is read all the same.
Descriptor openedForReading(const Found& found, int folder, const char* name, int flags) {
  if (found.type != S_IFREG) throw ResourceError{"not a regular file"};
  const std::string itself = "/proc/self/fd/" + std::to_string(found.descriptor.get());
  Descriptor file{open(itself.c_str(), forReading)};
  if (file.get() < 0 && errno == ENOENT) file = Descriptor{openat(folder, name, forReading | flags)};
  if (file.get() < 0) fail(errno);
  return file;
}

/// Reads into `bytes` as much as the file gives at once. Nought at its end.
std::size_t readSome(const Descriptor& file, std::span<char> bytes) {
  ssize_t length = 0;
  while ((length = ::read(file.get(), bytes.data(), bytes.size())) < 0) {
    if (errno != EINTR) fail(errno);
  }
  return length;
}

/// All of the file open at `file`, if it is a regular file of at most `largest` bytes. Its type and size are those of
/// what was opened, and it is read up to that size and no further.
std::string contentsOf(const Descriptor& file, std::uintmax_t largest) {
  struct stat status {};
  if (fstat(file.get(), &status) != 0) fail(errno);
  if (!S_ISREG(status.st_mode)) throw ResourceError{"not a regular file"};
  const auto size = static_cast<std::uintmax_t>(status.st_size);
  if (size > largest) {
    throw ResourceError{"the file has " + std::to_string(size) + " bytes, more than the " +
                        std::to_string(largest >> 20) + " MiB allowed"};
  }
  std::string bytes(size, '\0');
  const auto changed = [] { return ResourceError{"the file changed its size while it was read"}; };
  for (std::span<char> rest{bytes}; !rest.empty();) {
    const std::size_t length = readSome(file, rest);
    if (length == 0) throw changed();
    rest = rest.subspan(length);
  }
  char more = 0;
  if (readSome(file, {&more, 1}) != 0) throw changed();
  return bytes;
}

}  // namespace

Descriptor& Descriptor::operator=(Descriptor&& other) noexcept {
  if (this != &other) Descriptor{std::exchange(descriptor_, std::exchange(other.descriptor_, -1))};
  return *this;
}

Descriptor::~Descriptor() {
  if (descriptor_ >= 0) close(descriptor_);
}

ResourceFolder::ResourceFolder(const std::filesystem::path& root) {
  const auto refuse = [&root](const std::string& why) {
    return ResourceError{"\"" + root.string() + "\" is no resource folder: " + why};
  };
  std::error_code error;
  const std::filesystem::path canonical = std::filesystem::canonical(root, error);
  if (error) throw refuse(error.message());
  folder_ = Descriptor{open(canonical.c_str(), forSearching)};
  // Each file is found by a search of the folder, which must allow it.
  if (folder_.get() < 0 || faccessat(folder_.get(), ".", X_OK, AT_EACCESS) != 0) {
    throw refuse(std::system_category().message(errno));
  }
  for (const std::filesystem::path& name : canonical.relative_path()) canonical_.push_back(name.string());
  // A link inside may have been written through the name that the folder is known by, which may itself be a link.
  for (const std::filesystem::path& name : std::filesystem::absolute(root).relative_path()) {
    if (!name.empty() && name != ".") given_.push_back(name.string());
  }
}

std::string ResourceFolder::read(std::string_view path, std::uintmax_t largest) const {
  std::vector<std::string> ahead;  // The names still to walk, the next one last.
  pushNames(underRoot(path).native(), ahead);
  std::vector<Descriptor> folders;  // Those walked into from the resource folder, the innermost last.
  // How many folders above the resource folder the walk is, once a link has led it there. From there it may only come
  // back down along the folder's canonical path, and nothing is opened on the way.
  std::size_t above = 0;
  for (int links = 0;;) {
    const std::string name = std::move(ahead.back());
    ahead.pop_back();
    const bool last = ahead.empty();
    const bool staying = name.empty() || name == ".";
    if (name == "..") {
      if (folders.empty()) {
        above = std::min(above + 1, canonical_.size());
      } else {
        folders.pop_back();
      }
    } else if (above > 0 && !staying) {
      if (name != canonical_[canonical_.size() - above]) leadOut();
      --above;
    } else if (!staying) {
      const int here = folders.empty() ? folder_.get() : folders.back().get();
      // Found without being followed, a link is the link itself.
      Found found = find(here, name.c_str(), O_NOFOLLOW);
      if (found.type != S_IFLNK && last) {
        return contentsOf(openedForReading(found, here, name.c_str(), O_NOFOLLOW), largest);
      }
      if (found.type == S_IFDIR) {
        folders.push_back(std::move(found.descriptor));
        continue;
      }
      if (found.type != S_IFLNK) fail(ENOTDIR);
      std::string target = targetOf(found.descriptor);
      if (++links > mostLinksFollowed) fail(ELOOP);
      if (target.starts_with('/')) {
        folders.clear();
        const std::optional<std::string_view> inside = below(target, given_);
        above = inside ? 0 : canonical_.size();
        if (inside) target = std::string{*inside};
      }
      pushNames(target, ahead);
      continue;
    }
    if (last && above > 0) leadOut();
    if (last) throw ResourceError{"not a regular file"};  // It is a folder.
  }
}

std::string readFile(const std::filesystem::path& path, std::uintmax_t largest) {
  const Found found = find(AT_FDCWD, path.c_str(), 0);
  return contentsOf(openedForReading(found, AT_FDCWD, path.c_str(), 0), largest);
}

std::uint32_t bigEndianAt(std::string_view bytes, std::size_t offset) {
  if (offset + 4 > bytes.size()) throw ResourceError{"truncated file"};
  std::uint32_t number = 0;
  for (const char byte : bytes.substr(offset, 4)) number = number << 8 | static_cast<unsigned char>(byte);
  return number;
}

}  // namespace lyo::platform
