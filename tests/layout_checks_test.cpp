// A whole layout is checked as it compiles: its root, its inner nodes and its tracks. Each mistake stands beside its
// sound twin, so that it fails for the right reason.
#include "layout_model/describe.h"

namespace lyo {
namespace {

consteval bool makesLayout(auto describe, const Timeline& animation) {
  static_cast<void>(Layout{describe(), animation});
  return true;
}
// The default bool argument runs makesLayout during substitution. If building the layout is not a
// constant expression, this overload drops out without an error and the fallback answers false.
// When both remain, the literal 0 passed by the macros picks this one, since int matches it
// exactly and long needs a conversion.
template <const Timeline& animation, class Describe, bool = makesLayout(Describe{}, animation)>
constexpr bool isLayout(Describe /*describe*/, int /*preferred*/) {
  return true;
}
template <const Timeline& animation, class Describe>
constexpr bool isLayout(Describe /*describe*/, long /*fallback*/) {
  return false;
}
constexpr Timeline still;
// Each use makes a lambda type of its own, so each tree is judged afresh. The lambda must capture
// nothing, because makesLayout gets a default-constructed Describe{}; a tree may therefore name
// constants such as box, but no local variables.
#define IS_LAYOUT(tree) isLayout<still>([] { return tree; }, 0)
#define IS_ANIMATED_LAYOUT(tree, animation) isLayout<animation>([] { return tree; }, 0)

constexpr auto box = panel("box").size(10, 10);

// The root.
static_assert(IS_LAYOUT(sizedRoot(10, 10).holds(box)) && IS_LAYOUT(bareRoot().holds(box)));
static_assert(!IS_LAYOUT(anchorSlot("point").holds(box)));
static_assert(!IS_LAYOUT(sizedRoot(10, 10)) && !IS_LAYOUT(bareRoot()));
static_assert(!IS_LAYOUT(bareRoot().holds(image("box", picture::placeholder))));
static_assert(!IS_LAYOUT(bareRoot().holds(box, panel("second"))));
static_assert(!IS_LAYOUT(sizedRoot(10, 10).tag(2).holds(box)) && !IS_LAYOUT(sizedRoot(10, 10).at(0, 1).holds(box)));
static_assert(!IS_LAYOUT(sizedRoot(10, 10).hidden().holds(box)) && !IS_LAYOUT(sizedRoot(10, 10).followX().holds(box)));

// The nodes below it.
static_assert(IS_LAYOUT(sizedRoot(10, 10).holds(anchorSlot("slot"))));
static_assert(!IS_LAYOUT(sizedRoot(10, 10).holds(anchorSlot("slot").holds(box))));
static_assert(!IS_LAYOUT(sizedRoot(10, 10).holds(anchorSlot("slot").slotted())));
static_assert(IS_LAYOUT(sizedRoot(10, 10).holds(box.holds(anchorSlot("slot")))));
static_assert(!IS_LAYOUT(sizedRoot(10, 10).holds(box.holds(bareRoot()))));
static_assert(IS_LAYOUT(sizedRoot(10, 10).holds(scrollArea("area").size(100, 100).innerSize(99, 99))));
// The inner size may fall short of the outer by 1 but not by 1.1: 99 against 100 passes above,
// 98.9 fails here on the width and below on the height.
static_assert(!IS_LAYOUT(sizedRoot(10, 10).holds(scrollArea("area").size(100, 100).innerSize(98.9, 100))));
static_assert(!IS_LAYOUT(sizedRoot(10, 10).holds(scrollArea("area").size(100, 100).innerSize(100, 98.9))));

// The tracks.
constexpr TrackDescription boxTrack[] = {{"box", TrackProperty::scale, {{0, {1, 1}}, {5, {2, 2}}}}};
// "Layer" is the name the root bears without being given one, so this track aims at the root
// itself.
constexpr TrackDescription rootTrack[] = {{"Layer", TrackProperty::scale, {{0, {1, 1}}, {5, {2, 2}}}}};
constexpr Timeline boxGrows{.tracks = boxTrack};
constexpr Timeline rootGrows{.tracks = rootTrack};
static_assert(IS_ANIMATED_LAYOUT(sizedRoot(10, 10).holds(box), boxGrows));
static_assert(!IS_ANIMATED_LAYOUT(sizedRoot(10, 10).holds(panel("other")), boxGrows));
// Two nodes called "box" leave the track without a single target.
static_assert(!IS_ANIMATED_LAYOUT(sizedRoot(10, 10).holds(box, box), boxGrows));
static_assert(!IS_ANIMATED_LAYOUT(sizedRoot(10, 10).holds(box), rootGrows));

}  // namespace
}  // namespace lyo
