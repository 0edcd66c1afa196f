/*
 * Paints a node tree depth first, so children lie over their parent and later siblings over
 * earlier ones. `paint` places the root and hands it to `paintSubtree`, which works out the node's
 * tint, sets the canvas to the node's coordinates, lets `NodePainter` draw by the node's type and
 * then recurses. Nothing is laid out here: `placeChildren` gives each child a map that already
 * includes its parent's. Canvas state is saved per node, so a clip lasts for one subtree.
 */
#include "platform/painter.h"

#include "platform/canvas.h"
#include "platform/placement.h"

namespace lyo::platform {
namespace {

/// The picture of a state, where the widget is in that state and has one; otherwise `usual`.
const Texture& textureFor(bool inState, const Texture& ofState, const Texture& usual) {
  return inState && ofState ? ofState : usual;
}

/// Draws what one node shows of its own, in the node's coordinates.
class NodePainter {
public:
  NodePainter(Canvas& canvas, Resources& resources, Size size, Tint tint)
      : canvas_(canvas), resources_(resources), size_(size), box_(Box::of(size)), tint_(tint) {}

  void operator()(const Node& /*plain*/) const {}

  void operator()(const Container& container) const {
    const ContainerBackground& background = container.background;
    if (background.colourMode == ColourMode::solid) {
      canvas_.fill(box_, tint_ * Tint{background.colour, background.opacity / 255.0});
    }
    const Bitmap* picture = resources_.picture(background.texture);
    if (!picture || background.nineSlice.enabled) return drawTexture(background.texture, background.nineSlice);
    // Centred: in a box 200 wide, a picture 120 wide runs from 40 to 160. One 260 wide starts at
    // -30 and overhangs both sides.
    const double left = (size_.width - picture->width()) / 2;
    const double bottom = (size_.height - picture->height()) / 2;
    canvas_.drawPicture(*picture, {left, bottom, left + picture->width(), bottom + picture->height()}, {}, tint_);
  }

  void operator()(const Image& image) const {
    const auto restorer = canvas_.save();
    canvas_.mirror(size_, image.flipX, image.flipY);
    drawTexture(image.texture, image.nineSlice);
  }

  void operator()(const Button& button) const {
    {
      // The inner block ends the mirroring before the title is drawn, or a flipped button would
      // show its text backwards.
      const auto restorer = canvas_.save();
      canvas_.mirror(size_, button.flipX, false);
      drawTexture(button.enabled ? textureFor(button.pressed, button.pressedTexture, button.texture)
                                 : textureFor(true, button.disabledTexture, button.texture),
                  button.nineSlice);
    }
    const ButtonTitle& title = button.title;
    if (title.text.empty()) return;
    canvas_.drawText({title.text, resources_.font(title.font), title.fontSize}, size_,
                     {tint_, title.colour, AlignX::centre, AlignY::centre});
  }

  void operator()(const CheckBox& box) const {
    // The disabled picture wins over the selected one, which wins over the usual one. Each falls
    // back to the next if it is not set.
    drawTexture(
        textureFor(!box.enabled, box.disabledTexture, textureFor(box.selected, box.selectedTexture, box.texture)));
    if (box.selected) drawTexture(textureFor(!box.enabled, box.disabledCrossTexture, box.crossTexture));
  }

  void operator()(const ProgressBar& bar) const {
    const auto restorer = canvas_.save();
    // The picture is still drawn over the whole box, so progress uncovers it instead of squeezing
    // it: 25 percent of a box 200 wide shows the left 50.
    canvas_.clip({0, 0, size_.width * bar.percent / 100, size_.height});
    drawTexture(bar.texture);
  }

  void operator()(const Sprite& sprite) const { drawTexture(sprite.texture); }

  void operator()(const Label& label) const {
    canvas_.drawText(textOf(label, resources_), size_,
                     {tint_, label.textColour, label.alignX, label.alignY, label.outline, label.shadow});
  }

  void operator()(const DigitLabel& digits) const {
    const Bitmap* strip = resources_.picture(digits.texture);
    if (!strip) {
      // Without the strip, the text is sized to fit the cell both ways: a cell 12 wide and 30 high
      // gives 21, from 12 / 0.55.
      const auto fontSize = static_cast<int>(std::min(digits.cell.height, digits.cell.width / 0.55));
      return canvas_.drawText({digits.text, resources_.font({}), fontSize}, size_,
                              {tint_, Colour{}, AlignX::centre, AlignY::centre});
    }
    // A strip may be declared with taller cells than it has.
    const int width = static_cast<int>(digits.cell.width);
    const int height = std::min(static_cast<int>(digits.cell.height), strip->height());
    double left = 0;
    for (const char character : digits.text.view()) {
      // Taken as unsigned, so that a byte above 127 does not turn negative. If the first character
      // is '0', '7' gives index 7 and its cell starts at 7 * `width`.
      const int index = static_cast<unsigned char>(character) - digits.firstCharacter;
      // With y upwards, this keeps the digits at the top of the box when the strip is shorter than
      // the declared cell.
      const Box cell{left, size_.height - height, left + width, size_.height};
      canvas_.drawPart(*strip, {index * width, 0, width, height}, cell, tint_);
      left += width;
    }
  }

  void operator()(const TextInput& input) const {
    constexpr Tint faded{.colour = {}, .opacity = 0.6};
    const bool typed = !input.text.empty();
    canvas_.drawText({typed ? input.text : input.placeholder, resources_.font(input.font), input.fontSize, size_.width},
                     size_, {typed ? tint_ : tint_ * faded, Colour{}});
  }

private:
  void drawTexture(const Texture& texture, const NineSlice& nineSlice = {}) const {
    if (const Bitmap* picture = resources_.picture(texture)) {
      canvas_.drawPicture(*picture, box_, nineSlice, tint_);
    } else if (texture) {
      // A nine-sliced picture is a backdrop. Any other may be an ornament or a frame, mostly clear, laid over text.
      canvas_.drawStandIn(texture.path, box_, nineSlice.enabled ? 0.9 : 0.5, tint_);
    }
  }

  Canvas& canvas_;
  Resources& resources_;
  Size size_;
  Box box_;
  Tint tint_;
};

// `placed` must be shown: `paint` checks the root, and `placeChildren` leaves out hidden children.
void paintSubtree(const Placed& placed, Tint inherited, Canvas& canvas, Resources& resources) {
  const Node& node = *placed.node;
  const Tint tint = inherited * Tint{node.colour, node.opacity / 255.0};
  const auto restorer = canvas.save();
  canvas.setMap(placed.toView);
  visit(node, NodePainter{canvas, resources, placed.size, tint});

  // Clipping starts after the node has drawn itself, so it bounds the children alone, and in this
  // node's coordinates, before a child sets its own map.
  if (placed.clips()) canvas.clip(placed.box());
  // Without cascading, the children lose what came from further up as well, since `tint` already
  // contains it.
  const Tint handedDown{node.cascadeColour ? tint.colour : Colour{}, node.cascadeOpacity ? tint.opacity : 1};
  for (const Placed& child : placeChildren(placed, resources)) paintSubtree(child, handedDown, canvas, resources);
}

}  // namespace

void paint(Node& root, Resources& resources, Bitmap& target, Vec2 viewOrigin) {
  Placed placed = place(root, resources);
  // Applied after the root's own map: with an origin of (100, 50), that point of the parent lands
  // on (0, 0).
  placed.toView = Affine::translation(-viewOrigin.x, -viewOrigin.y) * placed.toView;
  Canvas canvas{target};
  if (placed.shown()) paintSubtree(placed, {}, canvas, resources);
}

}  // namespace lyo::platform
