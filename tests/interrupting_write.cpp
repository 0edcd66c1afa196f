// Preloaded into layoutview by the command-line test. With INTERRUPT_WITH set to a signal's number, each write into a
// picture's new file (a dot, the picture's name and a number) writes half of what it is given, sends the process that
// signal, and returns, so that the signal arrives while the file is being written.
#include <dlfcn.h>
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <string_view>

namespace {

bool isNewPicture(int file) {
  char name[4096];
  const ssize_t length = readlink(("/proc/self/fd/" + std::to_string(file)).c_str(), name, sizeof name);
  if (length <= 0) return false;
  const std::string_view path{name, static_cast<std::size_t>(length)};
  const std::string_view base = path.substr(path.rfind('/') + 1);
  return base.starts_with('.') && base.find(".png.") != base.npos;
}

}  // namespace

extern "C" ssize_t write(int file, const void* bytes, size_t count) {
  using Write = ssize_t (*)(int, const void*, size_t);
  static const auto next = reinterpret_cast<Write>(dlsym(RTLD_NEXT, "write"));
  const char* signal = std::getenv("INTERRUPT_WITH");
  if (!signal || count < 2 || !isNewPicture(file)) return next(file, bytes, count);
  const ssize_t written = next(file, bytes, count / 2);
  kill(getpid(), std::atoi(signal));
  return written;
}
