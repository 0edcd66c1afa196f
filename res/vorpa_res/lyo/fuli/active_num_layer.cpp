// A large card for one online-time reward, with a bar and a claim button of its own. The logic writes the minutes in
// "Text_time", which lies in the caption's gap, sets the bar, fills "Panel_icons", and hides the stamp until claimed.
#include "layout_model/describe.h"

namespace lyo::fuli::active_num_layer {

constexpr auto bar = image("Image_slide_bg", "fuli/progress_bg.png"_frame).tag(213)
  .size(240, 22).at(105.8587, 16.4029).nineSlice(10, 7, 12, 8).holds(
  progressBar("Slider_1", "fuli/progress_bar.png"_frame).tag(214).size(240, 22).at(0, -1).anchor(0, 0),
  label("Text_active_0", "已在线:", 17).tag(218).size(57, 20).at(88.488, 8.8484).followXY(),  // "online for"
  label("Text_left_time", "", 17).tag(219).at(142.296, 8.426).followXY());

constexpr auto claimPanel = panel("Panel_1").tag(212).size(200, 70).at(28.832, 68.6689).touch().holds(
  button("Button_get", picture::pinkButton).tag(1293)
    .size(137, 57).at(107.8209, -27.9119).nineSlice(15, 11, 107, 35).title("领   取", 24),
  bar);

constexpr auto tree = sizedRoot(276, 337).holds(
  panel("Panel_item").tag(1284).size(276, 337).touch()
    .background("fuli/sign_item_bg.png"_frame).nineSlice(34, 35, 36, 37).holds(
    label("Text_80", "在线         分钟", 20, colour::chestnutText).tag(1285)
      .size(128, 23).at(137.2097, 307.9029).holds(
      image("Image_57", "fuli/split.png"_frame).tag(1287).size(214, 8).at(66.1978, -3.6137)),
    image("Image_got", "fuli/got.png"_frame).tag(1294).size(92, 62).at(146.5682, 43.1162),
    label("Text_time", "10", 32, {246, 219, 0}).tag(1286)
      .size(33, 41).at(139.3346, 310.4299).outline(colour::chestnutText, 2),
    claimPanel,
    panel("Panel_icons").tag(1288).size(200, 200).at(36.8484, 98.7641).touch()));

extern constexpr Layout Result{tree};

}  // namespace lyo::fuli::active_num_layer
