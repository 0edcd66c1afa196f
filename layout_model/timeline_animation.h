#pragma once

#include <memory>
#include <variant>
#include <vector>

#include "layout_model/node.h"
#include "layout_model/texture.h"
#include "layout_model/tween_type.h"

namespace lyo {

/// A key of a property with two values. Its tween shapes the way to the next key.
struct TweenedKey {
  int frame = 0;
  bool tween = true;
  TweenType tweenType = TweenType::linear;
  Vec2 value;
};

struct PositionKey : TweenedKey {};
struct ScaleKey : TweenedKey {};
struct RotationSkewKey : TweenedKey {};

/// Shows its texture until the next key.
struct TextureKey {
  int frame = 0;
  bool tween = false;
  Texture value;
};

/// The keys of one property of one node, in ascending frame order.
struct Track {
  std::shared_ptr<Node> node;
  std::variant<std::vector<PositionKey>, std::vector<ScaleKey>, std::vector<RotationSkewKey>, std::vector<TextureKey>>
      keys;
};

/// A named range of frames. It may reach past the animation's duration.
struct AnimationClip {
  Text name;
  int start = 0;
  int end = 0;
};

/// Only data: nothing moves until the logic hands it to a player.
struct TimelineAnimation {
  int duration = 0;  ///< In frames.
  double timeSpeed = 1;
  std::vector<Track> tracks;
  std::vector<AnimationClip> clips;
};

}  // namespace lyo
