// The costume reward's flight: two images pop up near the middle, hold, then shrink away to the top right, the second
// ten frames after the first. The logic gives them their pictures and plays the animation.
#include "layout_model/describe.h"

namespace lyo::clothes::Layer11 {

constexpr Vec2 start{645.3059, 383.1084};
constexpr Vec2 onShow{563.8426, 464.5645};
constexpr Vec2 target{969.8552, 589.2941};

// Until the animation is played, both images stand as they do at frame 55.
constexpr auto tree = sizedRoot(1136, 640).holds(
  image("Image_1", "vorpa_res/lyo/clothes/aa.jpg"_file).tag(121).size(1136, 640).anchor(0, 0),
  image("Image_2", picture::placeholder).tag(122).size(82, 82).at(target).scale(0.05),
  image("Image_2_0", picture::placeholder).tag(124).size(82, 82).at(957.4867, 585.4944).scale(0.0789));

constexpr TrackDescription popHoldFly(Name node, int delay, TrackProperty property, Vec2 from, Vec2 held, Vec2 to) {
  return {node, property,
          {{delay, from}, {delay + 5, held}, {delay + 20, held, TweenType::quinticInOut}, {delay + 55, to}}};
}

constexpr TrackDescription tracks[] = {
  popHoldFly("Image_2", 0, TrackProperty::position, start, onShow, target),
  popHoldFly("Image_2", 0, TrackProperty::scale, {0.1, 0.1}, {1, 1}, {0.05, 0.05}),
  popHoldFly("Image_2", 0, TrackProperty::rotationSkew, {0, 0}, {0, 0}, {0, 0}),
  popHoldFly("Image_2_0", 10, TrackProperty::position, start, onShow, target),
  popHoldFly("Image_2_0", 10, TrackProperty::scale, {0.1, 0.1}, {1, 1}, {0.05, 0.05}),
  popHoldFly("Image_2_0", 10, TrackProperty::rotationSkew, {0, 0}, {0, 0}, {0, 0})};

extern constexpr Layout Result{tree, {.duration = 65, .timeSpeed = 0.8333, .tracks = tracks}};

}  // namespace lyo::clothes::Layer11
