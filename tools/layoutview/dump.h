#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

namespace lyo::view {

using Json = nlohmann::ordered_json;

/// Creates a module and reports all that came back, read from the built tree. Nodes are listed in creation order and
/// named elsewhere by their index in that list.
Json dump(std::string_view module);

}  // namespace lyo::view
