/*
 * Draws layouts and captions on several threads at once and checks that a thread gets the pictures
 * and problems it would get alone. Each thread works with `Resources` of its own and writes to its
 * own slot of a vector sized beforehand, so the slots need no lock. A latch lines the threads up,
 * and the inner block ends by joining them before a slot is read.
 */
#include <latch>
#include <span>
#include <thread>

#include "platform/painter.h"
#include "tests/asset_folder.h"
#include "tests/game_assets.h"
#include "tests/support.h"
#include "tools/layoutview/render.h"

namespace lyo {
namespace {

using platform::Pixels;

/// Every twenty-ninth layout: a spread of screens with texts, pictures and lists.
std::vector<std::string_view> someModules() {
  std::vector<std::string_view> modules;
  for (std::size_t index = 0; index < ModuleRegistry::paths().size(); index += 29) {
    modules.push_back(ModuleRegistry::paths()[index]);
  }
  return modules;
}

/// The pictures of `modules` drawn from each root in turn, with resources of their own for each.
std::vector<Pixels> drawn(const std::vector<std::string_view>& modules,
                          std::span<const std::optional<std::filesystem::path>> roots) {
  // Ordered by root, then by module: with 10 modules, picture 12 is module 2 from the second root.
  std::vector<Pixels> pictures;
  for (const auto& root : roots) {
    const auto resources = std::make_shared<platform::Resources>(root);
    for (const std::string_view module : modules) pictures.push_back(pixelsOf(view::render(module, resources).picture));
  }
  return pictures;
}

TEST(OnSeveralThreads, EachThreadCreatesAndDrawsAsOneThreadAlone) {
  const platform::AssetFolder assets;
  writeGameAssets(assets.root(), 64);
  const std::vector<std::string_view> modules = someModules();
  // Stand-ins first, which draw in the machine's font.
  const std::optional<std::filesystem::path> roots[] = {std::nullopt, assets.root()};

  constexpr int threadCount = 8;
  std::vector<std::vector<Pixels>> picturesOfThread(threadCount);
  {
    // Held until all have started, so that their first font lookups meet.
    std::latch ready{threadCount};
    // Declared after the latch, so that the threads are joined before the latch is destroyed.
    std::vector<std::jthread> threads;
    for (auto& pictures : picturesOfThread) {
      // `pictures` refers to the vector's element, which outlives this turn of the loop.
      threads.emplace_back([&] {
        ready.arrive_and_wait();
        pictures = drawn(modules, roots);
      });
    }
  }

  // Drawn after the join, so that no drawing of this test comes before that of the threads.
  const std::vector<Pixels> alone = drawn(modules, roots);
  for (int thread = 0; thread < threadCount; ++thread) {
    for (std::size_t index = 0; index < alone.size(); ++index) {
      EXPECT_TRUE(picturesOfThread[thread][index] == alone[index])
          << modules[index % modules.size()] << (index < modules.size() ? " with stand-ins" : " from the assets")
          << " on thread " << thread;
    }
  }
}

constexpr auto caption = sizedRoot(100, 40).holds(label("caption", "", 16).at(50, 20));

TEST(OnSeveralThreads, EachNamesTheMachinesFontOnlyForWhatItDrewItself) {
  // The machine's font has Chinese characters and no Gothic letters.
  const std::pair<const char*, bool> drawnAndNamed[] = {{"中", false}, {"𐌰𐌱", true}, {"中", false}, {"𐌰𐌱", true}};
  std::vector<std::vector<std::string>> problemsOfThread(std::size(drawnAndNamed));
  {
    std::latch ready{std::ssize(drawnAndNamed)};
    std::vector<std::jthread> threads;
    for (std::size_t thread = 0; thread < std::size(drawnAndNamed); ++thread) {
      // `thread` is copied, as the loop goes on to change it while the thread runs.
      threads.emplace_back([&, thread] {
        platform::Resources resources;
        const auto root = create<caption>().root;
        root->get<Label>("caption").text = drawnAndNamed[thread].first;
        platform::Bitmap bitmap{100, 40};
        // Tree and resources are made before the wait, so the painting is what overlaps.
        ready.arrive_and_wait();
        platform::paint(*root, resources, bitmap);
        resources.reportFontsThatDrewNothing();
        problemsOfThread[thread] = resources.problems();
      });
    }
  }

  const std::string named =
      platform::Font::systemDefaultPath() + ": the font has no outlined glyph for any character drawn in it";
  for (std::size_t thread = 0; thread < std::size(drawnAndNamed); ++thread) {
    const auto& [drawn, isNamed] = drawnAndNamed[thread];
    // The whole list is compared, so a name leaked from a neighbouring thread fails a thread that
    // drew "中".
    EXPECT_EQ(problemsOfThread[thread], isNamed ? std::vector{named} : std::vector<std::string>{}) << drawn;
  }
}

}  // namespace
}  // namespace lyo
