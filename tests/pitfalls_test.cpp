// Oddities of single screens that the logic relies on or must work around, and that tidying a layout could undo.
#include "platform/touch.h"
#include "tests/support.h"

namespace lyo {
namespace {

// Climbs from parent to parent up to the root, which has none. The node's own name does not count,
// so a caller that accepts the ancestor itself must compare that name too.
bool liesUnder(const Node& node, std::string_view ancestor) {
  return node.parent() && (node.parent()->name == ancestor || liesUnder(*node.parent(), ancestor));
}

// A name borne by several nodes gives one of them, and a search from the root need not agree with
// the slots. Each case pins down which bearer its route gives by an ancestor of that bearer.
TEST(Pitfalls, ANameLeadsToTheRightOneOfItsBearers) {
  enum Via { search, slot };
  const struct {
    const char* module;
    Via via;
    const char* name;
    const char* foundUnder;
  } cases[] = {
      {"bag/equip_tips", search, "btns_panel", "Panel_1"},
      {"activityex/allmen_treasure", slot, "btn_close", "Panel_award"},
      {"crossServerCcj/crossServerCCJ", slot, "Image_2_0", "Panel_3"},
      {"equip/equip_suit", slot, "Image_5", "Panel_attr3"},
      {"beast/BeastWin", slot, "Text_11_0", "tupo_panel"},
      {"cangjingge/cangjingge_map", search, "node_40", "showItemPanel_1"},
  };
  for (const auto& [module, via, name, foundUnder] : cases) {
    const LayoutResult result = create(module);
    EXPECT_TRUE(liesUnder(via == slot ? result.slots.get(name) : result.root->get(name), foundUnder)) << module;
  }
}

TEST(Pitfalls, SiblingsShareANameInFivePlacesOnly) {
  std::vector<std::string> places;
  for (const std::string_view path : ModuleRegistry::paths()) {
    forEachNode(*create(path).root, [&](const Node& node) {
      // `findChild` gives one bearer of a name, so a node that is not the one given back for its
      // own name shares it with a sibling.
      if (node.parent() && node.parent()->findChild(node.name) != &node) {
        places.push_back(view::shortName(path) + ' ' + node.name.string());
      }
    });
  }
  // Three or more bearers would name a place repeatedly. Only neighbouring repeats are dropped,
  // and the list keeps the order in which the screens are walked.
  places.erase(std::unique(places.begin(), places.end()), places.end());
  EXPECT_THAT(places, testing::ElementsAre("activity/resource_item Image_bg", "changeAvatar/WushenLayer talent_icon",
                                           "fabaoMagic/FabaoMagic Image_reward_bg4", "fuben/FubenDataRecord title",
                                           "fuli/sign_layer Image_2"));
}

TEST(Pitfalls, AnOverlayThatStartsShownTakesTheTouchesMeantForWhatIsUnderIt) {
  const struct {
    const char* module;
    Vec2 point;
    const char* overlay;
  } cases[] = {
      {"common/act_reward_display", {5, 5}, "Panel_4"},
      {"fabao/CardSelectWin", {166, 493}, "Panel_3"},
      {"equip/equip_swallow", {568, 320}, "selectItemPanel"},
      {"challenge_fuben/zhumotan_layer", {568, 320}, "Panel_tips"},
      {"GodDevilTreasure/GodDevilTreasure", {1080, 580}, "rewardShowView"},
  };
  platform::Resources resources;
  for (const auto& [module, point, overlay] : cases) {
    const auto root = create(module).root;
    const Node* taker = platform::nodeAt(*root, point, resources);
    // The node touched may be the overlay or something inside it. A touch that meets nothing fails
    // the case as well.
    EXPECT_TRUE(taker && (taker->name == overlay || liesUnder(*taker, overlay))) << module;
  }
}

}  // namespace
}  // namespace lyo
