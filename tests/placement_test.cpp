/*
 * Checks `placeBelow`, which tells where a node stands below a root, or that it is not shown
 * there. Its answer must agree with `nodeAt`, so that a touch at the place found reaches the same
 * node. Each test starts from a fresh `stage` with two pages in its pager.
 */
#include "platform/placement.h"

#include "platform/touch.h"
#include "tests/support.h"

namespace lyo::platform {
namespace {

constexpr auto stage = sizedRoot(400, 200).holds(
    panel("frame").size(200, 100).at(100, 50).scale(2, 1).holds(
        checkBox("box", picture::checkBox, picture::tick).size(20, 20).at(30, 40)),
    panel("unseen").hidden().holds(button("inUnseen").size(10, 10)),
    panel("flat").scale(0).holds(button("inFlat").size(10, 10)), pager("pages").size(60, 40).at(300, 0));

constexpr auto page = bareRoot().holds(panel("page").size(60, 40).holds(button("onPage").size(10, 10).at(30, 20)));

struct PlaceBelowTest : testing::Test {
  PlaceBelowTest() {
    auto& pages = root->get<Pager>("pages");
    // The pages come from one layout, so their buttons are renamed to be told apart.
    for (int i = 0; i < 2; ++i) pages.append(create<page>().root).get("onPage").name = "onPage" + std::to_string(i);
  }

  Resources resources;
  std::shared_ptr<Node> root = create<stage>().root;
};

TEST_F(PlaceBelowTest, FindsWhereANodeStandsAsATouchSeesIt) {
  const auto placed = placeBelow(*root, root->get("box"), resources);
  ASSERT_TRUE(placed);
  EXPECT_EQ(placed->size, (Size{20, 20}));
  const Vec2 middle = placed->toView(Vec2{10, 10});
  // The box's middle is at (30, 40) in the frame, whose scale doubles x: 100 + 2 * 30 = 160 and 50
  // + 40 = 90.
  EXPECT_EQ(middle, (Vec2{160, 90}));
  EXPECT_EQ(nodeAt(*root, middle, resources), &root->get("box"));

  root->position = {5, 7};
  // The root's own position counts, so both coordinates move with it.
  EXPECT_EQ(placeBelow(*root, root->get("box"), resources)->toView(Vec2{10, 10}), (Vec2{165, 97}));
  EXPECT_EQ(placeBelow(*root, *root, resources)->node, root.get());
}

TEST_F(PlaceBelowTest, FindsNothingForANodeThatIsNotShownBelowTheRoot) {
  root->get<Pager>("pages").page = 1;
  const auto elsewhere = create<stage>().root;
  // Hidden, scaled to nothing, on a page not turned to, and in another tree of the same make.
  for (Node* node : {&root->get("inUnseen"), &root->get("inFlat"), &root->get("onPage0"), &elsewhere->get("box")}) {
    EXPECT_FALSE(placeBelow(*root, *node, resources)) << node->name.string();
  }
  EXPECT_TRUE(placeBelow(*root, root->get("onPage1"), resources));
  root->visible = false;
  EXPECT_FALSE(placeBelow(*root, root->get("box"), resources));
}

}  // namespace
}  // namespace lyo::platform
