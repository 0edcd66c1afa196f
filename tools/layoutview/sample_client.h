// What stands in for the game's client in the tool, the tests and the benchmarks.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "layout_model/client.h"

namespace lyo::view {

/// Answers entry 287 with "#287".
class NumberedStrings final : public StringTable {
public:
  std::optional<std::string> entry(int index) const override { return '#' + std::to_string(index); }
};

/// Loads nothing, and notes what it was asked for.
class SheetLog final : public SheetCache {
public:
  void load(std::string_view sheetPath) override { loads.emplace_back(sheetPath); }

  std::vector<std::string> loads;
};

inline Client sampleClient(std::shared_ptr<SheetCache> sheetCache) {
  const auto strings = std::make_shared<NumberedStrings>();
  return {std::move(sheetCache), std::make_shared<ExtensionTable>(), strings, strings};
}

}  // namespace lyo::view
