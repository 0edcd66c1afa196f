#pragma once

#include <cstdint>

#include "layout_model/text.h"

namespace lyo {

enum class TextureSource : std::uint8_t { file = 0, frame = 1 };

/// The picture that a node shows: an image file under the resource root, or the full name of a frame of a loaded
/// sprite sheet. An empty path is no picture.
struct Texture {
  Text path;
  TextureSource source = TextureSource::file;

  explicit operator bool() const { return !path.empty(); }
  bool operator==(const Texture&) const = default;
};

}  // namespace lyo
