#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "layout_model/client.h"
#include "layout_model/layout_error.h"
#include "layout_model/layout_result.h"
#include "layout_model/visit.h"

namespace lyo {

struct Layout;

using Handler = std::function<void(Node&)>;
/// A source of handlers. Every `create` accepts one and none calls it: the logic wires its own.
using CallBackProvider = std::function<Handler(std::string_view fileName, Node& node, std::string_view handlerName)>;

/// One layout, ready to be built any number of times.
class LayoutModule {
public:
  /// Builds a new tree. Throws `LayoutError` if a string table lacks an entry that the layout shows.
  LayoutResult create(const CallBackProvider& callBackProvider) const;

private:
  friend class ModuleRegistry;
  LayoutModule(const Layout& layout, std::shared_ptr<const Client> client);

  const Layout* layout_;
  std::shared_ptr<const Client> client_;
};

/// Finds the layout modules by their paths, `res/vorpa_res/lyo/<Folder>/<Module>`.
class ModuleRegistry {
public:
  static constexpr std::string_view pathPrefix = "res/vorpa_res/lyo/";

  /// Throws `LayoutError` if `client` lacks one of its parts.
  explicit ModuleRegistry(Client client);

  /// Throws `LayoutError` if no module has that path.
  LayoutModule load(std::string_view path) const;

  /// Sorted.
  static std::vector<std::string_view> paths();

private:
  std::shared_ptr<const Client> client_;
};

}  // namespace lyo
