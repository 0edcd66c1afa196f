#pragma once

#include <string_view>

#include "layout_model/text_widgets.h"

namespace lyo::platform {

/// Adds what the player typed to the end of an input's text. Where the input has a limit, the characters beyond it are
/// refused; a Chinese character counts as one.
void typeInto(TextInput& input, std::string_view typed);

}  // namespace lyo::platform
