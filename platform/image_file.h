#pragma once

#include <string_view>

#include "platform/bitmap.h"

namespace lyo::platform {

/// Decodes a PNG or a JPEG file, told apart by its content. Throws `ResourceError`.
Bitmap decodeImage(std::string_view bytes);

}  // namespace lyo::platform
