// Mistakes in a layout must fail to compile. Each stands beside its sound twin, so that it fails for the right reason.
#include "layout_model/describe.h"

namespace lyo {
namespace {

// Since `Described` is a template parameter, a missing member makes the concept false instead of
// stopping the build.
template <class Described>
concept TakesPercent = requires(Described described) {
  described.percent(50);
};
template <class Described>
concept TakesChildren = requires(Described described) {
  described.holds(panel("child"));
};
template <class Described>
concept TakesTouch = requires(Described described) {
  described.touch();
};

static_assert(TakesPercent<Tree<NodeKind::ProgressBar>> && !TakesPercent<Tree<NodeKind::Label>>);
static_assert(TakesChildren<Tree<NodeKind::ScrollArea>> && !TakesChildren<Tree<NodeKind::List>>);
static_assert(TakesTouch<Tree<NodeKind::Image>> && !TakesTouch<Tree<NodeKind::Sprite>>);

// The default argument calls the lambda during substitution. If that call is no constant
// expression, this overload drops out and the `long` one is taken; otherwise the literal 0 matches
// `int` exactly and this one wins.
template <class Describe, bool = (static_cast<void>(Describe{}()), true)>
constexpr bool isConstant(Describe /*describe*/, int /*preferred*/) {
  return true;
}
template <class Describe>
constexpr bool isConstant(Describe /*describe*/, long /*fallback*/) {
  return false;
}
// Tells only whether the value can be computed at compile time. The lambda is no template, so a
// type error in `description` would break the build; the concepts above cover those.
#define COMPILES(description) isConstant([] { return description; }, 0)

static_assert(COMPILES(panel("Panel_1")) && !COMPILES(panel("1_Panel")) && !COMPILES(panel("Panel 1")));
// 26 characters pass and 27 do not.
static_assert(COMPILES(panel("abcdefghijklmnopqrstuvwxyz")) && !COMPILES(panel("abcdefghijklmnopqrstuvwxyz0")));
static_assert(COMPILES(progressBar("bar", picture::coin).percent(100)));
static_assert(!COMPILES(progressBar("bar", picture::coin).percent(120)));
static_assert(COMPILES(panel("box").opacity(255)) && !COMPILES(panel("box").opacity(256)));
static_assert(COMPILES(horizontalList("row").gravity(Gravity::bottom)));
static_assert(!COMPILES(verticalList("column").gravity(Gravity::bottom)));
static_assert(COMPILES(TrackDescription("node", TrackProperty::scale, {{0, {1, 1}}, {5, {2, 2}}})));
// The keys' first numbers may not run backwards: 0 then 5 compiles, 5 then 0 does not.
static_assert(!COMPILES(TrackDescription("node", TrackProperty::scale, {{5, {1, 1}}, {0, {2, 2}}})));

}  // namespace
}  // namespace lyo
