// Runs on its own, since it replaces the global allocation functions: while `failing` is on, every allocation throws.
#include <cstdlib>
#include <new>

#include "tests/support.h"

namespace {

bool failing = false;

void* allocate(std::size_t size) {
  if (failing) throw std::bad_alloc{};
  if (void* block = std::malloc(size ? size : 1)) return block;
  throw std::bad_alloc{};
}

}  // namespace

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t /*size*/) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t /*size*/) noexcept { std::free(block); }

namespace lyo {
namespace {

/// Runs `action` with every allocation failing, and says whether it threw for want of memory.
template <class Action>
bool runsOutOfMemory(Action action) {
  failing = true;
  try {
    action();
  } catch (const std::bad_alloc&) {
    failing = false;
    return true;
  }
  failing = false;
  return false;
}

std::vector<std::string> namesOfChildren(const Node& node) {
  std::vector<std::string> names;
  for (const auto& child : node.children()) names.push_back(child->name.string());
  return names;
}

// A built node has room for just the children that it was built with.
constexpr auto twoPanels = sizedRoot(100, 100).holds(
    panel("from").holds(anchorSlot("a1"), anchorSlot("b1"), anchorSlot("c1")),
    panel("to").holds(anchorSlot("w1"), anchorSlot("x1"), anchorSlot("y1"), anchorSlot("z1")));

TEST(FailingAllocation, AppendLeavesTheChildWhereItWasAndTheNewParentAsItWas) {
  auto root = create<twoPanels>().root;
  Node& from = root->get("from");
  Node& to = root->get("to");
  Node* const b = from.children()[1].get();

  // The old parent's was the only share: a child lost on the way would be gone.
  EXPECT_TRUE(runsOutOfMemory([&] { to.append(from.children()[1]); }));
  EXPECT_EQ(namesOfChildren(from), (std::vector<std::string>{"a1", "b1", "c1"}));
  EXPECT_EQ(from.children()[1].get(), b);
  EXPECT_EQ(b->parent(), &from);
  EXPECT_EQ(namesOfChildren(to), (std::vector<std::string>{"w1", "x1", "y1", "z1"}));

  EXPECT_TRUE(runsOutOfMemory([&] { to.append(to.children().front()); })) << "moving to the end of a full list";
  EXPECT_EQ(namesOfChildren(to), (std::vector<std::string>{"w1", "x1", "y1", "z1"}));

  auto loose = std::make_shared<Sprite>();
  EXPECT_TRUE(runsOutOfMemory([&] { to.append(std::move(loose)); }));
  ASSERT_NE(loose, nullptr) << "the caller keeps a child that it handed over";
  EXPECT_EQ(loose->parent(), nullptr);

  to.append(from.children()[1]);
  EXPECT_EQ(namesOfChildren(from), (std::vector<std::string>{"a1", "c1"}));
  EXPECT_EQ(namesOfChildren(to), (std::vector<std::string>{"w1", "x1", "y1", "z1", "b1"}));
  EXPECT_EQ(b->parent(), &to);
}

}  // namespace
}  // namespace lyo
