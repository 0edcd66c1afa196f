#pragma once

#include <string>
#include <string_view>

#include "layout_model/module_registry.h"

namespace lyo::view {

/// `<Folder>/<Module>` of a module given either that way or by its full path.
inline std::string shortName(std::string_view module) {
  if (module.starts_with(ModuleRegistry::pathPrefix)) module.remove_prefix(ModuleRegistry::pathPrefix.size());
  return std::string{module};
}

inline std::string fullPath(std::string_view module) {
  return std::string{ModuleRegistry::pathPrefix} + shortName(module);
}

}  // namespace lyo::view
