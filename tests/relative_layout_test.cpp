/*
 * Resizes built screens and small trees and checks where their nodes end up. `resize` passes a new
 * size down from a node, and `resizeInnerArea` does so for what a scroll area holds. Boxes are
 * compared by their lower left corner and size, whatever a node's anchor. The small trees show
 * single rules with round numbers, and the game's screens show the rules together.
 */
#include "platform/relative_layout.h"

#include "tests/support.h"

namespace lyo::platform {
namespace {

// A node's position is where its anchor stands, so the anchor's share of the size is taken off to
// get the corner.
void expectBox(const Node& node, std::array<double, 4> leftBottomWidthHeight) {
  const auto [width, height] = node.size();
  EXPECT_THAT(
      (std::array{node.position.x - node.anchor.x * width, node.position.y - node.anchor.y * height, width, height}),
      testing::Pointwise(testing::DoubleNear(1e-6), leftBottomWidthHeight))
      << node.name;
}

// One node at two sizes shows its rule. `panel_vs` keeps to the middle and the top: (1400 - 200) /
// 2 = 600 and 750 + 50 = 800, then (960 - 200) / 2 = 380 and 490 + 50 = 540. `Image_2` of
// `circleShowWin` ends at the right edge with its middle at 0.6 of the height: 480 of 800 and 324
// of 540.
TEST(RelativeLayout, ScreensAdaptToAnotherShape) {
  constexpr Size larger{1400, 800}, smaller{960, 540};
  const struct {
    const char* module;
    Size screen;
    const char* node;
    std::array<double, 4> box;
  } cases[] = {
      {"common/BasicWindow", larger, "Panel_1", {0, 0, 1400, 800}},
      {"CommonWin/CommonWin", larger, "Panel_1", {0, 0, 1136, 640}},
      {"common/countDownCommon", larger, "panel_vs", {600, 750, 200, 50}},
      {"common/countDownCommon", larger, "bg2_2_0", {23, -5, 154, 55}},
      {"common/ShowEffectWin", larger, "mainpanel", {0, 0, 1400, 800}},
      {"create_role/create_role", larger, "Panel_roll_bg", {0, 0, 1400, 800}},
      {"create_role/create_role", larger, "Panel_2", {550, 0, 300, 800}},
      {"create_role/create_role", larger, "panel_hero2", {0, 0, 300, 800}},
      {"create_role/create_role", larger, "Panel_3", {1050, 0, 350, 800}},
      {"create_role/create_role", larger, "Panel_1", {0, 0, 300, 800}},
      {"create_role/create_role", larger, "Panel_4", {0.0001, 500, 200.01, 300}},
      {"create_role/create_role", larger, "image_title", {173, 480, 94, 311}},
      {"create_role/create_role_roll", larger, "Panel_4", {0, 600, 200.01, 200}},
      {"create_role/create_role_roll", larger, "Image_rolling", {0, 0, 2300, 800}},
      {"circleShowWin/circleShowWin", larger, "Image_1", {1080, 0, 320, 800}},
      {"circleShowWin/circleShowWin", larger, "Image_2", {1088, 286.5, 312, 387}},
      {"functionalPreview/previewOpenTips", larger, "Panel_main", {0, 1.3158, 1400, 800}},
      {"common/countDownCommon", smaller, "panel_vs", {380, 490, 200, 50}},
      {"create_role/create_role", smaller, "Panel_roll_bg", {0, 0, 960, 540}},
      {"create_role/create_role", smaller, "Panel_2", {330, 0, 300, 540}},
      {"create_role/create_role", smaller, "panel_hero2", {0, 0, 300, 540}},
      {"create_role/create_role", smaller, "Panel_3", {610, 0, 350, 540}},
      {"create_role/create_role", smaller, "btn_create_role", {671.5, 42, 227, 62}},
      {"circleShowWin/circleShowWin", smaller, "Image_1", {640, 0, 320, 540}},
      {"circleShowWin/circleShowWin", smaller, "Image_2", {648, 130.5, 312, 387}},
  };
  for (const auto& [module, screen, node, box] : cases) {
    SCOPED_TRACE(module);
    // Built anew for each case, so that each box comes from a single resize of the layout as
    // designed.
    const auto root = create(module).root;
    resize(*root, screen);
    expectBox(root->get(node), box);
  }
}

// In a parent of 100 by 100 this leaves margins of 30 on the left, 50 on the right, 40 below and
// 50 above, the numbers behind the boxes expected below.
constexpr auto small(Name name) { return panel(name).size(20, 10).at(30, 40); }
constexpr auto edges = sizedRoot(100, 100).holds(
    small("start").pinLeft().pinBottom(), small("end").pinRight().pinTop(), small("both").pinAll(),
    small("stretched").stretch(), small("optedOut").followXY(),
    scrollArea("area").size(100, 100).innerSize(100, 200).followSize().holds(small("section").pinTop()));

TEST(RelativeLayout, EdgesAndStretchKeepMargins) {
  const auto root = create<edges>().root;
  root->get<Panel>("optedOut").layoutEnabled = false;
  // The parent grows by 100 and 40. Pinned right and top, a panel moves by all of it. Pinned on
  // every side, it keeps its size and moves by half: 30 + 50 and 40 + 20. Stretched, it keeps its
  // margins: 200 - 80 = 120 wide and 140 - 90 = 50 high.
  resize(*root, {200, 140});
  expectBox(root->get("start"), {30, 40, 20, 10});
  expectBox(root->get("end"), {130, 80, 20, 10});
  expectBox(root->get("both"), {80, 60, 20, 10});
  expectBox(root->get("stretched"), {30, 40, 120, 50});
  expectBox(root->get("optedOut"), {30, 40, 20, 10});

  // The margins alone need 80 by 90, so the size stops at nought instead of turning negative.
  resize(*root, {10, 10});
  EXPECT_EQ(root->get("stretched").size(), Size{});
}

TEST(RelativeLayout, AScrollAreasChildrenFollowTheInnerAreaAlone) {
  const auto root = create<edges>().root;
  // The area grows with the root, but its inner area does not, and the section stays where it was.
  resize(*root, {100, 150});
  expectBox(root->get("section"), {30, 40, 20, 10});
  resizeInnerArea(root->get<ScrollArea>("area"), {100, 300});
  // The section's top is 150 below that of the inner area, so in a height of 300 it starts at 300
  // - 150 - 10 = 140.
  expectBox(root->get("section"), {30, 140, 20, 10});
}

// Fractions are kept to four places: 0.3333, and 0.3435 for the half step.
constexpr auto shares = sizedRoot(1000, 100).holds(
    panel("third").size(10, 10).at(333.33, 0).followX(), panel("halfStep").size(10, 10).at(343.45, 0).followX(),
    panel("wide").size(333.33, 10).followWidth(), panel("moved").size(10, 10).at(333.33, 0).followX());

// 333.33 of 1000 is 0.33333, kept as 0.3333. While the node still stands where the finer share
// puts it, that share is used: 0.33333 * 1300 = 433.329. Once it was moved, the rounded one
// counts: 0.3333 * 1300 = 433.29.
TEST(RelativeLayout, AFractionKeepsTheFinerShareThatItWasRoundedFrom) {
  const auto root = create<shares>().root;
  root->get("moved").position.x = 334.33;  // A pixel, by the logic, so that its share is no longer the rule's.
  const auto x = [](const Node& node) { return node.position.x; };
  const auto width = [](const Node& node) { return node.size().width; };
  const struct {
    const char* node;
    double (*measure)(const Node&);
    double wider;
    double back;
  } cases[] = {{"third", x, 433.329, 333.33},
               {"halfStep", x, 446.485, 343.45},
               {"wide", width, 433.329, 333.33},
               {"moved", x, 433.29, 333.3}};
  resize(*root, {1300, 100});
  for (const auto& [node, measure, wider, back] : cases) EXPECT_DOUBLE_EQ(measure(root->get(node)), wider) << node;
  // Going back must give the first numbers again, so repeated resizing does not let a node drift.
  // The moved one settles at 0.3333 * 1000 = 333.3.
  resize(*root, {1000, 100});
  for (const auto& [node, measure, wider, back] : cases) EXPECT_DOUBLE_EQ(measure(root->get(node)), back) << node;
}

TEST(RelativeLayout, AVerseLineHangsFromItsFramesTopEvenAfterAHeightOfZero) {
  const auto root = create("circleShowWin/circleShowWin").root;
  // From a height of nought no share can be worked back. The line must still come out with its top
  // at -100 + 151 = 51, the frame's own height.
  resize(root->get("Panel_ShiJu_1"), {31, 0});
  resize(root->get("Panel_ShiJu_1"), {31, 51});
  expectBox(root->get("Image_ShiJu_1"), {0, -100, 31, 151});
}

}  // namespace
}  // namespace lyo::platform
