#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <array>

#include "layout_model/module_registry.h"
#include "tools/layoutview/render.h"
#include "tools/layoutview/sample_client.h"

namespace {

using namespace lyo;

struct IdleSheetCache final : SheetCache {
  void load(std::string_view /*sheetPath*/) override {}
};

std::vector<LayoutModule> allModules() {
  const ModuleRegistry registry{view::sampleClient(std::make_shared<IdleSheetCache>())};
  std::vector<LayoutModule> modules;
  for (const std::string_view path : ModuleRegistry::paths()) modules.push_back(registry.load(path));
  return modules;
}

/// Creates and drops every layout. Compare it with `allocation_floor` within one run; the README gives the ratio.
void create_all(benchmark::State& state) {
  const std::vector<LayoutModule> modules = allModules();
  for ([[maybe_unused]] auto iteration : state) {
    for (const LayoutModule& module : modules) benchmark::DoNotOptimize(module.create({}));
  }
}

/// What any tree of separately owned nodes must cost: one zeroed block per node, freed layout by layout.
void allocation_floor(benchmark::State& state) {
  std::vector<std::size_t> nodeCounts;
  for (const LayoutModule& module : allModules()) {
    std::size_t& count = nodeCounts.emplace_back();
    forEachNode(*module.create({}).root, [&count](const Node&) { ++count; });
  }

  using Block = std::array<std::byte, 256>;
  std::vector<std::unique_ptr<Block>> blocks;
  blocks.reserve(std::ranges::max(nodeCounts));
  for ([[maybe_unused]] auto iteration : state) {
    for (const std::size_t count : nodeCounts) {
      for (std::size_t i = 0; i < count; ++i) blocks.push_back(std::make_unique<Block>());
      benchmark::DoNotOptimize(blocks.data());
      benchmark::ClobberMemory();
      blocks.clear();
    }
  }
}

/// Draws every layout with stand-ins, into memory.
void render_all(benchmark::State& state) {
  const auto resources = std::make_shared<platform::Resources>();
  for ([[maybe_unused]] auto iteration : state) {
    for (const std::string_view path : ModuleRegistry::paths()) benchmark::DoNotOptimize(view::render(path, resources));
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024;
}

BENCHMARK(create_all)->Unit(benchmark::kMicrosecond);
BENCHMARK(allocation_floor)->Unit(benchmark::kMicrosecond);
BENCHMARK(render_all)->Unit(benchmark::kMillisecond);

}  // namespace
