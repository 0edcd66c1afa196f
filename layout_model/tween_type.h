#pragma once

namespace lyo {

/// The easing curve from one key frame to the next.
enum class TweenType { linear = 0, quinticInOut = 15 };

}  // namespace lyo
