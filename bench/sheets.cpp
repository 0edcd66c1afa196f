// Drawing every layout from a full set of large sheets, which their decoded pictures would not fit in memory at once.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdlib>

#include "tests/game_assets.h"
#include "tools/layoutview/render.h"

namespace {

using namespace lyo;

/// As one run of `render --all` would, over 85 sheets with textures of 2048 × 2048 (16 MiB each when decoded).
void render_all_from_large_sheets(benchmark::State& state) {
  std::string folder = (std::filesystem::temp_directory_path() / "lyo-sheets-XXXXXX").string();
  if (!mkdtemp(folder.data())) return state.SkipWithError("cannot make a folder for the sheets");
  writeGameAssets(folder, 2048);
  for ([[maybe_unused]] auto iteration : state) {
    const auto resources = std::make_shared<platform::Resources>(std::filesystem::path{folder});
    for (const std::string_view path : ModuleRegistry::paths()) benchmark::DoNotOptimize(view::render(path, resources));
    if (!resources->problems().empty()) state.SkipWithError(resources->problems().front().c_str());
  }
  std::filesystem::remove_all(folder);
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024;
}

BENCHMARK(render_all_from_large_sheets)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
