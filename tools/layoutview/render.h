#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "layout_model/geometry.h"
#include "platform/bitmap.h"
#include "platform/resources.h"
#include "tools/layoutview/snapshot.h"

namespace lyo::view {

struct RenderOptions {
  std::optional<Size> size{};  ///< The root is resized to this first.
  std::optional<int> frame{};  ///< Of the animation. Without it the tree is drawn as created.
};

/// Creates a module and draws it: a full-screen layout as a screen would show it, a smaller one with all that hangs
/// over its root.
Snapshot render(std::string_view module, const std::shared_ptr<platform::Resources>& resources,
                const RenderOptions& options = {});

/// Gets the default font now, so that one that is refused is named, by what `Resources::font` throws, before anything
/// is made; unless drawing none of `modules` may call for it, which is then left to be drawn.
void fetchDefaultFontFor(std::span<const std::string> modules, platform::Resources& resources);

}  // namespace lyo::view
