/*
 * Exercises the node tree at run time: look-up, moving, detaching, cloning and the lifetime of
 * nodes. The tests that need a tree each create a fresh one from the constant rows, so changes
 * made in one do not reach another. Parents and slots share ownership of nodes, while a child's
 * link to its parent owns nothing and reads as null once the parent is gone.
 */
#include "tests/support.h"

namespace lyo {
namespace {

// The name "value" occurs three times on purpose: inside "first", directly below the root, and
// last. The texts tell which one a look-up found, and "Value" differs from them only in case.
constexpr auto rows =
    sizedRoot(100, 100).slotted().holds(panel("first").holds(label("value", "deep", 20)), label("value", "shallow", 20),
                                        image("Value", picture::coin), label("value", "last", 20));

// A node copies only whole, as its own kind: copied as one of its bases it would still say that it was the kind.
static_assert(std::is_copy_constructible_v<Label> && std::is_copy_constructible_v<Panel> &&
              std::is_copy_constructible_v<Sprite>);
// These conversions would slice: the copy would lose the derived part and keep the kind.
static_assert(!std::is_constructible_v<Node, const Node&> && !std::is_constructible_v<Node, const Label&> &&
              !std::is_constructible_v<Node, Sprite&&>);
static_assert(!std::is_constructible_v<Widget, const Label&> && !std::is_constructible_v<Container, const Panel&> &&
              !std::is_constructible_v<Widget, Panel&&>);

TEST(Node, MadeDirectlyHasTheModelsDefaultsAndNotTheVocabularys) {
  const Panel plainPanel;
  EXPECT_EQ(plainPanel.background.opacity, 255);
  EXPECT_FALSE(plainPanel.tag || plainPanel.rule || plainPanel.cascadeColour || plainPanel.touch);
  EXPECT_FALSE(List{}.background.clipping);
  EXPECT_TRUE(Label{}.font.empty());
  EXPECT_EQ(Button{}.title.colour, colour::white);
}

TEST(Node, LookUpTakesTheFirstMatchAndHeedsCase) {
  const auto root = create<rows>().root;
  // The search goes down into "first" before it reaches the root's next child, so the nested label
  // wins. getChild looks at direct children only and finds "shallow".
  EXPECT_EQ(root->get<Label>("value").text, "deep");
  EXPECT_EQ(root->getChild<Label>("value").text, "shallow");
  EXPECT_EQ(root->get("Value").kind(), NodeKind::Image);
  EXPECT_EQ(root->find("VALUE"), nullptr);
}

TEST(Node, FailedLookUpNamesWhatWasAskedFor) {
  const LayoutResult result = create<rows>();
  EXPECT_THAT([&] { result.root->get("absent"); }, throwsNaming("\"absent\""));
  // The root has a child "Value", but "first" holds only "value", so a search that left the node
  // or ignored case would not throw.
  EXPECT_THAT([&] { result.root->get("first").getChild("Value"); }, throwsNaming("\"Value\""));
  EXPECT_THAT([&] { result.root->get<Button>("first"); }, throwsNaming("\"first\" is of kind Panel, not Button"));
  EXPECT_THAT([&] { result.slots.get("absent"); }, throwsNaming("\"absent\""));
  EXPECT_THAT([&] { result.slots.get<Image>("value"); }, throwsNaming("not Image"));
}

TEST(Node, AppendMovesANodeAndRefusesLoops) {
  const auto root = create<rows>().root;
  Node& first = root->get("first");
  // The node is still a child of the root when it is passed. Append takes it out of there first,
  // so the root drops from four children to three.
  Node& moved = first.append(root->children().back());
  EXPECT_EQ(moved.parent(), &first);
  EXPECT_EQ(first.children().back().get(), &moved);
  EXPECT_EQ(root->children().size(), 3u);

  // The moved node now lies below the root, by way of "first", so taking the root as a child would
  // close a loop.
  EXPECT_THAT([&] { moved.append(root); }, throwsNaming("\"Layer\""));
  EXPECT_THROW(root->append(root), LayoutError);
  EXPECT_THROW(root->append(std::shared_ptr<Node>{}), LayoutError);
  EXPECT_EQ(root->detach(), nullptr);
}

TEST(Node, ChildrenKeepTheirOrderPastTheRoomBuiltForThemAndDetachFromTheMiddle) {
  auto root = create<rows>().root;
  Node& first = root->get("first");  // Built with room for its one label.
  const std::vector<std::string> added{"second", "third", "fourth", "fifth", "sixth"};
  for (const std::string& name : added) {
    auto node = std::make_shared<Sprite>();
    node->name = name;
    first.append(std::move(node));
  }

  // The returned pointer is what keeps the node alive from here on, since its parent has let go of
  // it.
  const std::shared_ptr<Node> third = first.getChild("third").detach();
  ASSERT_NE(third, nullptr);
  std::vector<std::string> names;
  for (const auto& child : first.children()) {
    names.push_back(child->name.string());
    EXPECT_EQ(child->parent(), &first);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"value", "second", "fourth", "fifth", "sixth"}));

