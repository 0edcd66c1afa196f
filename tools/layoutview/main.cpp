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

/// The status of a command line that the tool does not take.
constexpr int usageError = 2;

/// The layout that a name on the command line means, as `<Folder>/<Module>`: given so or by its full path, either as
/// a shell completes the path of its file (`./res/vorpa_res/lyo/<Folder>/<Module>.cpp`). Throws `LayoutError`, naming
/// the full path, if there is none; a name that is a path of another form is named as it was given.
std::string layoutNamed(std::string_view name) {
  if (name.starts_with("./")) name.remove_prefix(2);
  if (name.ends_with(".cpp")) name.remove_suffix(4);
  std::string path{name};
  if (!name.starts_with('/') && name.find(ModuleRegistry::pathPrefix) == name.npos) {
    path.insert(0, ModuleRegistry::pathPrefix);
  }
  // Looked up here, by the whole path, so that no other module is taken for it.
  ModuleRegistry{view::sampleClient(std::make_shared<view::SheetLog>())}.load(path);
  return view::shortName(path);
}

/// The `<module>|--all` of a command.
struct Selection {
  std::optional<std::string> module;
  bool all = false;

  void addTo(CLI::App& command) {
    command.add_option("module", module, "<Folder>/<Module>, or the path res/vorpa_res/lyo/<Folder>/<Module>[.cpp]");
    command.add_flag("--all", all, "Every layout, sorted by path, in place of <module>");
  }

  /// Throws a `CLI::ParseError` unless `command` was given one of the two, and a `LayoutError` for a layout that does
  /// not exist.
  std::vector<std::string> modules(const CLI::App& command) const {
    if (all == module.has_value()) {
      throw CLI::RequiredError{
          command.get_name() + (all ? " takes a layout or --all, not both" : " needs a layout or --all"),
          CLI::ExitCodes::RequiredError};
    }
    return all ? allModules() : std::vector{layoutNamed(*module)};
  }
};

/// Refuses what `--size` would refuse, before anything is made.
std::string checkSize(const std::string& text) {
  try {
    view::parseSize(text);
    return {};
  } catch (const std::invalid_argument& error) {
    return error.what();
  }
}

/// Takes a frame in decimal only, and hands it on so to the parser, which would read "010" as octal.
std::string readFrame(std::string& text) {
  const std::optional<int> frame = view::parseNumber(text);
  if (!frame) return '"' + text + "\" is no number from 0 to " + std::to_string(std::numeric_limits<int>::max());
  text = std::to_string(*frame);
  return {};
}

struct RenderArguments {
  std::string out = "preview";
  std::optional<std::string> assets;
  std::optional<std::string> size;
  std::optional<int> frame;

  void addTo(CLI::App& command) {
    command.add_option("--out", out, "Write <DIR>/<Folder>/<Module>.png")->type_name("DIR")->capture_default_str();
    command.add_option("--assets", assets, "The game's resource root; without it, pictures are stand-in boxes")
        ->type_name("DIR");
    command.add_option("--size", size, "Resize the root first, as on a screen of that size")
        ->type_name("WxH")
        ->check(CLI::Validator{checkSize, ""});
    command.add_option("--frame", frame, "Show this frame of the layout's animation")
        ->type_name("N")
        ->transform(CLI::Validator{readFrame, ""});
  }
};

/// Throws, as a `CLI::ParseError`, the first of the mistakes that the parser is set to let through in `command` and
/// the command under it: an argument that it does not take, or an option given more than once.
void refuseMistakes(const CLI::App& command) {
  bool positional = false;  // after "--", which the parser keeps among the arguments left over
  for (const std::string& argument : command.remaining()) {
    if (argument == "--" && !positional) {
      positional = true;
      continue;
    }
    const std::string quoted = '"' + argument + '"';
    throw CLI::ExtrasError{!positional && argument.starts_with('-') ? "unknown option " + quoted
                           : command.get_parent()                   ? quoted + " is not expected"
                                                                    : "unknown command " + quoted,
                           CLI::ExitCodes::ExtrasError};
  }
  for (const CLI::Option* option : command.get_options()) {
    if (option->count() > 1)
      throw CLI::ArgumentMismatch{option->get_name() + " is given more than once", CLI::ExitCodes::ArgumentMismatch};
  }
  for (const CLI::App* given : command.get_subcommands()) refuseMistakes(*given);
}

/// Parses the command line. Throws, as a `CLI::ParseError`, the first mistake in it, or the help that it asks for.
void parse(CLI::App& app, int argc, char** argv) {
  try {
    app.parse(argc, argv);
  } catch (const CLI::RequiredError&) {
    // A command, the one thing that the parser requires itself, is missing; a word that it does not take says more.
    refuseMistakes(app);
    throw CLI::RequiredError{"a command is needed: list, dump or render", CLI::ExitCodes::RequiredError};
  }
  refuseMistakes(app);
}

/// One line that says what is wrong, and one that points to the help of the command that it is about.
std::string usageMessage(const CLI::App* app, const CLI::Error& error) {
  std::string command = app->get_name();
  for (const CLI::App* given : app->get_subcommands()) command += ' ' + given->get_name();
  return "layoutview: " + view::visible(error.what()) + "\nTry \"" + command + " --help\".\n";
}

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
  CLI::App app{"Lists, dumps and draws the game's screen layouts.", "layoutview"};
  app.failure_message(usageMessage);
  // What a command does not take, and an option given twice, are named by refuseMistakes in words of their own.
  app.allow_extras();
  app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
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

  std::vector<std::string> modules;
  try {
    parse(app, argc, argv);
    if (!*list) modules = selection.modules(*app.get_subcommands().front());
  } catch (const CLI::ParseError& error) {
    // Help that is asked for is printed on standard output, with status 0.
    return app.exit(error) == EXIT_SUCCESS ? EXIT_SUCCESS : usageError;
  }

  if (*list) {
    for (const std::string& module : allModules()) std::cout << module << '\n';
  } else if (*dump) {
    for (const std::string& module : modules) std::cout << view::dump(module) << '\n';
  } else if (!renderToFiles(modules, renderArguments)) {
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
