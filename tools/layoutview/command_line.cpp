#include "tools/layoutview/command_line.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <span>

#include "tools/layoutview/module_name.h"
#include "tools/layoutview/sample_client.h"
#include "tools/layoutview/snapshot.h"
#include "tools/layoutview/visible.h"

namespace lyo::view {
namespace {

std::vector<std::string> allModules() {
  std::vector<std::string> modules;
  for (const std::string_view path : ModuleRegistry::paths()) modules.push_back(shortName(path));
  return modules;
}

/// The status of a command line that the tool does not take.
constexpr int usageError = 2;

/// Whether the relative path `name`, read lexically, is the layouts' folder somewhere along its way, as
/// "res/vorpa_res/lyo/../x" and "a/../res/vorpa_res/lyo" are.
bool passesThroughFolder(std::string_view name) {
  const std::filesystem::path folder{ModuleRegistry::pathPrefix.substr(0, ModuleRegistry::pathPrefix.size() - 1)};
  const std::vector<std::filesystem::path> folderParts{folder.begin(), folder.end()};
  std::vector<std::filesystem::path> parts;
  for (const std::filesystem::path& part : std::filesystem::path{name}) {
    if (part == ".." && !parts.empty() && parts.back() != "..") {
      parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    if (parts == folderParts) return true;
  }
  return false;
}

/// `name` less a ".cpp".
std::string withoutSource(std::string_view name) {
  std::string path{name};
  if (std::filesystem::path{path}.extension() == ".cpp") path.resize(path.size() - 4);
  return path;
}

/// The layout that a name on the command line means, as `<Folder>/<Module>`: given so or by its full path, either as
/// a shell completes the path of its file (`./res/vorpa_res/lyo/<Folder>/<Module>.cpp`). A relative name is read
/// lexically normal, so that "./", a doubled "/" and "<Folder>/.." in it mean nothing. Throws `LayoutError`, naming the
/// full path, if there is none; a name that is absolute, or a path of another form, is named so. One that leads out
/// of the layouts' folder, or is that folder, is named as given, less a ".cpp": its full path would double the folder
/// or climb out of it.
std::string layoutNamed(std::string_view name) {
  std::string path = withoutSource(name.starts_with('/') ? std::string{name}
                                                         : std::filesystem::path{name}.lexically_normal().native());
  bool namedByPath = true;
  if (!path.starts_with('/') && path.find(ModuleRegistry::pathPrefix) == path.npos) {
    path.insert(0, ModuleRegistry::pathPrefix);
    namedByPath =
        !passesThroughFolder(withoutSource(name)) && path == std::filesystem::path{path}.lexically_normal().native();
  }
  // Looked up here, by the whole path, so that no other module is taken for it.
  try {
    ModuleRegistry{sampleClient(std::make_shared<SheetLog>())}.load(path);
  } catch (const LayoutError&) {
    if (namedByPath) throw;
    throw LayoutError{"no layout module at \"" + withoutSource(name) + '"'};
  }
  return shortName(path);
}

/// Refuses, in words of the tool's own, a value given to a flag with "=" that the parser would not read as true or
/// false.
std::string checkFlag(std::string& text) {
  return CLI::TypeValidator<bool>{}(text).empty() ? "" : '"' + text + "\" is neither true nor false";
}

/// The `<module>|--all` of a command.
struct Selection {
  std::optional<std::string> module;
  bool all = false;

  void addTo(CLI::App& command) {
    command.add_option("module", module, "<Folder>/<Module>, or the path res/vorpa_res/lyo/<Folder>/<Module>[.cpp]");
    command.add_flag("--all", all, "Every layout, sorted by path, in place of <module>")
        ->check(CLI::Validator{checkFlag, ""});
  }

  /// Throws a `CLI::ParseError` unless `command` was given one of the two, or if the layout is given empty, and a
  /// `LayoutError` for a layout that does not exist.
  std::vector<std::string> modules(const CLI::App& command) const {
    if (all == module.has_value()) {
      throw CLI::RequiredError{
          command.get_name() + (all ? " takes a layout or --all, not both" : " needs a layout or --all"),
          CLI::ExitCodes::RequiredError};
    }
    if (module && module->empty()) throw CLI::ValidationError{"\"\" is no layout", CLI::ExitCodes::ValidationError};
    return all ? allModules() : std::vector{layoutNamed(*module)};
  }
};

/// A number from 0 up, in decimal with nothing else around it; nothing if `text` is not one or the number is too large
/// for an `int`.
std::optional<int> parseNumber(std::string_view text) {
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc{} || end != text.data() + text.size() || number < 0) return std::nullopt;
  return number;
}

std::optional<int> parseSide(std::string_view text) {
  const std::optional<int> side = parseNumber(text);
  if (!side || *side < 1 || *side > largestPictureSide) return std::nullopt;
  return side;
}

/// Reads "1280x720". Throws `std::invalid_argument` if it is malformed or no picture could be that size.
Size parseSize(std::string_view text) {
  const std::size_t cross = text.find('x');
  const auto width = parseSide(text.substr(0, cross));
  const auto height = cross == text.npos ? std::nullopt : parseSide(text.substr(cross + 1));
  if (!width || !height) {
    throw std::invalid_argument{"\"" + std::string{text} + "\" is no size: write WxH, each from 1 to " +
                                std::to_string(largestPictureSide)};
  }
  return {1.0 * *width, 1.0 * *height};
}

/// Refuses what `--size` would refuse, before anything is made.
std::string checkSize(const std::string& text) {
  try {
    parseSize(text);
    return {};
  } catch (const std::invalid_argument& error) {
    return error.what();
  }
}

/// Takes a frame in decimal only, and hands it on so to the parser, which would read "010" as octal.
std::string readFrame(std::string& text) {
  const std::optional<int> frame = parseNumber(text);
  if (!frame) return '"' + text + "\" is no number from 0 to " + std::to_string(std::numeric_limits<int>::max());
  text = std::to_string(*frame);
  return {};
}

/// Refuses a resource folder given empty, which would name no folder, as an empty size or frame is refused.
std::string checkFolder(const std::string& text) { return text.empty() ? "\"\" is no resource folder" : ""; }

void addRenderOptions(CLI::App& command, RenderArguments& arguments) {
  command.add_option("--out", arguments.out, "Write <DIR>/<Folder>/<Module>.png")
      ->type_name("DIR")
      ->capture_default_str();
  command.add_option("--assets", arguments.assets, "The game's resource root; without it, pictures are stand-in boxes")
      ->type_name("DIR")
      ->check(CLI::Validator{checkFolder, ""});
  command
      .add_option_function<std::string>(
          "--size", [&arguments](const std::string& text) { arguments.size = parseSize(text); },
          "Resize the root first, as on a screen of that size")
      ->type_name("WxH")
      ->check(CLI::Validator{checkSize, ""});
  command.add_option("--frame", arguments.frame, "Show this frame of the layout's animation")
      ->type_name("N")
      ->transform(CLI::Validator{readFrame, ""});
}

/// The parser takes a word such as "---all" or "-" for a layout; one that begins with "-" before "--" is an option.
/// Throws, as a `CLI::ParseError`, if `command` took one so, given before "--", for an argument.
void refuseOptionsTakenForArguments(const CLI::App& command) {
  for (const CLI::Option* option : command.get_options()) {
    const CLI::results_t& words = option->results();
    if (option->get_positional() && !words.empty() && words.front().starts_with('-'))
      throw CLI::ExtrasError{"unknown option \"" + words.front() + '"', CLI::ExitCodes::ExtrasError};
  }
}

/// Throws, as a `CLI::ParseError`, the first of the mistakes that the parser is set to let through in `command` and
/// the command under it: an argument that it does not take, or an option given more than once. The arguments left
/// over in `command` from `handedBack` on came after a "--" of the command under it that had no room for them; the
/// parser drops that "--" and hands them back to `command`.
void refuseMistakes(const CLI::App& command, std::size_t handedBack = std::string::npos) {
  const std::vector<std::string> arguments = command.remaining();
  bool positional = false;  // after "--", which the parser keeps among the arguments left over
  for (const std::string& argument : std::span{arguments}.first(std::min(handedBack, arguments.size()))) {
    if (argument == "--" && !positional) {
      positional = true;
      continue;
    }
    const bool option = !positional && argument.starts_with('-');
    // Before "--", a word that the command has no room for comes after those that it took for its arguments.
    if (!positional && !option) refuseOptionsTakenForArguments(command);
    const std::string quoted = '"' + argument + '"';
    throw CLI::ExtrasError{option                 ? "unknown option " + quoted
                           : command.get_parent() ? quoted + " is not expected"
                                                  : "unknown command " + quoted,
                           CLI::ExitCodes::ExtrasError};
  }
  if (!positional) refuseOptionsTakenForArguments(command);
  for (const CLI::Option* option : command.get_options()) {
    if (option->count() > 1)
      throw CLI::ArgumentMismatch{option->get_name() + " is given more than once", CLI::ExitCodes::ArgumentMismatch};
  }
  for (const CLI::App* given : command.get_subcommands()) refuseMistakes(*given);
  if (handedBack < arguments.size())
    throw CLI::ExtrasError{'"' + arguments[handedBack] + "\" is not expected", CLI::ExitCodes::ExtrasError};
}

/// The words after the tool's name, the last first as the parser takes them. An empty value given with "=" to an
/// option of the command is made a word of its own, as in `--out ''`: the parser would take `--out=` for the option
/// without its value, and the next word for that. An option's value, and each word after "--", stay as they are. The
/// first flag given an empty value with "=" is put in `emptyFlag`: the parser would take it for the flag alone.
std::vector<std::string> wordsToParse(const CLI::App& app, int argc, char** argv, std::string& emptyFlag) {
  std::vector<std::string> words{argv + 1, argv + argc};
  const CLI::App* command = &app;
  for (auto word = words.begin(); word != words.end() && *word != "--"; ++word) {
    if (command == &app) {
      const auto named = app.get_subcommands([&](const CLI::App* given) { return given->get_name() == *word; });
      if (!named.empty()) command = named.front();
    }
    const std::size_t equals = word->find('=');
    const CLI::Option* option =
        word->starts_with("--") ? command->get_option_no_throw(word->substr(0, equals)) : nullptr;
    if (!option) continue;
    if (option->get_items_expected_max() == 0) {
      if (equals + 1 == word->size() && emptyFlag.empty()) emptyFlag = option->get_name();
      continue;
    }
    if (equals == word->npos) {
      if (++word == words.end()) break;  // the option's value, whatever it is
    } else if (equals + 1 == word->size()) {
      word->pop_back();
      word = words.emplace(word + 1);
    }
  }
  std::ranges::reverse(words);
  return words;
}

/// Parses the command line. Throws, as a `CLI::ParseError`, the first mistake in it, or the help that it asks for.
void parse(CLI::App& app, int argc, char** argv) {
  std::string emptyFlag;
  try {
    app.parse(wordsToParse(app, argc, argv, emptyFlag));
  } catch (const CLI::RequiredError&) {
    // A command, the one thing that the parser requires itself, is missing; a word that it does not take says more.
    refuseMistakes(app);
    throw CLI::RequiredError{"a command is needed: list, dump or render", CLI::ExitCodes::RequiredError};
  }
  if (!emptyFlag.empty()) {
    throw CLI::ValidationError{emptyFlag + ": \"\" is neither true nor false", CLI::ExitCodes::ValidationError};
  }
  // The tool takes no word before its command, so each is left over in it, and the first of that name is the command.
  char** const command = std::find(argv + 1, argv + argc, app.get_subcommands().front()->get_name());
  refuseMistakes(app, command - (argv + 1));
}

/// One line that says what is wrong, and one that points to the help of the command that it is about.
std::string usageMessage(const CLI::App* app, const CLI::Error& error) {
  std::string command = app->get_name();
  for (const CLI::App* given : app->get_subcommands()) command += ' ' + given->get_name();
  return "layoutview: " + visible(error.what()) + "\nTry \"" + command + " --help\".\n";
}

}  // namespace

std::variant<CommandLine, int> readCommandLine(int argc, char** argv) {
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
  CommandLine commandLine{};
  const CLI::App* list = app.add_subcommand("list", "Print every layout as <Folder>/<Module>");
  CLI::App* dump = app.add_subcommand("dump", "Create <module> or --all, and print each as one line of JSON");
  CLI::App* render = app.add_subcommand("render", "Create <module> or --all, and draw each to a PNG file");
  selection.addTo(*dump);
  selection.addTo(*render);
  addRenderOptions(*render, commandLine.renderArguments);

  try {
    parse(app, argc, argv);
    if (*list) {
      commandLine.command = CommandLine::Command::list;
      commandLine.modules = allModules();
    } else {
      commandLine.command = *dump ? CommandLine::Command::dump : CommandLine::Command::render;
      commandLine.modules = selection.modules(*app.get_subcommands().front());
    }
  } catch (const CLI::ParseError& error) {
    // Help that is asked for is printed on standard output, with status 0.
    return app.exit(error) == EXIT_SUCCESS ? EXIT_SUCCESS : usageError;
  }
  return commandLine;
}

}  // namespace lyo::view
