#pragma once

#include <span>
#include <string_view>

namespace lyo {

struct Layout;

struct ModuleEntry {
  std::string_view path;
  const Layout* layout;
};

/// Every layout, sorted by path. The build writes this table from the sources that it finds under res/.
extern const std::span<const ModuleEntry> moduleTable;

}  // namespace lyo
