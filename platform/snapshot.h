#pragma once

#include "layout_model/node.h"
#include "platform/affine.h"
#include "platform/bitmap.h"
#include "platform/resources.h"

namespace lyo::platform {

/// The box around a tree's root, the panel of a bare root, and every picture and text that the tree shows. Touch
/// catchers and dimmers, which may be far larger than the popup that they guard, do not count.
Box extentOf(Node& root, Resources& resources);

/// What lies in `view`, grown to whole pixels, on a plain mid-tone ground.
Bitmap snapshot(Node& root, Resources& resources, const Box& view);

}  // namespace lyo::platform
