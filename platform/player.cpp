/*
 * Plays keyframed tracks by writing values straight into their nodes. `play` sets the last frame
 * and shows the first; each `advance` then turns seconds into frames and calls `show`, which
 * drives the tracks.
 */
#include "platform/player.h"

#include <algorithm>
#include <cmath>

#include "layout_model/layout_error.h"
#include "layout_model/visit.h"

namespace lyo::platform {
namespace {

// Maps 0..1 to 0..1. The quintic halves meet at 0.5: 0.25 gives 0.015625 and 0.75 gives 0.984375.
double ease(TweenType type, double elapsed) {
  if (type != TweenType::quinticInOut) return elapsed;
  return elapsed < 0.5 ? 16 * std::pow(elapsed, 5) : 1 - std::pow(2 - 2 * elapsed, 5) / 2;
}

/// The last key at or before `frame`, or else the first.
template <class Key>
auto keyAt(const std::vector<Key>& keys, double frame) {
  // Needs keys in ascending order of frame, and at least one, as callers dereference the result.
  // With keys at 0, 10 and 20, frame 15 finds the key at 10.
  const auto next = std::ranges::find_if(keys, [frame](const Key& key) { return key.frame > frame; });
  return next == keys.begin() ? next : next - 1;
}

template <class Key>
Vec2 valueAt(const std::vector<Key>& keys, double frame) {
  const auto key = keyAt(keys, frame);
  const auto next = key + 1;
  // Past this line `frame` lies strictly between two keys, so the division below cannot be by
  // zero.
  if (!key->tween || frame <= key->frame || next == keys.end()) return key->value;
  const double progress = ease(key->tweenType, (frame - key->frame) / (next->frame - key->frame));
  return {std::lerp(key->value.x, next->value.x, progress), std::lerp(key->value.y, next->value.y, progress)};
}

void drive(Node& node, const std::vector<PositionKey>& keys, double frame) { node.position = valueAt(keys, frame); }

void drive(Node& node, const std::vector<ScaleKey>& keys, double frame) { node.scale = valueAt(keys, frame); }

void drive(Node& node, const std::vector<RotationSkewKey>& keys, double frame) {
  node.rotationSkew = valueAt(keys, frame);
}

// Textures switch at their key and do not blend. A node that is not an image must be a sprite.
void drive(Node& node, const std::vector<TextureKey>& keys, double frame) {
  Texture& texture = node.kind() == NodeKind::Image ? node.as<Image>().texture : node.as<Sprite>().texture;
  texture = keyAt(keys, frame)->value;
}

}  // namespace

void Player::play() { start(0, animation_.duration); }

void Player::play(std::string_view clipName) {
  const auto clip = std::ranges::find_if(animation_.clips, [&](const auto& each) { return each.name == clipName; });
  if (clip == animation_.clips.end()) throw LayoutError{"no animation clip named \"" + std::string{clipName} + '"'};
  start(clip->start, clip->end);
}

void Player::advance(double seconds) {
  if (!playing_) return;
  // At a time speed of 1, half a second is 30 frames. The bound makes playback end exactly on the
  // last frame.
  show(std::min(frame_ + seconds * framesPerSecond * animation_.timeSpeed, lastFrame_));
  playing_ = frame_ < lastFrame_;
}

void Player::show(double frame) {
  frame_ = frame;
  for (const Track& track : animation_.tracks) {
    const auto driveNode = [&](const auto& keys) {
      if (track.node && !keys.empty()) drive(*track.node, keys, frame);
    };
    std::visit(driveNode, track.keys);
  }
}

void Player::start(int firstFrame, int lastFrame) {
  lastFrame_ = lastFrame;
  // A clip of no length shows its one frame and is not playing.
  playing_ = firstFrame < lastFrame;
  show(firstFrame);
}

}  // namespace lyo::platform
