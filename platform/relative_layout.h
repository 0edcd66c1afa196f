#pragma once

#include "layout_model/containers.h"

namespace lyo::platform {

/// Gives a node a new size and lets all below it follow their rules. A bare root has no size and is left as it is.
///
/// On each axis a child's length follows its fraction if that flag is on, or else stretches between its margins if
/// that flag is on. Its position follows its fraction if that flag is on, or else keeps the margins that its edge
/// selects. With none of these it stays as it is, and so does every child along an axis that did not change.
void resize(Node& node, Size size);

/// The same for the inner area of a scroll area, against which its children are laid out.
void resizeInnerArea(ScrollArea& area, Size innerSize);

}  // namespace lyo::platform
