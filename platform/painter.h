#pragma once

#include "layout_model/node.h"
#include "platform/bitmap.h"
#include "platform/resources.h"

namespace lyo::platform {

/// Draws a tree over what `target` holds. `viewOrigin` is the point, in the coordinates of the root's parent, that
/// lands on the target's lower-left corner. A picture that `resources` lacks is drawn as a stand-in. Throws
/// `std::bad_alloc` if memory runs out, `std::runtime_error` if Cairo fails otherwise or a glyph of the text is broken,
/// or what `Resources::font` throws for text that needs the machine's font, and then `target` holds only some of the
/// tree.
void paint(Node& root, Resources& resources, Bitmap& target, Vec2 viewOrigin = {});

}  // namespace lyo::platform
