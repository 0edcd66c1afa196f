/*
 * Turns a path into a layout by binary search in the module table, then pairs that layout with the
 * registry's client. Nothing is built until `create` is called, and each call builds from the same
 * two parts.
 */
#include "layout_model/module_registry.h"

#include <algorithm>

#include "layout_model/builder.h"
#include "layout_model/module_table.h"

namespace lyo {

LayoutModule::LayoutModule(const Layout& layout, std::shared_ptr<const Client> client)
    : layout_(&layout), client_(std::move(client)) {}

LayoutResult LayoutModule::create(const CallBackProvider& /*callBackProvider*/) const {
  return build(*layout_, *client_);
}

ModuleRegistry::ModuleRegistry(Client client) : client_(std::make_shared<const Client>(std::move(client))) {
  // Checks the member, because the parameter has been moved from.
  if (!client_->sheetCache) throw LayoutError{"the client supplies no sheet cache"};
  if (!client_->VykExtend) throw LayoutError{"the client supplies no VykExtend"};
  if (!client_->QvtString1) throw LayoutError{"the client supplies no QvtString1"};
  if (!client_->QvtString2) throw LayoutError{"the client supplies no QvtString2"};
}

LayoutModule ModuleRegistry::load(std::string_view path) const {
  const auto entry = std::ranges::lower_bound(moduleTable, path, {}, &ModuleEntry::path);
  // The search yields the first path not less than the wanted one, which may be a different
  // module's or the end.
  if (entry == moduleTable.end() || entry->path != path) {
    throw LayoutError{"no layout module at \"" + std::string{path} + '"'};
  }
  // The module shares the client, so it may outlive the registry.
  return {*entry->layout, client_};
}

std::vector<std::string_view> ModuleRegistry::paths() {
  std::vector<std::string_view> paths;
  for (const ModuleEntry& entry : moduleTable) paths.push_back(entry.path);
  return paths;
}

}  // namespace lyo
