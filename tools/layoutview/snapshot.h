// How the tool frames a layout in a picture.
#pragma once

#include <optional>
#include <string>

#include "layout_model/node.h"
#include "platform/affine.h"
#include "platform/bitmap.h"
#include "platform/resources.h"

namespace lyo::view {

/// The most pixels that a picture has on either side.
constexpr int largestPictureSide = 4096;

/// Whether a node is at least as large as the 1136 × 640 canvas that full-screen layouts are designed on.
bool coversScreen(const Node& node);

/// The box around a tree's root, the panel of a bare root, and everything that the tree draws. Touch
/// catchers and dimmers, which may be far larger than the popup that they guard, do not count.
platform::Box extentOf(Node& root, platform::Resources& resources);

/// A picture, and why it shows less than was asked for if it does. What the resources lacked is in their own list.
struct Snapshot {
  platform::Bitmap picture;
  std::optional<std::string> problem;
};

/// What lies in `view`, grown to whole pixels, on a plain mid-tone ground. A view that needs more than
/// `largestPictureSide` pixels across or up is cut to that many about the root's middle.
Snapshot snapshot(Node& root, platform::Resources& resources, const platform::Box& view);

}  // namespace lyo::view
