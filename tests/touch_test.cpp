/*
 * Puts simulated fingers on small layout trees and checks which node they hit, what a press
 * changes, what a lift taps and how far a drag scrolls. A test builds a tree into `root`, and
 * constructing a `Touch` on it puts a finger down; `moveTo` moves it and `lift` returns the tapped
 * node or null. A `Touch` destroyed without a lift counts as cancelled, so the scopes and resets
 * in the tests matter. Points have y growing upwards, and `scrolled` grows as content moves up or
 * to the left.
 */
#include "platform/touch.h"

#include <functional>
#include <optional>

#include "tests/support.h"

namespace lyo::platform {
namespace {

struct TouchTest : testing::Test {
  std::string nameAt(double x, double y) {
    const Node* node = nodeAt(*root, {x, y}, resources);
    return node ? node->name.string() : "nothing";
  }

  std::shared_ptr<Node> drag(Vec2 from, Vec2 to) {
    Touch touch{root, from, resources};
    touch.moveTo(to);
    return touch.lift();
  }

  /// Gives a list or a pager cells named "row0", "row1" and so on.
  void addCells(Node& parent, int count);

  Resources resources;
  std::shared_ptr<Node> root;
};

// Like some real cells, its panel stands far from its bare root.
constexpr auto cell = bareRoot().holds(panel("row").size(60, 40).at(6, 209).touch());

void TouchTest::addCells(Node& parent, int count) {
  // `append` returns the cell's root. The panel inside is renamed, because cells made from one
  // layout would otherwise share the name "row".
  for (int i = 0; i < count; ++i) parent.append(create<cell>().root).get("row").name = "row" + std::to_string(i);
}

constexpr auto box(Name name) { return panel(name).size(20, 20).touch(); }
// `turned` is stretched to 40 by 20, then turned clockwise about (300, 50), so it covers x 300 to
// 320 and y 10 to 50. `leaning` shifts right by the height times tan 30°, about 9.8 at y 17, and
// spans 429.8 to 449.8 there. `mirrored` reaches left from 480 to 460. `inner` has its upper right
// corner at (10, 10) in a panel that starts at (540, 30), so it covers 530 to 550 by 20 to 40.
constexpr auto targets = sizedRoot(400, 100).holds(
    box("under"), box("over").at(10, 0).opacity(0), panel("glass").size(400, 100),
    panel("open").size(10, 10).at(100, 0).holds(box("overhang")),
    panel("clipper").size(10, 10).at(150, 0).clip().holds(box("clipped")),
    panel("unseen").at(200, 0).hidden().holds(box("inUnseen")), box("turned").at(300, 50).scale(2, 1).rotate(90),
    box("flat").at(350, 0).scale(0), box("leaning").at(420, 0).skew(30, 0), box("mirrored").at(480, 0).scale(-1, 1),
    image("flipped", picture::placeholder).size(20, 20).at(500, 0).anchor(0, 0).flipX().flipY().touch(),
    panel("anchored").size(40, 40).at(560, 50).anchor(0.5, 0.5).touch().holds(box("inner").at(10, 10).anchor(1, 1)));

// `over` takes touches at opacity 0, while `glass` lies above both boxes and lets touches through.
// A hidden panel hides its box and a clipping one cuts it off, but `open` leaves its overhang
// within reach. Nodes right of x 400 are hit too, since the root does not clip.
TEST_F(TouchTest, GoesToTheTopmostShownNodeThatTakesTouches) {
  root = create<targets>().root;
  const struct {
    double x, y;
    const char* node;
  } cases[] = {{5, 5, "under"},       {15, 5, "over"},      {50, 50, "nothing"},  {115, 15, "overhang"},
               {155, 5, "clipped"},   {165, 15, "nothing"}, {205, 5, "nothing"},  {310, 15, "turned"},
               {310, 55, "nothing"},  {350, 0, "nothing"},  {421, 17, "nothing"}, {441, 17, "leaning"},
               {470, 10, "mirrored"}, {490, 10, "nothing"}, {505, 5, "flipped"},  {535, 25, "inner"},
               {545, 45, "anchored"}, {575, 65, "anchored"}};
  for (const auto& [x, y, node] : cases) EXPECT_EQ(nameAt(x, y), node) << x << ", " << y;
}

constexpr auto controls = sizedRoot(200, 100).holds(
    button("ok").size(40, 40).at(20, 20), checkBox("auto", picture::checkBox, picture::tick).size(40, 40).at(120, 20));

// A button lets go as the finger slides off and is pressed again as it comes back. Being enabled
// matters as the finger comes down and as it lifts, but not in between.
TEST_F(TouchTest, AButtonIsPressedWhileTheFingerIsOnIt) {
  root = create<controls>().root;
  auto& ok = root->get<Button>("ok");
  {
    Touch touch{root, {20, 20}, resources};
    EXPECT_TRUE(ok.pressed);
    touch.moveTo({90, 20});
    EXPECT_FALSE(ok.pressed);
    touch.moveTo({30, 20});
    EXPECT_TRUE(ok.pressed);
  }
  EXPECT_FALSE(ok.pressed) << "after a cancelled touch";
  EXPECT_EQ(drag({20, 20}, {22, 20}).get(), &ok);
  EXPECT_EQ(drag({20, 20}, {90, 20}), nullptr);
  {
    Touch touch{root, {20, 20}, resources};
    ok.enabled = false;
    touch.moveTo({21, 20});
    EXPECT_TRUE(ok.pressed) << "while the logic disables it";
    ok.enabled = true;
    EXPECT_EQ(touch.lift().get(), &ok) << "enabled again before the finger lifted";
  }
  ok.enabled = false;
  EXPECT_EQ(drag({20, 20}, {20, 20}), nullptr);
  {
    // Enabling the button later does not turn this finger into a press, since it was refused as it
    // came down.
    Touch touch{root, {20, 20}, resources};
    EXPECT_FALSE(ok.pressed) << "came down while disabled";
    ok.enabled = true;
    touch.moveTo({21, 20});
    EXPECT_FALSE(ok.pressed) << "came down while disabled";
    EXPECT_EQ(touch.lift(), nullptr) << "came down while disabled";
  }
}

TEST_F(TouchTest, ACheckBoxTogglesOncePerTapUnlessDisabled) {
  root = create<controls>().root;
  auto& option = root->get<CheckBox>("auto");
  Touch touch{root, {120, 20}, resources};
  touch.lift();
  // A second lift of the same touch must do nothing; if it toggled again, `selected` would be back
  // at false.
  touch.lift();
  EXPECT_TRUE(option.selected);
  drag({120, 20}, {120, 20});
  EXPECT_FALSE(option.selected);
  option.enabled = false;
  drag({120, 20}, {120, 20});
  EXPECT_FALSE(option.selected);
}

TEST_F(TouchTest, SurvivesItsTreeBeingDropped) {
  root = create<controls>().root;
  Touch touch{root, {20, 20}, resources};
  root->removeChildren();
  root.reset();
  EXPECT_EQ(touch.lift(), nullptr) << "no longer in the tree";
}

TEST_F(TouchTest, RefusesANullRoot) {
  EXPECT_THAT([&] { Touch touch(nullptr, {0, 0}, resources); }, throwsNaming("null root"));
}

// The logic may give a sprite or a plain node its touch, and a size to the plain node.
constexpr auto tappable = sizedRoot(400, 100).holds(
    button("ok").size(40, 40).at(20, 20), checkBox("auto", picture::checkBox, picture::tick).size(40, 40).at(120, 20),
    sprite("picture", picture::placeholder).size(40, 40).at(220, 20), anchorSlot("slot").at(300, 0));

// Fingers on a widget share one press, and the last of those still on it gives the tap. One that
// slid off does not count, so in "the other lifted while one is off" finger 1 taps although finger
// 0 is still down. On a plain node or a sprite nothing is shared.
TEST_F(TouchTest, FingersThatPressAWidgetTogetherTapItOnceAsTheLastLiftsOnIt) {
  enum Action { lift, slideOff, slideBack, cancel };
  struct Step {
    std::size_t finger;
    Action action;
    bool tapsAWidget = false;
    bool tapsAlone = false;  // On a plain node or a sprite, where each finger taps on its own.
  };
  const struct {
    const char* what;
    std::vector<Step> steps;
  } cases[] = {
      {"lifted in order", {{0, lift, false, true}, {1, lift, true, true}}},
      {"lifted in reverse", {{1, lift, false, true}, {0, lift, true, true}}},
      {"three", {{1, lift, false, true}, {2, lift, false, true}, {0, lift, true, true}}},
      {"the first cancelled", {{0, cancel}, {1, lift, true, true}}},
      {"the last cancelled", {{0, lift, false, true}, {1, cancel}}},
      {"the last slid off", {{0, lift, false, true}, {1, slideOff}, {1, lift}}},
      {"the other lifted while one is off", {{0, slideOff}, {1, lift, true, true}, {0, lift}}},
      {"one slid off and back", {{0, slideOff}, {0, slideBack}, {1, lift, false, true}, {0, lift, true, true}}},
  };
  const std::pair<const char*, Vec2> nodes[] = {
      {"ok", {20, 20}}, {"auto", {120, 20}}, {"picture", {220, 20}}, {"slot", {320, 20}}};
  for (const auto& [name, point] : nodes) {
    for (const auto& [what, steps] : cases) {
      SCOPED_TRACE(std::string{name} + ", " + what);
      root = create<tappable>().root;
      root->get("picture").touch = root->get("slot").touch = true;
      root->get("slot").rule->size = {40, 40};
      Node& node = root->get(name);
      std::vector<std::unique_ptr<Touch>> fingers;
      for (const Step& step : steps) {
        // Puts the case's fingers down before its first step, each a unit further right: finger 2
        // on "ok" starts at (22, 20).
        while (fingers.size() <= step.finger) {
          fingers.push_back(std::make_unique<Touch>(root, Vec2{point.x + fingers.size(), point.y}, resources));
        }
      }
      int taps = 0;
      for (const auto& [finger, action, tapsAWidget, tapsAlone] : steps) {
        const Vec2 start{point.x + finger, point.y};
        if (action == slideOff) fingers[finger]->moveTo({start.x + 70, start.y});
        if (action == slideBack) fingers[finger]->moveTo(start);
        if (action == cancel) fingers[finger].reset();
        if (action != lift) continue;
        const bool tapped = fingers[finger]->lift().get() == &node;
        EXPECT_EQ(tapped, isWidget(node.kind()) ? tapsAWidget : tapsAlone) << "finger " << finger;
        taps += tapped;
      }
      if (node.kind() == NodeKind::CheckBox) {
        EXPECT_EQ(node.as<CheckBox>().selected, taps % 2 == 1) << "toggled once a tap";
      }
      if (node.kind() == NodeKind::Button) {
        EXPECT_FALSE(node.as<Button>().pressed);
      }
    }
  }
}

// The state of `enabled` counts as a finger comes down, which decides whether it joins the press,
// and as the last finger of the press lifts. A finger refused at the start neither taps nor holds
// back the tap of one that joined, in whichever order they lift.
TEST_F(TouchTest, APressOfSeveralFingersIsOneTapWhateverEnabledDoesBetween) {
  enum Action { down, move, lift, disable, enable };
  struct Step {
    Action action;
    std::size_t finger = 0;
  };
  const struct {
    const char* what;
    std::vector<Step> steps;
    std::optional<std::size_t> tapper;  // The finger whose lift taps the box, if one does.
  } cases[] = {
      {"lifted together", {{down, 0}, {down, 1}, {lift, 0}, {lift, 1}}, 1},
      {"disabled and enabled between",
       {{down, 0}, {down, 1}, {disable}, {move, 0}, {move, 1}, {enable}, {lift, 0}, {lift, 1}},
       1},
      {"the last lifted while disabled", {{down, 0}, {down, 1}, {disable}, {lift, 0}, {lift, 1}}, std::nullopt},
      {"came down disabled", {{disable}, {down, 0}, {enable}, {move, 0}, {lift, 0}}, std::nullopt},
      {"came down disabled, lifted first beside one that came down enabled",
       {{disable}, {down, 0}, {enable}, {down, 1}, {lift, 0}, {lift, 1}},
       1},
      {"came down disabled, lifted last beside one that came down enabled",
       {{disable}, {down, 0}, {enable}, {down, 1}, {lift, 1}, {lift, 0}},
       1},
  };
  for (const auto& [what, steps, tapper] : cases) {
    SCOPED_TRACE(what);
    root = create<controls>().root;
    auto& option = root->get<CheckBox>("auto");
    std::unique_ptr<Touch> fingers[2];
    for (const auto& [action, finger] : steps) {
      const Vec2 start{120.0 + finger, 20};
      if (action == down) fingers[finger] = std::make_unique<Touch>(root, start, resources);
      if (action == move) fingers[finger]->moveTo({start.x + 1, start.y + 1});
      if (action == lift) {
        // Comparing with an empty `tapper` gives false, so a case without one expects no tap from
        // either lift.
        EXPECT_EQ(fingers[finger]->lift().get() == &option, finger == tapper) << "finger " << finger;
      }
      if (action == disable || action == enable) option.enabled = action == enable;
    }
    EXPECT_EQ(option.selected, tapper.has_value()) << "toggled once a tap";
    EXPECT_EQ(option.pressedBy, 0u);
  }
}

// Check boxes where the logic, or another finger, can take them from under a finger.
constexpr auto tick(Name name) { return checkBox(name, picture::checkBox, picture::tick).size(40, 40); }
constexpr auto tickCell = bareRoot().holds(panel("row").size(60, 40).at(6, 209).holds(tick("tick").at(30, 20)));
constexpr auto changing =
    sizedRoot(300, 100).holds(panel("panel").size(100, 100).clip().holds(tick("box").at(50, 50)),
                              verticalList("list").size(100, 100).at(100, 0), pager("pages").size(100, 100).at(200, 0));

// A touch stays with the widget it pressed and judges anew whether the finger is on it. A widget
// that leaves the finger loses the press; one that moves but still lies under the finger keeps it.
TEST_F(TouchTest, AFingerIsJudgedWhereItsWidgetStandsAsItLifts) {
  const Vec2 onBox{50, 50}, onFirstRow{120, 80}, onFirstPage{220, 20};
  // The other finger comes down on the second row and is cancelled as the lambda returns, but its
  // scrolling stays. Both distances used, 40 and 10, exceed the 8 units that make a drag.
  const auto dragListBy = [&](double travel) {
    Touch other{root, {120, 40}, resources};
    other.moveTo({120, 40 + travel});
  };
  // The panel's box spans 30 to 70 both ways. Moved to y 90 it starts at 70 and misses the finger
  // at 50; moved to x 60 it spans 40 to 80 and keeps it; a panel 45 wide cuts it off before x 50.
  // The first row's box stands at y 60 to 100, so with the finger at 80 a scroll of 10 leaves it
  // there and one of 40 does not.
  const struct {
    const char* what;
    Vec2 finger;
    bool taps;
    // Looks its nodes up when called, so it acts on the tree that the loop builds after this
    // table.
    std::function<void()> change;
  } cases[] = {
      {"hidden", onBox, false, [&] { root->get("box").visible = false; }},
      {"its panel hidden", onBox, false, [&] { root->get("panel").visible = false; }},
      {"scaled to nothing", onBox, false, [&] { root->get("box").scale.y = 0; }},
      {"taken from the tree", onBox, false, [&] { root->get("panel").removeChildren(); }},
      {"moved away", onBox, false, [&] { root->get("box").position.y = 90; }},
      {"clipped off by its panel", onBox, false, [&] { root->get("panel").rule->size.width = 45; }},
      {"paged away", onFirstPage, false, [&] { root->get<Pager>("pages").page = 1; }},
      {"scrolled away", onFirstRow, false, [&] { root->get<List>("list").scrolled = 40; }},
      {"carried away by another finger", onFirstRow, false, [&] { dragListBy(40); }},
      {"moved a little", onBox, true, [&] { root->get("box").position.x = 60; }},
      {"moved to another parent, still under the finger", onBox, true,
       [&] { root->append(root->get("box").heldByParent()); }},
      {"scrolled a little", onFirstRow, true, [&] { root->get<List>("list").scrolled = 10; }},
      {"carried a little by another finger", onFirstRow, true, [&] { dragListBy(10); }},
  };
  for (const auto& [what, finger, taps, change] : cases) {
    SCOPED_TRACE(what);
    root = create<changing>().root;
    for (const char* name : {"list", "pages"}) {
      // Four rows of 40 overfill the list's 100 by enough to scroll 40, and give the pager a page
      // to turn to.
      for (int i = 0; i < 4; ++i) root->get(name).append(create<tickCell>().root);
    }
    const auto held = nodeAt(*root, finger, resources)->heldByParent();  // The tree may let it go.
    auto& box = held->as<CheckBox>();
    Touch touch{root, finger, resources};
    ASSERT_EQ(box.pressedBy, 1u);
    change();
    touch.moveTo({finger.x + 1, finger.y});
    EXPECT_EQ(box.pressedBy, taps ? 1u : 0u) << "at a move";
    touch.moveTo(finger);
    EXPECT_EQ(touch.lift().get() == &box, taps);
    EXPECT_EQ(box.selected, taps);
    EXPECT_EQ(box.pressedBy, 0u);
  }
}

// Windows given to a touch as its root, each with a box that hangs over its right edge.
constexpr auto window(Name name) { return panel(name).size(100, 100).holds(tick("box").at(100, 50)); }
constexpr auto windows = sizedRoot(300, 100).holds(window("clipping").clip(), window("open").at(150, 0));

// The window itself is the touch's root here, so its own clipping has to count, not just that of
// panels below it.
TEST_F(TouchTest, AFingerThatLeavesARootThatClipsIsOffWhatOverhangsIt) {
  root = create<windows>().root;
  for (const auto& [name, clips] : {std::pair{"clipping", true}, std::pair{"open", false}}) {
    SCOPED_TRACE(name);
    const std::shared_ptr<Node> window = root->get(name).heldByParent();
    auto& box = window->get<CheckBox>("box");
    const double right = window->position.x + 100;
    Touch touch{window, {right - 10, 50}, resources};
    ASSERT_EQ(box.pressedBy, 1u);
    // Ten units past the edge is still on the box, which reaches 20 past it, so the clipping alone
    // decides.
    touch.moveTo({right + 10, 50});
    EXPECT_EQ(box.pressedBy, clips ? 0u : 1u);
    EXPECT_EQ(touch.lift().get() == &box, !clips);
  }
}

// The logic gives a label its touch; the layout only says whether it then grows.
constexpr auto captions = sizedRoot(300, 100).holds(label("grows", "器魂升级", 22).at(100, 50).touchScaleChange(),
                                                    label("stays", "器魂升级", 22).at(250, 50));

TEST_F(TouchTest, ALabelThatChangesItsScaleGrowsEvenlyWhileTheFingerIsOnIt) {
  root = create<captions>().root;
  auto& grows = root->get<Label>("grows");
  const Box resting = place(grows, resources).toView(place(grows, resources).box());
  // Four characters of 22 are 88 wide, so growing by a tenth moves each side out by about 4.4. A
  // point one unit left of the resting edge is therefore outside at rest and inside while the
  // label is grown.
  const Vec2 justLeft{resting.left - 1, 50};
  drag({100, 50}, {100, 50});
  EXPECT_EQ(grows.scale, (Vec2{1, 1})) << "while its touch is off, as the layout leaves it";

  for (Label* label : {&grows, &root->get<Label>("stays")}) label->touch = true;
  {
    Touch touch{root, {100, 50}, resources};
    EXPECT_GT(grows.scale.x, 1);
    EXPECT_EQ(grows.scale.x, grows.scale.y);
    EXPECT_EQ(nameAt(justLeft.x, justLeft.y), "grows") << "it grows about its anchor";
    touch.moveTo({100, 95});
    EXPECT_EQ(grows.scale, (Vec2{1, 1})) << "off it";
    touch.moveTo({102, 50});
    EXPECT_GT(grows.scale.x, 1) << "back on it";
  }
  EXPECT_EQ(grows.scale, (Vec2{1, 1})) << "after a cancelled touch";
  EXPECT_EQ(nameAt(justLeft.x, justLeft.y), "nothing");

  // Unequal scales tell a factor from an addition: adding 0.1 would give 0.6 and 2.1 instead of
  // 0.55 and 2.2.
  grows.scale = {0.5, 2};
  {
    Touch touch{root, {100, 50}, resources};
    EXPECT_DOUBLE_EQ(grows.scale.x, 0.55) << "each of its scales by a tenth";
    EXPECT_DOUBLE_EQ(grows.scale.y, 2.2) << "each of its scales by a tenth";
  }
  EXPECT_FALSE(grows.restingScale.has_value()) << "once no touch grows it";
  EXPECT_EQ(drag({100, 50}, {101, 50}).get(), &grows);
  EXPECT_EQ(grows.scale, (Vec2{0.5, 2}));
  EXPECT_EQ(drag({100, 50}, {100, 20}), nullptr);
  EXPECT_EQ(grows.scale, (Vec2{0.5, 2})) << "after a drag";
  {
    Touch touch{root, {100, 50}, resources};
    grows.scale = {3, 3};
    touch.lift();
    EXPECT_EQ(grows.scale, (Vec2{3, 3})) << "a scale that the logic set meanwhile";
  }
  Touch other{root, {250, 50}, resources};
  EXPECT_EQ(root->get<Label>("stays").scale, (Vec2{1, 1})) << "without the flag";
}

constexpr auto pressable = sizedRoot(300, 100).holds(label("grows", "器魂升级", 22).at(100, 50).touchScaleChange(),
                                                     button("ok").size(40, 40).at(250, 50));

// The first finger presses a widget, the second joins without changing anything, and the widget
// goes back to rest with the last one, whichever that is and whether it lifts or is cancelled.
TEST_F(TouchTest, FingersOnOneWidgetPressItOnceUntilTheLastLetsGoInEitherOrder) {
  root = create<pressable>().root;
  auto& grows = root->get<Label>("grows");
  grows.touch = true;
  auto& ok = root->get<Button>("ok");
  // Not 1, so that a release that reset the scale to 1 would show.
  const Vec2 resting{0.9, 0.9};
  for (const bool firstEndsFirst : {true, false}) {
    for (const bool lifted : {true, false}) {
      SCOPED_TRACE(std::string{firstEndsFirst ? "the first" : "the second"} + " ends first, " +
                   (lifted ? "lifted" : "cancelled"));
      grows.scale = resting;
      auto onLabel = std::make_unique<Touch>(root, Vec2{100, 50}, resources);
      auto onButton = std::make_unique<Touch>(root, Vec2{250, 50}, resources);
      const Vec2 grown = grows.scale;
      ASSERT_GT(grown.x, resting.x);
      // Growing a second time would take the label from 0.99 to 1.089.
      auto secondOnLabel = std::make_unique<Touch>(root, Vec2{101, 50}, resources);
      auto secondOnButton = std::make_unique<Touch>(root, Vec2{251, 50}, resources);
      EXPECT_EQ(grows.scale, grown) << "grown once";
      secondOnLabel->moveTo({100, 95});
      secondOnLabel->moveTo({100, 50});
      EXPECT_EQ(grows.scale, grown) << "after a finger slid off and back";
      const auto copy = root->clone();
      EXPECT_EQ(copy->get<Label>("grows").scale, resting) << "a copy, which no finger presses";
      EXPECT_FALSE(copy->get<Button>("ok").pressed) << "a copy, which no finger presses";

      // A lifted touch is destroyed as well, and must not let go twice; that would release the
      // widget under the other finger.
      const auto end = [&](std::unique_ptr<Touch>& touch) {
        if (lifted) touch->lift();
        touch.reset();
      };
      end(firstEndsFirst ? onLabel : secondOnLabel);
      end(firstEndsFirst ? onButton : secondOnButton);
      EXPECT_EQ(grows.scale, grown) << "while a finger holds it";
      EXPECT_TRUE(ok.pressed) << "while a finger holds it";
      end(firstEndsFirst ? secondOnLabel : onLabel);
      end(firstEndsFirst ? secondOnButton : onButton);
      EXPECT_EQ(grows.scale, resting);
      EXPECT_FALSE(grows.restingScale.has_value());
      EXPECT_FALSE(ok.pressed);
    }
  }
}

TEST_F(TouchTest, ManyFingersOnOneWidgetPressItUntilTheLastLetsGo) {
  root = create<pressable>().root;
  auto& grows = root->get<Label>("grows");
  grows.touch = true;
  auto& ok = root->get<Button>("ok");
  const Vec2 resting = grows.scale;
  // An 8-bit count of fingers would take 256 for 0 and 257 for 1, and a 16-bit one 65537 for 1,
  // and so would release the widget too early.
  for (const std::size_t count : {256, 257, 65537}) {
    SCOPED_TRACE(count);
    std::vector<std::unique_ptr<Touch>> fingers;  // In turn on the label and on the button.
    for (std::size_t i = 0; i < count; ++i) {
      fingers.push_back(std::make_unique<Touch>(root, Vec2{100, 50}, resources));
      fingers.push_back(std::make_unique<Touch>(root, Vec2{250, 50}, resources));
    }
    const Vec2 grown = grows.scale;
    EXPECT_GT(grown.x, resting.x);
    // All but the first on each let go, one in two lifted and the others cancelled.
    while (fingers.size() > 2) {
      // Sizes 9 and 8 are lifted, 7 and 6 cancelled, 5 and 4 lifted. Odd sizes end with a finger
      // on the label and even ones with one on the button, so both widgets lose fingers both ways.
      if (fingers.size() % 4 < 2) {
        EXPECT_EQ(fingers.back()->lift(), nullptr);
      }
      fingers.pop_back();
    }
    EXPECT_EQ(grows.scale, grown);
    EXPECT_TRUE(ok.pressed);
    EXPECT_EQ(fingers[1]->lift().get(), &ok);
    EXPECT_EQ(fingers[0]->lift().get(), &grows);
    EXPECT_EQ(grows.scale, resting);
    EXPECT_FALSE(ok.pressed);
  }
}

// A copy taken while fingers press the original starts with the resting scale and a finger count
// of 0. It can then be pressed and tapped while the original stays held.
TEST_F(TouchTest, ACopyStartsAtRestAndTakesTouchesOfItsOwn) {
  using Copier = std::shared_ptr<Node> (*)(const Node&);
  const std::pair<const char*, Copier> copiers[] = {
      {"copied by value",
       [](const Node& node) -> std::shared_ptr<Node> {
         if (node.kind() == NodeKind::Label) return std::make_shared<Label>(node.as<Label>());
         return std::make_shared<Button>(node.as<Button>());
       }},
      {"cloned", [](const Node& node) { return node.clone(); }},
  };
  for (const auto& [how, copyOf] : copiers) {
    SCOPED_TRACE(how);
    root = create<pressable>().root;
    auto& grows = root->get<Label>("grows");
    grows.touch = true;
    auto& ok = root->get<Button>("ok");
    const Vec2 resting = grows.scale;
    const auto copies = create<pressable>().root;  // Holds the copies where the originals are.
    copies->removeChildren();
    {
      Touch onLabel{root, {100, 50}, resources};
      Touch onButton{root, {250, 50}, resources};
      Touch secondOnButton{root, {251, 50}, resources};
      const Vec2 grown = grows.scale;
      auto& label = copies->append(copyOf(grows)).as<Label>();
      auto& button = copies->append(copyOf(ok)).as<Button>();
      EXPECT_EQ(label.scale, resting);
      EXPECT_FALSE(label.restingScale.has_value());
      EXPECT_FALSE(button.pressed);
      EXPECT_EQ(button.pressedBy, 0u);
      // Once the scale differs from the one the press set, it belongs to the logic, so the copy
      // takes it instead of the resting scale.
      grows.scale = {3, 3};
      EXPECT_EQ(copyOf(grows)->scale, (Vec2{3, 3})) << "a scale that the logic set meanwhile";
      grows.scale = grown;

      Touch onCopy{copies, {100, 50}, resources};
      Touch onCopiedButton{copies, {250, 50}, resources};
      EXPECT_EQ(label.scale, grown);
      EXPECT_TRUE(button.pressed);
      EXPECT_EQ(onCopy.lift().get(), &label);
      EXPECT_EQ(onCopiedButton.lift().get(), &button);
      EXPECT_EQ(label.scale, resting);
      EXPECT_FALSE(button.pressed);
    }
    ok.pressed = true;
    EXPECT_TRUE(copyOf(ok)->as<Button>().pressed) << "as the logic set it, with no touch on it";
  }
}

constexpr auto listed = sizedRoot(100, 100).holds(verticalList("list").size(100, 100).itemMargin(10));

TEST_F(TouchTest, AListPlacesItsItemsByDirectionGravityAndMargin) {
  // Cells are 60 by 40. In a vertical list the second row takes y 10 to 50, below the first and a
  // margin of 10, and the spare 40 across puts its left edge at 0, 20 or 40. In a horizontal one
  // it starts at x 70, with its top at 100, 70 or 40.
  const struct {
    Direction direction;
    Gravity gravity;
    Vec2 secondRowsCorner;  // A point just inside its top-left corner.
  } cases[] = {{Direction::vertical, Gravity::left, {1, 49}},       {Direction::vertical, Gravity::centreX, {21, 49}},
               {Direction::vertical, Gravity::right, {41, 49}},     {Direction::horizontal, Gravity::top, {71, 99}},
               {Direction::horizontal, Gravity::centreY, {71, 69}}, {Direction::horizontal, Gravity::bottom, {71, 39}}};
  for (const auto& [direction, gravity, corner] : cases) {
    SCOPED_TRACE(static_cast<int>(gravity));
    root = create<listed>().root;
    auto& list = root->get<List>("list");
    list.direction = direction;
    list.gravity = gravity;
    addCells(list, 2);
    EXPECT_EQ(nameAt(corner.x, corner.y), "row1");
    EXPECT_NE(nameAt(corner.x - 2, corner.y), "row1");
    EXPECT_NE(nameAt(corner.x, corner.y + 2), "row1");
  }
}

// Four rows of 40 and three margins of 10 make 190, so a list 100 high can scroll from 0 to 90.
TEST_F(TouchTest, DraggingAnItemScrollsItsListWithinBounds) {
  root = create<listed>().root;
  auto& list = root->get<List>("list");
  addCells(list, 4);
  // The straight distance counts: (5, 5) is about 7.1 long and still a tap, while (6, 6) is about
  // 8.5 and scrolls by its upward part, 6.
  const struct {
    Vec2 way;
    bool taps;
    double scrolled;
  } shortMoves[] = {{{0, 2}, true, 0}, {{0, 7.9}, true, 0}, {{5, 5}, true, 0}, {{0, 8}, false, 8}, {{6, 6}, false, 6}};
  for (const auto& [way, taps, scrolled] : shortMoves) {
    list.scrolled = 0;
    EXPECT_EQ(drag({30, 70}, {30 + way.x, 70 + way.y}).get() == &list.get("row0"), taps) << testing::PrintToString(way);
    EXPECT_EQ(list.scrolled, scrolled) << testing::PrintToString(way);
  }
  list.scrolled = 0;
  EXPECT_EQ(drag({30, 20}, {30, 70}), nullptr);
  EXPECT_EQ(nameAt(30, 99), "row1");
  drag({30, 20}, {30, 900});
  EXPECT_EQ(list.scrolled, 90);
  EXPECT_EQ(nameAt(30, 1), "row3");
  drag({30, 80}, {30, -900});
  EXPECT_EQ(list.scrolled, 0);
  // A value out of range is shown as the nearest bound, here 0, with the first row at the top.
  list.scrolled = -30;
  EXPECT_EQ(nameAt(30, 99), "row0");

  list.scrolled = 90;
  // Three rows make 140, so the furthest scroll drops from 90 to 40. The drag down by 20 has to
  // start from the 40 that is shown and end at 20, not at 70.
  const auto dropped = list.children().back()->detach();
  EXPECT_EQ(nameAt(30, 1), "row2") << "after the content shrank";
  drag({30, 50}, {30, 30});
  EXPECT_EQ(list.scrolled, 20) << "from where the content was shown";

  list.removeChildren();
  addCells(list, 1);
  EXPECT_EQ(nameAt(30, 99), "row0") << "after the content shrank";
}

constexpr auto scrolled = sizedRoot(200, 200).holds(
    scrollArea("area").size(100, 100).scale(2).innerSize(100, 150).holds(box("top").at(0, 130), box("bottom")));

// The area is drawn at twice its size, so a finger's way counts half inside it. Content 150 high
// in an area of 100 leaves 0 to 50 to scroll.
TEST_F(TouchTest, AScrollAreaStartsAtItsTopAndSpringsBackOnlyWithBounce) {
  root = create<scrolled>().root;
  auto& area = root->get<ScrollArea>("area");
  EXPECT_EQ(nameAt(10, 190), "top");
  drag({100, 100}, {100, 140});
  EXPECT_EQ(area.scrolled, 20) << "the area is drawn twice as large";

  // The finger goes 180, which is 90 inside the area. Without bounce that starts at 20 and stops
  // at 50. With bounce it starts at 50, so the whole way is past the end and half of it counts: 50
  // + 45 = 95.
  for (const bool bounce : {false, true}) {
    area.bounce = bounce;
    Touch touch{root, {100, 10}, resources};
    touch.moveTo({100, 190});
    EXPECT_EQ(area.scrolled, bounce ? 95 : 50) << "half of the finger's way past the end";
    EXPECT_EQ(nameAt(10, 100), bounce ? "bottom" : "area");
    touch.lift();
    EXPECT_EQ(area.scrolled, 50);
    EXPECT_EQ(nameAt(10, 10), "bottom");
  }
}

// A list inside a scroll area that runs across it.
constexpr auto columnInRow = sizedRoot(100, 100).holds(
    scrollArea("area").horizontal().size(100, 100).innerSize(300, 100).holds(verticalList("list").size(100, 100)));
constexpr auto rowInColumn = sizedRoot(100, 100).holds(
    scrollArea("area").size(100, 100).innerSize(100, 300).holds(horizontalList("list").size(100, 40).at(0, 260)));

// The longer part of the drag picks what scrolls, and the 2 units across move nothing. What the
// drag before scrolled must stay as it was.
TEST_F(TouchTest, ADragScrollsWhatRunsItsWayAndNotWhatRunsAcross) {
  const auto scrolledBy = [&](Vec2 from, Vec2 to) {
    drag(from, to);
    return std::pair{root->get<List>("list").scrolled, root->get<ScrollArea>("area").scrolled};
  };
  root = create<columnInRow>().root;
  addCells(root->get("list"), 4);
  EXPECT_EQ(scrolledBy({30, 50}, {32, 80}), (std::pair{30.0, 0.0}));
  EXPECT_EQ(nameAt(40, 90), "row0");
  EXPECT_EQ(scrolledBy({30, 50}, {0, 52}), (std::pair{30.0, 30.0}));
  // Moved 30 to the left, the rows end at x 30, so x 40 is on the list's empty part.
  EXPECT_EQ(nameAt(40, 90), "list") << "the list has gone left";

  root = create<rowInColumn>().root;
  addCells(root->get("list"), 4);
  EXPECT_EQ(scrolledBy({30, 80}, {0, 82}), (std::pair{30.0, 0.0}));
  EXPECT_EQ(nameAt(40, 80), "row1") << "the list has gone left";
  EXPECT_EQ(scrolledBy({30, 80}, {32, 110}), (std::pair{30.0, 30.0}));
  // The list stood at y 60 to 100 and now starts at 90, so 80 is below it.
  EXPECT_EQ(nameAt(40, 80), "area");
  EXPECT_EQ(nameAt(40, 95), "row1") << "the list has gone up";
}

constexpr auto paged = sizedRoot(100, 100).holds(pager("pages").size(60, 40));

TEST_F(TouchTest, APagerShowsOnePageAndTurnsByALongEnoughDrag) {
  root = create<paged>().root;
  auto& pager = root->get<Pager>("pages");
  addCells(pager, 3);
  // The drags follow one another, each from the page where the last one ended. Ten units are too
  // short to turn a page and 25 are enough, but not past the first or the last page.
  const std::pair<double, std::size_t> drags[] = {{25, 0}, {-10, 0}, {-25, 1}, {-25, 2}, {-25, 2}, {25, 1}, {25, 0}};
  for (const auto& [travel, page] : drags) {
    drag({30, 20}, {30 + travel, 20});
    EXPECT_EQ(pager.page, page);
    EXPECT_EQ(nameAt(30, 20), "row" + std::to_string(page));
  }
  // A page past the last, which the logic may set, counts as the last.
  const std::pair<double, std::size_t> fromPastTheLast[] = {{-25, 2}, {25, 1}};
  // From 6, shown as page 2, a drag right must land on 1; counting down from 6 would give 5.
  for (const auto& [travel, page] : fromPastTheLast) {
    pager.page = 6;
    EXPECT_EQ(nameAt(30, 20), "row2");
    drag({30, 20}, {30 + travel, 20});
    EXPECT_EQ(pager.page, page) << travel;
  }
  pager.page = 0;
  pager.touch = false;
  drag({30, 20}, {0, 20});
  EXPECT_EQ(pager.page, 0);
}

}  // namespace
}  // namespace lyo::platform
