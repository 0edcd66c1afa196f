// How the tool frames a layout in a picture.
#pragma once

#include "layout_model/node.h"
#include "platform/affine.h"
#include "platform/bitmap.h"
#include "platform/resources.h"

namespace lyo::view {

/// Whether a node is at least as large as the 1136 × 640 canvas that full-screen layouts are designed on.
bool coversScreen(const Node& node);

/// The box around a tree's root, the panel of a bare root, and everything that the tree draws. Touch
/// catchers and dimmers, which may be far larger than the popup that they guard, do not count.
platform::Box extentOf(Node& root, platform::Resources& resources);

/// What lies in `view`, grown to whole pixels, on a plain mid-tone ground.
platform::Bitmap snapshot(Node& root, platform::Resources& resources, const platform::Box& view);

}  // namespace lyo::view
