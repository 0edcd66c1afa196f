#pragma once

#include <stdexcept>

namespace lyo {

/// Something was asked for that isn't there: a module, a node, a slot, a string-table entry. The message names it.
class LayoutError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

}  // namespace lyo
