#pragma once

#include <initializer_list>
#include <span>
#include <string_view>

#include "layout_model/describe/name.h"
#include "layout_model/describe/picture.h"
#include "layout_model/geometry.h"
#include "layout_model/tween_type.h"

namespace lyo {

/// `{frame, {x, y}}` or `{frame, {x, y}, tweenType}`; on a texture track `{frame, picture}`.
struct KeyDescription {
  constexpr KeyDescription() = default;
  constexpr KeyDescription(int atFrame, Vec2 pair, TweenType toNext = TweenType::linear)
      : frame(atFrame), tweenType(toNext), value(pair) {}
  constexpr KeyDescription(int atFrame, Picture shown) : frame(atFrame), picture(shown) {}

  int frame = 0;
  TweenType tweenType = TweenType::linear;
  Vec2 value;
  Picture picture;
};

enum class TrackProperty { position, scale, rotationSkew, texture };

/// `{"Image_2", TrackProperty::scale, {keys...}}`. The name must be that of exactly one node.
class TrackDescription {
public:
  constexpr TrackDescription(Name node, TrackProperty property, std::initializer_list<KeyDescription> keys)
      : node_(node), property_(property) {
    require(keys.size() <= std::size(keys_), "a track has at most eight keys");
    for (const KeyDescription& key : keys) {
      require(keyCount_ == 0 || key.frame > keys_[keyCount_ - 1].frame, "keys stand in ascending frame order");
      require(static_cast<bool>(key.picture) == (property == TrackProperty::texture), "a key suits its track");
      keys_[keyCount_++] = key;
    }
  }

  constexpr std::string_view node() const { return node_.view(); }
  constexpr TrackProperty property() const { return property_; }
  constexpr std::span<const KeyDescription> keys() const { return {keys_, keyCount_}; }

private:
  Name node_;
  TrackProperty property_;
  KeyDescription keys_[8];
  std::size_t keyCount_ = 0;
};

struct ClipDescription {
  std::string_view name;
  int start = 0;
  int end = 0;
};

/// A layout's animation. The tracks and the clips are named constant arrays.
struct Timeline {
  int duration = 0;
  double timeSpeed = 1;
  std::span<const TrackDescription> tracks{};
  std::span<const ClipDescription> clips{};
};

}  // namespace lyo
