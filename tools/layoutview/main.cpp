#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <new>
#include <variant>

#include "tools/layoutview/command_line.h"
#include "tools/layoutview/dump.h"
#include "tools/layoutview/render.h"
#include "tools/layoutview/visible.h"

namespace {

using namespace lyo;

/// Says what went wrong. The names in `message` come from layouts, sheets, the resource folder or the command line.
void complain(std::string_view message) { std::cerr << "layoutview: " << view::visible(message) << '\n'; }

/// Makes the folder that the pictures go in, and those above it, where they are not there. Throws, naming it with the
/// system's reason, if it cannot be made, searched or written; the folders that it made are then removed again.
void prepareFolderForPictures(const std::filesystem::path& out) {
  std::vector<std::filesystem::path> made;
  int error = out.empty() ? EINVAL : 0;
  std::filesystem::path folder;
  for (auto part = out.begin(); !error && part != out.end(); ++part) {
    folder /= *part;
    struct stat found {};
    if (mkdir(folder.c_str(), 0777) == 0) {
      made.push_back(folder);
    } else if (errno != EEXIST) {
      error = errno;
    } else if (stat(folder.c_str(), &found) != 0) {
      error = errno == ENOENT ? EEXIST : errno;  // a link that leads nowhere, or round in a loop
    } else if (!S_ISDIR(found.st_mode)) {
      error = ENOTDIR;
    }
  }
  if (!error && faccessat(AT_FDCWD, out.c_str(), W_OK | X_OK, AT_EACCESS) != 0) error = errno;
  if (!error) return;
  for (auto innermost = made.rbegin(); innermost != made.rend(); ++innermost) rmdir(innermost->c_str());
  const std::string reason = std::system_category().message(error);
  throw std::runtime_error{"\"" + out.string() + "\" is no folder for pictures: " + reason};
}

/// Holds back every signal but those that a fault raises, and lets them through again when it ends, with the mask as
/// it was. One that arrives meanwhile then takes its course: one that ends the tool does so only once a picture that
/// is being written is whole or its new file removed, and one that the tool was started to ignore is ignored.
class SignalsHeldBack {
public:
  SignalsHeldBack() {
    sigset_t held;
    sigfillset(&held);
    for (const int fault : {SIGBUS, SIGFPE, SIGILL, SIGSEGV, SIGSYS, SIGTRAP}) sigdelset(&held, fault);
    sigprocmask(SIG_BLOCK, &held, &before_);
  }
  SignalsHeldBack(const SignalsHeldBack&) = delete;
  SignalsHeldBack& operator=(const SignalsHeldBack&) = delete;
  ~SignalsHeldBack() { sigprocmask(SIG_SETMASK, &before_, nullptr); }

private:
  sigset_t before_;
};

/// Returns false if any asset was missing or broken, or any picture incomplete or not written.
bool renderToFiles(const std::vector<std::string>& modules, const view::RenderArguments& arguments) {
  const view::RenderOptions options{.size = arguments.size, .frame = arguments.frame};
  const auto resources = std::make_shared<platform::Resources>(arguments.assets);
  // A machine font that is refused is named before anything is made, if a layout needs it, as a layout that does not
  // exist is named while the command line is read.
  view::fetchDefaultFontFor(modules, *resources);
  prepareFolderForPictures(arguments.out);

  std::size_t reported = 0;
  const auto complainOfNewProblems = [&] {
    while (reported < resources->problems().size()) complain(resources->problems()[reported++]);
  };
  bool whole = true;
  for (const std::string& module : modules) {
    std::optional<view::Snapshot> snapshot;
    std::optional<std::string> problem;
    try {
      snapshot = view::render(module, resources, options);
      problem = snapshot->problem;
    } catch (const std::bad_alloc&) {
      problem = "out of memory, so no picture is written";
    }
    complainOfNewProblems();
    if (problem) complain(module + ": " + *problem);
    whole = whole && !problem;
    if (!snapshot) continue;

    const std::filesystem::path file = std::filesystem::path{arguments.out} / (module + ".png");
    try {
      std::error_code error;
      std::filesystem::create_directories(file.parent_path(), error);
      if (error) throw std::runtime_error{"cannot write " + file.string() + ": " + error.message()};
      {
        // The tool runs on one thread, so no other may take a signal meanwhile.
        const SignalsHeldBack heldBack;
        snapshot->picture.writePng(file);
      }
      // Written once signals are let through, so that a pipe that nobody reads cannot hold them back, and flushed at
      // once, so that a run that a signal ends has named every picture that it left but the last.
      std::cout << "wrote " << view::visible(file.string()) << std::endl;
    } catch (const std::exception& error) {
      complain(module + ": " + error.what());
      whole = false;
    }
  }
  resources->reportFontsThatDrewNothing();
  complainOfNewProblems();
  return reported == 0 && whole;
}

int run(int argc, char** argv) {
  const std::variant<view::CommandLine, int> read = view::readCommandLine(argc, argv);
  if (const int* status = std::get_if<int>(&read)) return *status;
  const auto& [command, modules, renderArguments] = std::get<view::CommandLine>(read);

  switch (command) {
    case view::CommandLine::Command::list:
      for (const std::string& module : modules) std::cout << module << '\n';
      break;
    case view::CommandLine::Command::dump:
      for (const std::string& module : modules) std::cout << view::dump(module) << '\n';
      break;
    case view::CommandLine::Command::render:
      if (!renderToFiles(modules, renderArguments)) return EXIT_FAILURE;
      break;
  }
  return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
  // Past a limit on the size of files, a write then fails, and the picture is named and cleaned up after as for a
  // full disk, instead of the tool being stopped with nothing said.
  std::signal(SIGXFSZ, SIG_IGN);
  try {
    const int status = run(argc, argv);
    if (std::cout.flush()) return status;
    complain("cannot write to standard output");
  } catch (const std::bad_alloc&) {
    complain("out of memory");
  } catch (const std::exception& error) {
    complain(error.what());
  }
  return EXIT_FAILURE;
}
