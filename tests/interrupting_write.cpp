// Preloaded into layoutview by the command-line test. With INTERRUPT_WITH set to a signal's number, each write into a
// picture's new file (a dot, the picture's name and a number) writes half of what it is given, sends the process that
// signal, and returns, so that the signal arrives while the file is being written. With INTERRUPT_AT set to N as well,
// only the writes into the Nth new file, counted from 1, do so.
#include <dlfcn.h>
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <string_view>

namespace {

/// The path of the file open as `file`, or "" if there is none.
std::string pathOf(int file) {
  char name[4096];
  const ssize_t length = readlink(("/proc/self/fd/" + std::to_string(file)).c_str(), name, sizeof name);
  return length > 0 ? std::string(name, static_cast<std::size_t>(length)) : std::string{};
}

bool isNewPicture(std::string_view path) {
  const std::string_view base = path.substr(path.rfind('/') + 1);
  return base.starts_with('.') && base.find(".png.") != base.npos;
}

/// Whether a write into the new picture at `path` is to be interrupted.
bool isInterrupted(const std::string& path) {
  static std::string last;
  static long count = 0;
  if (path != last) {
    last = path;
    ++count;
  }
  const char* at = std::getenv("INTERRUPT_AT");
  return !at || count == std::atol(at);
}

}  // namespace

extern "C" ssize_t write(int file, const void* bytes, size_t count) {
  using Write = ssize_t (*)(int, const void*, size_t);
  static const auto next = reinterpret_cast<Write>(dlsym(RTLD_NEXT, "write"));
  const char* signal = std::getenv("INTERRUPT_WITH");
  if (!signal || count < 2) return next(file, bytes, count);
  const std::string path = pathOf(file);
  if (!isNewPicture(path) || !isInterrupted(path)) return next(file, bytes, count);
  const ssize_t written = next(file, bytes, count / 2);
  kill(getpid(), std::atoi(signal));
  return written;
}
