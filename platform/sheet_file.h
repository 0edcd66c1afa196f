#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "layout_model/geometry.h"
#include "platform/bitmap.h"

namespace lyo::platform {

/// Where one picture lies in a sheet's texture. The packer may have trimmed its clear border and turned it.
struct SheetFrame {
  std::string name;
  PixelRect rect;        ///< Its size is that of the upright, trimmed picture.
  bool rotated = false;  ///< It lies in the texture a quarter turn clockwise.
  Vec2 offset;           ///< Of the trimmed picture's centre from the whole picture's, with y upwards.
  int sourceWidth = 0;   ///< Of the whole picture.
  int sourceHeight = 0;
};

struct SheetFile {
  std::string textureFileName;  ///< In the sheet's own folder.
  std::vector<SheetFrame> frames;
};

/// Reads an XML property list. Throws `ResourceError`.
SheetFile parseSheet(std::string_view xml);

/// The frame's whole, upright picture. Throws `ResourceError` if the frame does not lie inside `texture`.
Bitmap cutFrame(const Bitmap& texture, const SheetFrame& frame);

}  // namespace lyo::platform
