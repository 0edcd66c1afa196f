#pragma once

#include <string_view>

#include "layout_model/timeline_animation.h"

namespace lyo::platform {

/// Drives the nodes of an animation's tracks. It has no clock: the caller tells it how much time has passed.
class Player {
public:
  static constexpr double framesPerSecond = 60;

  explicit Player(TimelineAnimation animation) : animation_(std::move(animation)) {}

  /// Starts the whole animation, to run once.
  void play();
  /// Starts a clip, to run once up to and including its end frame. Throws `LayoutError` if there is no such clip.
  void play(std::string_view clipName);
  void advance(double seconds);
  /// Sets every tracked property to its value at `frame`. Outside a track's keys the nearest key holds.
  void show(double frame);

  bool playing() const { return playing_; }
  double frame() const { return frame_; }

private:
  void start(int firstFrame, int lastFrame);

  TimelineAnimation animation_;
  double frame_ = 0;
  double lastFrame_ = 0;
  bool playing_ = false;
};

}  // namespace lyo::platform
