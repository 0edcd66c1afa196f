// What is true of all layouts. A new layout is covered as soon as its file exists.
#include <set>

#include "platform/relative_layout.h"
#include "tests/asset_folder.h"
#include "tests/game_assets.h"
#include "tests/support.h"
#include "tests/textures_of.h"
#include "tools/layoutview/dump.h"
#include "tools/layoutview/render.h"
#include "tools/layoutview/snapshot.h"

namespace lyo {
namespace {

// Calls `check` with each registered path, which the trace adds to a failure's message. A failed
// ASSERT in `check` leaves only that call, so the layouts after it are still checked.
template <class Check>
void forEachModule(Check check) {
  // With no paths the loop would check nothing and each test would pass.
  ASSERT_FALSE(ModuleRegistry::paths().empty());
  for (const std::string_view path : ModuleRegistry::paths()) {
    SCOPED_TRACE(path);
    check(path);
  }
}

// A root is either a "Layer", with an area and a rule that holds its own size, or a "Node", with
// no rule and a single panel that has a width. Neither form carries a tag or cascades colour or
// opacity.
TEST(EveryLayout, HasOneOfTheTwoRootForms) {
  forEachModule([](std::string_view path) {
    const auto root = create(path).root;
    EXPECT_FALSE(root->tag || root->parent() || root->cascadeColour || root->cascadeOpacity);
    ASSERT_FALSE(root->children().empty());
    if (root->name == "Layer") {
      EXPECT_EQ(root->rule, (LayoutRule{{}, root->size()}));
      EXPECT_GT(root->size().width * root->size().height, 0);
    } else {
      EXPECT_EQ(root->name, "Node");
      EXPECT_FALSE(root->rule);
      EXPECT_EQ(root->children().size(), 1u);
      EXPECT_GT(root->children().front()->as<Panel>().size().width, 0);
    }
  });
}

// Only a node and those above it must differ in name; siblings and nodes of separate branches may
// share one.
TEST(EveryLayout, GivesEachInnerNodeATagARuleAndANameUnlikeItsAncestors) {
  forEachModule([](std::string_view path) {
    forEachNode(*create(path).root, [](const Node& node) {
      // The root is held to other rules, in the test above.
      if (!node.parent()) return;
      EXPECT_THAT(node.tag, testing::Optional(testing::AllOf(testing::Ge(2), testing::Le(19292)))) << node.name;
      EXPECT_TRUE(node.rule && node.cascadeColour && node.cascadeOpacity) << node.name;
      // The kind is tested first, since the cast is valid only for a widget.
      EXPECT_TRUE(!isWidget(node.kind()) || static_cast<const Widget&>(node).layoutEnabled) << node.name;
      for (const Node* above = node.parent(); above; above = above->parent()) EXPECT_NE(above->name, node.name);
    });
  });
}

TEST(EveryLayout, LoadsOneSheetForEachFrameInTheOrderOfUse) {
  forEachModule([](std::string_view path) {
    const auto sheets = std::make_shared<view::SheetLog>();
    const std::vector<Texture> textures = texturesOf(create(path, sheets));
    // Must hold before the pairing below, which matches the frames with the loads. Pictures from
    // plain files count for nothing here.
    ASSERT_EQ(sheets->loads.size(), std::ranges::count(textures, TextureSource::frame, &Texture::source));
    for (const auto& [frame, sheet] : framesWithLoads(textures, sheets->loads)) {
      // Cuts "vorpa_res/ui/a/0.plist" down to "vorpa_res/ui/a/", with which the frame's path must
      // begin.
      const std::string folder = sheet.substr(0, sheet.rfind("0.plist"));
      // The one exception allowed: the blue arrow, drawn after the sheet of another folder was
      // loaded.
      const bool borrowed = frame == picture::blueArrow.path() && folder == "vorpa_res/ui/common_/";
      EXPECT_TRUE(borrowed || frame.starts_with(folder)) << frame << " after " << folder;
    }
  });
}

TEST(EveryLayout, SharesNothingBetweenCallsButTheExtensionTable) {
  const Client client = view::sampleClient(std::make_shared<view::SheetLog>());
  // Throws as soon as it is asked, so the test fails if building a tree asks for a handler.
  const CallBackProvider neverCalled = [](auto&&...) -> Handler { throw std::logic_error{"asked for a handler"}; };
  forEachModule([&](std::string_view path) {
    const LayoutModule module = ModuleRegistry{client}.load(path);
    const LayoutResult first = module.create({});
    const LayoutResult second = module.create(neverCalled);
    // Both results must hold the client's own table, not a copy equal to it.
    EXPECT_TRUE(first.extension == client.VykExtend && second.extension == client.VykExtend);

    // Nodes are told apart by address, which works because both trees are alive throughout; a
    // freed node's address could be given out again.
    std::set<const Node*> ofSecond;
    forEachNode(*second.root, [&](const Node& node) { ofSecond.insert(&node); });
    forEachNode(*first.root, [&](const Node& node) { EXPECT_FALSE(ofSecond.contains(&node)); });
    // A track must move a node of the tree that it came with, or playing one copy would move
    // another.
    for (const Track& track : second.animation.tracks) EXPECT_TRUE(ofSecond.contains(track.node.get()));
  });
}

TEST(EveryLayout, ClonesWholeSoThatTheCopyDrawsAsTheOriginal) {
  platform::Resources resources;
  const auto kindsOf = [](const Node& root) {
    std::vector<NodeKind> kinds;
    forEachNode(root, [&](const Node& node) { kinds.push_back(node.kind()); });
    return kinds;
  };
  const auto pixelsIn = [&](Node& root, const platform::Box& view) {
    // Pixels are compared rather than fields, so a property that a clone loses shows if it alters
    // the drawing.
    return platform::pixelsOf(view::snapshot(root, resources, view).picture);
  };
  forEachModule([&](std::string_view path) {
    const auto original = create(path).root;
    const auto copy = original->clone();
    EXPECT_EQ(kindsOf(*copy), kindsOf(*original));
    // The original's extent frames both pictures. A copy framed by its own could be out of place
    // and still look the same.
    const platform::Box view = view::extentOf(*original, resources);
    // Compared within EXPECT_TRUE, so that a failure does not print two whole pictures.
    EXPECT_TRUE(pixelsIn(*copy, view) == pixelsIn(*original, view));
  });
}

// Nodes may share a name, and the slot then belongs to the last one visited.
TEST(EveryLayout, IfSlottedKeepsTheLastNodeOfEachName) {
  forEachModule([](std::string_view path) {
    const LayoutResult result = create(path);
    // Layouts without slots have nothing to check.
    if (result.slots.empty()) return;
    std::map<std::string, const Node*> lastOfName;
    forEachNode(*result.root, [&](const Node& node) { lastOfName[node.name.string()] = &node; });
    // Catches a slot for a name that no node has, which the loop below would not look up.
    EXPECT_EQ(result.slots.all().size(), lastOfName.size());
    for (const auto& [name, node] : lastOfName) EXPECT_EQ(&result.slots.get(name), node) << name;
  });
}

TEST(EveryLayout, ComesBackToItsDesignAfterAResize) {
  forEachModule([](std::string_view path) {
    const auto root = create(path).root;
    const auto boxes = [&] {
      std::vector<double> numbers;
      forEachNode(*root, [&](const Node& node) {
        numbers.insert(numbers.end(), {node.position.x, node.position.y, node.size().width, node.size().height});
      });
      return numbers;
    };
    // Read before the first resize, which changes the root's size.
    const Size design = root->size();
    const std::vector<double> designed = boxes();
    // The two directions grow by different factors, so a mix-up of width and height does not
    // cancel out. The way there and back goes through floating-point arithmetic, hence the
    // tolerance below.
    platform::resize(*root, {design.width * 1.3, design.height * 1.1});
    platform::resize(*root, design);
    EXPECT_THAT(boxes(), testing::Pointwise(testing::DoubleNear(0.001), designed));
  });
}

/// How many nodes are shown, with all above them, and have a picture, a colour or a text of their own to draw.
int drawingNodes(const Node& node) {
  // A hidden node hides all below it, so its children are not counted either.
  if (!node.visible) return 0;
  const bool draws = visit(node, []<class Kind>(const Kind& it) -> bool {
    // The order of these branches matters: a text input must be met before the general case for
    // `text`, which would overlook its placeholder.
    if constexpr (std::derived_from<Kind, Container>) {
      const ContainerBackground& background = it.background;
      // Without a texture, a background counts only if it is a solid colour that is not fully
      // transparent.
      return background.texture || (background.colourMode == ColourMode::solid && background.opacity > 0);
    } else if constexpr (std::same_as<Kind, TextInput>) {
      return !it.text.empty() || !it.placeholder.empty();
    } else if constexpr (requires { it.texture; }) {
      return static_cast<bool>(it.texture);
    } else if constexpr (requires { it.text; }) {
      return !it.text.empty();
    }
    // Reached by the kinds that match no branch above, which draw nothing of their own.
    return false;
  });
  int count = draws ? 1 : 0;
  // The count covers the whole subtree: a panel with a colour and two labels with text give 3.
  for (const auto& child : node.children()) count += drawingNodes(*child);
  return count;
}

TEST(EveryLayout, DumpsAndDraws) {
  const auto resources = std::make_shared<platform::Resources>();
  // What a picture shows where nothing is drawn: the ground under a tree whose root is hidden.
  const platform::Pixel ground = [&] {
    const auto hidden = create("common/countDownCommon").root;
    hidden->visible = false;
    // One pixel is enough, as nothing covers the ground.
    return view::snapshot(*hidden, *resources, {0, 0, 1, 1}).picture.row(0)[0];
  }();
  forEachModule([&](std::string_view path) {
    EXPECT_NO_THROW(view::dump(path).dump());  // Throws on a text that is not UTF-8.
    const platform::Bitmap picture = view::render(path, resources).picture;
    const auto root = create(path).root;
    // Even a root with no size gets a picture of at least 2 x 2.
    EXPECT_GE(picture.width(), std::max(root->size().width, 2.0));
    EXPECT_GE(picture.height(), std::max(root->size().height, 2.0));

    // Without resources each picture is a stand-in, so a blank picture can only mean that nothing is shown.
    const bool blank = std::ranges::all_of(platform::pixelsOf(picture), [&](const auto& row) {
      return std::ranges::all_of(row, [&](platform::Pixel pixel) { return pixel == ground; });
    });
    // A blank picture is accepted only where no shown node has anything to draw, as in a layout
    // that starts out hidden or empty.
    EXPECT_FALSE(blank && drawingNodes(*root) > 0) << drawingNodes(*root) << " shown nodes draw nothing";
  });
}

TEST(EveryLayout, FindsAllItNeedsInAFullResourceFolder) {
  const platform::AssetFolder assets;
  writeGameAssets(assets.root(), 64);
  // One object serves all the layouts and gathers their problems, so the single check after the
  // loop covers them all and prints each problem that was met.
  const auto resources = std::make_shared<platform::Resources>(assets.root());
  forEachModule([&](std::string_view path) { view::render(path, resources); });
  EXPECT_THAT(resources->problems(), testing::ElementsAre());
}

}  // namespace
}  // namespace lyo
