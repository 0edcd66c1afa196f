#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <limits>

#include "tools/layoutview/dump.h"
#include "tools/layoutview/module_name.h"
#include "tools/layoutview/render.h"
#include "tools/layoutview/sample_client.h"
#include "tools/layoutview/visible.h"

namespace {

using namespace lyo;

/// Says what went wrong. The names in `message` come from layouts, sheets, the resource folder or the command line.
void complain(std::string_view message) { std::cerr << "layoutview: " << view::visible(message) << '\n'; }

std::vector<std::string> allModules() {
  std::vector<std::string> modules;
  for (const std::string_view path : ModuleRegistry::paths()) modules.push_back(view::shortName(path));
  return modules;
}

/// The `<module>|--all` of a command.
struct Selection {
  std::string module;
  bool all = false;

  void addTo(CLI::App& command) {
    CLI::App* group = command.add_option_group("Layouts")->require_option(1);
    group->add_option("module", module, "<Folder>/<Module>, or the full path res/vorpa_res/lyo/<Folder>/<Module>");
    group->add_flag("--all", all, "Every layout, sorted by path");
  }

  std::vector<std::string> modules() const { return all ? allModules() : std::vector{view::shortName(module)}; }
};

struct RenderArguments {
  std::string out = "preview";
  std::optional<std::string> assets;
  std::optional<std::string> size;
  std::optional<int> frame;

  void addTo(CLI::App& command) {
    command.add_option("--out", out, "Write <DIR>/<Folder>/<Module>.png")->type_name("DIR")->capture_default_str();
    command.add_option("--assets", assets, "The game's resource root; without it, pictures are stand-in boxes")
        ->type_name("DIR");
    command.add_option("--size", size, "Resize the root first, as on a screen of that size")->type_name("WxH");
    command.add_option("--frame", frame, "Show this frame of the layout's animation")
        ->type_name("N")
        ->check(CLI::Range(0, std::numeric_limits<int>::max()).description(""));
  }
};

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
bool renderToFiles(const std::vector<std::string>& modules, const RenderArguments& arguments) {
  view::RenderOptions options{.frame = arguments.frame};
  if (arguments.size) options.size = view::parseSize(*arguments.size);
  const auto resources = std::make_shared<platform::Resources>(arguments.assets);
  // A layout that does not exist is named before anything is made.
  const ModuleRegistry registry{view::sampleClient(resources)};
  for (const std::string& module : modules) registry.load(view::fullPath(module));
  // So is a machine font that is refused, if a layout needs it.
  view::fetchDefaultFontIfCalledFor(modules, *resources);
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
      std::cout << "wrote " << view::visible(file.string()) << '\n';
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
  CLI::App app{"Lists, dumps and draws the game's screen layouts.", "layoutview"};
  // The parser's errors echo the arguments that they are about; these are shown as in complaints.
  app.failure_message([](const CLI::App* failed, const CLI::Error& error) {
    return CLI::FailureMessage::simple(failed, CLI::Error{error.get_name(), view::visible(error.what())});
  });
  app.require_subcommand(1);
  app.footer(
      "Examples:\n"
      "  layoutview dump common/countDownCommon\n"
      "  layoutview render --all\n"
      "  layoutview render bag/bag_win --assets ~/game/res --size 1280x720 --out shots");

  Selection selection;
  RenderArguments renderArguments;
  const CLI::App* list = app.add_subcommand("list", "Print every layout as <Folder>/<Module>");
  CLI::App* dump = app.add_subcommand("dump", "Create <module> or --all, and print each as one line of JSON");
  CLI::App* render = app.add_subcommand("render", "Create <module> or --all, and draw each to a PNG file");
  selection.addTo(*dump);
  selection.addTo(*render);
  renderArguments.addTo(*render);
  CLI11_PARSE(app, argc, argv);

  if (*list) {
    for (const std::string& module : allModules()) std::cout << module << '\n';
  } else if (*dump) {
    for (const std::string& module : selection.modules()) std::cout << view::dump(module) << '\n';
  } else if (!renderToFiles(selection.modules(), renderArguments)) {
    return EXIT_FAILURE;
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
  } catch (const std::exception& error) {
    complain(error.what());
  }
  return EXIT_FAILURE;
}
