#pragma once

#include <cstddef>

#include "layout_model/describe/tree.h"

namespace lyo {

/// `TopCount` trees side by side, `Count` nodes in all, waiting for the parent that `holds` them.
template <std::size_t TopCount, std::size_t Count>
struct [[nodiscard]] Siblings {
  static constexpr std::size_t count = Count;
  static constexpr std::size_t topCount = TopCount;
  NodeDescription nodes[Count];

  /// As on a `Tree`.
  constexpr Siblings tags(std::same_as<int> auto... tags) const { return detail::withTags(*this, tags...); }
  constexpr Siblings tagsFrom(int first) const { return detail::withTagsFrom(*this, first); }
};

/// Lets a run of children that have no node of their own be named, or be returned from a function.
template <class... Parts>
constexpr auto siblings(const Parts&... parts) {
  Siblings<(Parts::topCount + ...), (Parts::count + ...)> run;
  detail::concatenate(run.nodes, parts...);
  return run;
}

/// A family: what `describe` makes of each row of `table`, side by side.
template <class Row, std::size_t Rows, class Describe>
constexpr auto each(const Row (&table)[Rows], Describe describe) {
  using Member = decltype(describe(table[0]));
  Siblings<Rows * Member::topCount, Rows * Member::count> family;
  for (std::size_t i = 0; i < Rows; ++i) detail::concatenate(family.nodes + i * Member::count, describe(table[i]));
  return family;
}

}  // namespace lyo
