/*
 * Builds small trees from constexpr descriptions and compares the nodes with values worked out by
 * hand: fractions and margins of rules, sheets loaded, names, tags and estimated label sizes. Each
 * description stands just above the test that creates it, and the test finds its nodes by name, so
 * a size or a name changed in one must be changed in the other. The registry tests then go through
 * a path instead: a registry made from a client loads a module, which builds a new tree at each
 * call.
 */
#include "tests/support.h"

namespace lyo {
namespace {

using testing::ElementsAre;

// Differs from the label's size of 27 x 28 on purpose. The rule is derived from this box: 28 / 120
// gives the width fraction 0.2333, and 59.445 - 28 / 2 the left margin 45.445.
constexpr Stored staleBox{.box = Size{28, 30}};
// Replaces just the two values that it states. For a 60 x 106 panel in a 120 x 212 card the width
// fraction would be 0.5 and the top margin 106; the height fraction 0.5 and the right margin 60
// are still derived.
constexpr Stored oneOff{.widthFraction = 1.5, .marginTop = 7};

// Children of a scroll area are measured against its inner size: "section" has its top at 430 of
// 435, not of 355, which gives 0.9885 and a top margin of 5. Scale and rotation do not enter into
// a rule: "scaled" keeps the margins of its full 82 x 82 box.
constexpr auto sized = sizedRoot(1136, 640).holds(
    panel("centred").size(400, 430).at(568, 320).anchor(0.5, 0.5),
    image("scaled", picture::placeholder).size(82, 82).at(969.8552, 589.2941).scale(0.05).rotate(45),
    scrollArea("area").size(340, 355).innerSize(340, 435).holds(panel("section").size(330, 26).at(7, 430).anchor(0, 1)),
    panel("card").size(120, 212).holds(label("stale", "贰", 24).size(27, 28).at(59.445, 153.3757).stored(staleBox),
                                       panel("overridden").size(60, 106).stored(oneOff)),
    // Sized after their children, which are then measured against the new size.
    scrollArea("lateArea").holds(panel("lateSection").size(330, 26).at(7, 430).anchor(0, 1)).innerSize(340, 435),
    panel("lateCard").holds(panel("lateChild").size(60, 106)).size(120, 212));

// A bare root has no size to divide by, so the fractions are 0 and the margins are taken from a
// parent of 0 x 0: right is 0 - 6 - 670 = -676, top 0 - 209 - 41 = -250.
constexpr auto bare = bareRoot().holds(panel("cell").size(670, 41).at(6, 209).followXY());

TEST(Builder, DerivesFractionsAndMargins) {
  const auto root = create<sized>().root;
  // Joined only after both are built, so that one lookup by name serves all cases; the rule of
  // "cell" still comes from its own root.
  root->append(create<bare>().root);
  const struct {
    const char* node;
    std::array<double, 4> fractions;  // x, y, width, height
    std::array<double, 4> margins;    // left, right, top, bottom
  } cases[] = {
      {"centred", {0.5, 0.5, 0.3521, 0.6719}, {368, 368, 105, 105}},
      {"scaled", {0.8537, 0.9208, 0.0722, 0.1281}, {928.8552, 125.1448, 9.7059, 548.2941}},
      {"section", {0.0206, 0.9885, 0.9706, 0.0598}, {7, 3, 5, 404}},
      {"stale", {0.4954, 0.7235, 0.2333, 0.1415}, {45.445, 46.555, 43.6243, 138.3757}},
      {"overridden", {0, 0, 1.5, 0.5}, {0, 60, 7, 0}},
      {"lateSection", {0.0206, 0.9885, 0.9706, 0.0598}, {7, 3, 5, 404}},
      {"lateChild", {0, 0, 0.5, 0.5}, {0, 60, 106, 0}},
      {"cell", {0, 0, 0, 0}, {6, -676, -250, 209}},
  };
  for (const auto& [node, fractions, margins] : cases) {
    const LayoutRule& rule = *root->get(node).rule;
    // Compared exactly, so the table holds fractions as the builder rounds them, to four decimals:
    // 400 / 1136 is 0.3521.
    EXPECT_EQ((std::array{rule.xFraction, rule.yFraction, rule.widthFraction, rule.heightFraction}), fractions) << node;
    EXPECT_EQ((std::array{rule.marginLeft, rule.marginRight, rule.marginTop, rule.marginBottom}), margins) << node;
  }
  // The stored box shapes the rule alone; the node keeps the size that it states.
  EXPECT_EQ(root->get("stale").size(), (Size{27, 28}));
}

constexpr auto pictures = sizedRoot(10, 10).holds(
    button("mixed", "a/up.png"_frame).pressed("b/deep/down.png"_frame).disabled(picture::disabledPlaceholder),
    sprite("again", "a/up.png"_frame), image("arrow", picture::blueArrowViaFirstSheet));

// Loads are not merged: "a/up.png" is used twice, so its sheet is loaded twice. The disabled
// picture is a plain file and loads none.
TEST(Builder, LoadsASheetForEachUseOfAFrameAndForNothingElse) {
  const auto sheets = std::make_shared<view::SheetLog>();
  const auto root = create<pictures>(sheets).root;
  EXPECT_THAT(sheets->loads, ElementsAre("vorpa_res/ui/a/0.plist", "vorpa_res/ui/b/0.plist", "vorpa_res/ui/a/0.plist",
                                         "vorpa_res/ui/common_/0.plist"));
  EXPECT_EQ(root->get<Button>("mixed").pressedTexture, (Texture{"vorpa_res/ui/b/deep/down.png", TextureSource::frame}));
  EXPECT_EQ(root->get<Button>("mixed").disabledTexture, (Texture{"Default/Button_Disable.png", TextureSource::file}));
  // The arrow's picture lies in common_2, although the sheet loaded for it is that of common_.
  EXPECT_EQ(root->get<Image>("arrow").texture.path, "vorpa_res/ui/common_2/common2_buleArrow.png");
}

constexpr int squares[] = {3, 12};
constexpr auto square(int number) { return anchorSlot(numbered("node_", number)); }
// `tagsFrom` counts on in creation order, the panel itself first, and passes over a node with a
// tag of its own: node_40 keeps 7 and node_41 gets 103. `tags` deals out its list in the same
// order, going into children before the next sibling. "untagged" comes out with 10, the tag of
// node_2 before it.
constexpr auto family =
    sizedRoot(10, 10).holds(panel("counted").holds(each(squares, square), square(40).tag(7), square(41)).tagsFrom(100),
                            siblings(panel("listed").holds(square(1)), square(2)).tags(30, 20, 10), panel("untagged"));

TEST(Builder, NamesAndTagsAFamilyInCreationOrder) {
  std::vector<std::string> nodes;
  forEachNode(*create<family>().root, [&](const Node& node) {
    // Also passes over the root, which has no tag and no parent to name.
    if (node.tag)
      nodes.push_back(node.parent()->name.string() + '/' + node.name.string() + ' ' + std::to_string(*node.tag));
  });
  EXPECT_THAT(nodes, ElementsAre("Layer/counted 100", "counted/node_3 101", "counted/node_12 102", "counted/node_40 7",
                                 "counted/node_41 103", "Layer/listed 30", "listed/node_1 20", "Layer/node_2 10",
                                 "Layer/untagged 10"));
}

constexpr auto unsized = sizedRoot(10, 10).holds(label("mixed", "售价：50", 20), label("lines", "主要\n奖励", 16),
                                                 label("empty", "", 20), label("fromTable", QvtString2{287}, 20));

TEST(Builder, EstimatesALabelThatStatesNoSize) {
  const auto root = create<unsized>().root;
  EXPECT_EQ(root->get("mixed").size(), (Size{85, 23}));
  // Two lines at 16 are twice 18 high.
  EXPECT_EQ(root->get("lines").size(), (Size{35, 36}));
  // An empty text has no height either, not that of one line.
  EXPECT_EQ(root->get("empty").size(), Size{});
  EXPECT_EQ(root->get("fromTable").size(), estimateLabelSize("#287", 20));
}

// A text of several lines is as wide as its widest: "剩余：" alone and above "消耗" both give 41.
TEST(Builder, EstimatesLabelsAsTheGameFontMeasuresThem) {
  const struct {
    std::string_view text;
    int fontSize;
    Size measured;
  } cases[] = {
      // A full-width colon or closing bracket that ends a line shows only its ink; inside a line it takes its cell.
      {"剩余：", 16, {41, 18}},
      {"消耗：", 22, {55, 25}},
      {"剩余：\n消耗", 16, {41, 36}},
      {"售价：50", 20, {85, 23}},
      {"【道具说明】", 18, {103, 21}},
      {"【初级】土系抗性", 22, {179, 25}},
      // The figure one and a slash are narrower than the other figures.
      {"1天20小时5分", 18, {111, 21}},
      {"1/201", 20, {46, 23}},
      {"00:29:10", 22, {83, 25}},
      {"(3/3)", 16, {35, 18}},
  };
  for (const auto& [text, fontSize, measured] : cases) EXPECT_EQ(estimateLabelSize(text, fontSize), measured) << text;
}

TEST(Builder, EstimatesALabelAsIfAStrayContinuationByteWereNotThere) {
  // Each \x escape must be followed by something other than a hexadecimal digit, or the compiler
  // would read that into the escape. The cases with a colon or bracket check that stray bytes
  // after it do not keep it from counting as the end of its line.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"y\x80z", "yz"},
      {"国\xBF国", "国国"},
      {"\x80\xBFx\x80", "x"},
      {"é\x80\x80国", "é国"},
      {"剩余：\x80", "剩余："},
      {"剩余：\x80\n国", "剩余：\n国"},
      {"剩余：\x80\xBF\x80", "剩余："},
      {"（一）\xBF\x80\n国", "（一）\n国"},
  };
  for (const auto& [stray, clean] : cases)
    EXPECT_EQ(estimateLabelSize(stray, 20), estimateLabelSize(clean, 20)) << clean;
}

// The test keeps a share of the table and changes `entries` after the registry has been given it.
struct EditableStrings final : StringTable {
  std::optional<std::string> entry(int index) const override {
    return entries.contains(index) ? std::optional{entries.at(index)} : std::nullopt;
  }
  std::map<int, std::string> entries;
};

TEST(Registry, ReadsEachStringTableWhenATreeIsBuilt) {
  const auto titles = std::make_shared<EditableStrings>();
  const auto texts = std::make_shared<EditableStrings>();
  // Loading succeeds while both tables are still empty; only `create` needs their entries.
  const LayoutModule module =
      ModuleRegistry{{std::make_shared<view::SheetLog>(), std::make_shared<ExtensionTable>(), titles, texts}}.load(
          "res/vorpa_res/lyo/fabao/CardSelectWin");

  // The first missing entry stops the build. Once the titles are there, the next call gets as far
  // as the other table.
  EXPECT_THAT([&] { module.create({}); }, throwsNaming("QvtString1 has no entry 26"));
  titles->entries = {{26, "确定"}, {54, "再买"}};
  EXPECT_THAT([&] { module.create({}); }, throwsNaming("QvtString2 has no entry 287"));
  texts->entries[287] = "before";
  const auto earlier = module.create({}).root;
  texts->entries[287] = "after";

  EXPECT_EQ(earlier->get<Button>("okBtn").title.text, "确定");
  // A built tree holds its own text, which a later change of the table does not reach.
  EXPECT_EQ(earlier->get<Label>("fabaoName").text, "before");
  EXPECT_EQ(module.create({}).root->get<Label>("fabaoName").text, "after");
}

TEST(Registry, NamesAnUnknownPathOrAMissingPartOfTheClient) {
  const Client client = view::sampleClient(std::make_shared<view::SheetLog>());
  for (const std::string path : {"res/vorpa_res/lyo/common/basicwindow", "common/BasicWindow", "zzz", ""}) {
    // The path is expected in quotes, so that even an empty one can be seen in the message.
    EXPECT_THAT([&] { ModuleRegistry{client}.load(path); }, throwsNaming('"' + path + '"'));
  }
  Client lacking = client;
  lacking.VykExtend.reset();
  // Thrown by the constructor, before a path is asked for.
  EXPECT_THAT([&] { ModuleRegistry{lacking}; }, throwsNaming("VykExtend"));
}

}  // namespace
}  // namespace lyo