  // This destroys "first" as well, so the reference to it must not be used below.
  root.reset();
  EXPECT_EQ(third->parent(), nullptr);
  EXPECT_EQ(third->name, "third");
  EXPECT_EQ(third->kind(), NodeKind::Sprite);
}

TEST(Node, HeldByParentSharesTheParentsOwnership) {
  auto root = create<rows>().root;
  // The pointer shares ownership with the one in the parent's list, which is why the node survives
  // the reset below. Without a parent there is no such pointer and the result is null.
  const std::shared_ptr<Node> first = root->get("first").heldByParent();
  EXPECT_EQ(first, root->children().front());
  EXPECT_EQ(root->heldByParent(), nullptr);

  root.reset();
  EXPECT_EQ(first->name, "first");
  EXPECT_EQ(first->heldByParent(), nullptr);
}

TEST(Node, CloneIsDeepDetachedAndIndependent) {
  auto root = create<rows>().root;
  // The text comes from a temporary string, so the node and its clone must each own their
  // characters.
  root->get<Label>("value").text = std::string{"a text that the logic wrote"};
  const auto copy = root->get("first").clone();
  root->get<Label>("value").text = "changed";
  // Compared before the reset, while the original still exists.
  EXPECT_EQ(copy->rule, root->get("first").rule);
  root.reset();

  EXPECT_EQ(copy->parent(), nullptr);
  // The description of "first" sets no opacity, so 102 is the vocabulary's default carried through
  // the clone; a Panel made directly has 255.
  EXPECT_EQ(copy->as<Panel>().background.opacity, 102);
  EXPECT_EQ(copy->get<Label>("value").text, "a text that the logic wrote");
  EXPECT_EQ(copy->get("value").parent(), copy.get());
}

TEST(Node, OutlivesItsTreeWhileASlotNamesIt) {
  LayoutResult result = create<rows>();
  const auto deep = result.root->get("first").children().front();
  result.root->removeChildren();
  // Among nodes of the same name the slot holds the last, whereas get on the tree finds the first.
  // The slot alone keeps this label alive after its removal.
  EXPECT_EQ(result.slots.get<Label>("value").text, "last");
  EXPECT_EQ(result.slots.get("value").parent(), nullptr);

  result = {};
  EXPECT_EQ(deep->parent(), nullptr);
  EXPECT_EQ(deep->detach(), nullptr);
}

TEST(Text, CopiesWhatIsAssignedEvenFromItself) {
  std::string source = "a text too long for a small-string buffer";
  Text text = source;
  // Overwrites the source in place, so a Text that merely pointed at it would now read as '#'
  // characters.
  source.assign(source.size(), '#');
  // The view points into the very text being assigned, so its characters must be copied before the
  // old buffer is changed or freed. Offset 2 skips "a " and the next four characters are "text".
  text = text.view().substr(2, 4);
  EXPECT_EQ(text, "text");
}

}  // namespace
}  // namespace lyo
