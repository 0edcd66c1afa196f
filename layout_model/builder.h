#pragma once

#include "layout_model/client.h"
#include "layout_model/layout_result.h"

namespace lyo {

struct Layout;

/// Turns a description into a new tree and its animation. This is the body of every module's `create`.
LayoutResult build(const Layout& layout, const Client& client);

}  // namespace lyo
