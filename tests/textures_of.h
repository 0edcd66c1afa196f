#pragma once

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

}  // namespace lyo
