#pragma once

#include <string>
#include <vector>

#include "layout_model/layout_result.h"
#include "layout_model/visit.h"

namespace lyo {

/// Every texture that a result names, in the order in which `create` sets them.
inline std::vector<Texture> texturesOf(const LayoutResult& result) {
  std::vector<Texture> textures;
  const auto collect = [&]<class Kind>(const Kind& node) {
    if constexpr (std::derived_from<Kind, Container>) textures.push_back(node.background.texture);
    if constexpr (requires { node.texture; }) textures.push_back(node.texture);
    if constexpr (std::same_as<Kind, Button>)
      textures.insert(textures.end(), {node.pressedTexture, node.disabledTexture});
    if constexpr (std::same_as<Kind, CheckBox>) {
      textures.insert(textures.end(),
                      {node.selectedTexture, node.disabledTexture, node.crossTexture, node.disabledCrossTexture});
    }
  };
  forEachNode(*result.root, [&](const Node& node) { visit(node, collect); });
  for (const Track& track : result.animation.tracks) {
    if (const auto* keys = std::get_if<std::vector<TextureKey>>(&track.keys)) {
      for (const TextureKey& key : *keys) textures.push_back(key.value);
    }
  }
  std::erase_if(textures, [](const Texture& texture) { return !texture; });
  return textures;
}

/// A frame that a layout names, and the sheet that was loaded for it.
struct FrameLoad {
  std::string frame, sheet;
};

/// Pairs the frames among `textures` with the sheets in `loads`. A layout loads one sheet for each frame that it names,
/// in the same order, so the n-th frame goes with the n-th load.
inline std::vector<FrameLoad> framesWithLoads(const std::vector<Texture>& textures,
                                              const std::vector<std::string>& loads) {
  std::vector<FrameLoad> paired;
  for (const Texture& texture : textures) {
    if (texture.source == TextureSource::frame) paired.push_back({texture.path.string(), loads.at(paired.size())});
  }
  return paired;
}

}  // namespace lyo
