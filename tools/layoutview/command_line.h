// What the tool is asked to do, as read from its command line.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "layout_model/geometry.h"

namespace lyo::view {

/// The options of `render`, as given.
struct RenderArguments {
  std::string out = "preview";
  std::optional<std::string> assets;
  std::optional<Size> size;
  std::optional<int> frame;
};

struct CommandLine {
  enum class Command { list, dump, render };

  Command command;
  std::vector<std::string> modules;  ///< As `<Folder>/<Module>`, in the order to take them; every layout for `list`.
  RenderArguments renderArguments;
};

/// Reads the command line. Returns what it asks for; or, once the help that it asks for or its first mistake is
/// printed, the status to exit with. Throws a `LayoutError` for a layout named in it that does not exist.
std::variant<CommandLine, int> readCommandLine(int argc, char** argv);

}  // namespace lyo::view
