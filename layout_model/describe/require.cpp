#include "layout_model/describe/require.h"

#include "layout_model/layout_error.h"

namespace lyo {

void layoutBreaksRule(const char* rule) { throw LayoutError{rule}; }

}  // namespace lyo
