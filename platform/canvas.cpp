#include "platform/canvas.h"

#include <array>
#include <numbers>

namespace lyo::platform {
namespace {

/// Where one axis of a picture is cut into border, centre and border, and where those cuts land in the box.
struct Cuts {
  // Both arrays ascend from the left or top edge, and slice i runs from entry i to entry i + 1 in
  // each.
  std::array<int, 4> picture;
  std::array<double, 4> box;
};

/// Insets are brought inside the picture, with a centre of at least one pixel. Borders that do not fit the box shrink.
Cuts cutAxis(int pictureLength, int centreStart, int centreLength, double boxLength) {
  const int start = std::clamp(centreStart, 0, pictureLength - 1);
  // The sum is taken in 64 bits because two large ints could overflow. Since `start` is at most
  // `pictureLength - 1`, the lower bound never passes the upper one, as `std::clamp` requires.
  const auto end =
      static_cast<int>(std::clamp<std::int64_t>(std::int64_t{centreStart} + centreLength, start + 1, pictureLength));
  const int borders = start + pictureLength - end;
  // With a 30-pixel picture and a centre of 10 from 10, a box of 100 is cut at 0, 10, 90, 100. A
  // box of 10 halves the borders and is cut at 0, 5, 5, 10, so the centre vanishes.
  const double shrink = borders > boxLength ? boxLength / borders : 1;
  return {{0, start, end, pictureLength}, {0, start * shrink, boxLength - (pictureLength - end) * shrink, boxLength}};
}

/// Hues differ, but every stand-in is about as light as the next: light enough for dark text, dark enough for white.
Colour standInColour(std::string_view path) {
  std::uint32_t hash = 2166136261u;  // FNV-1a
  for (const char letter : path) hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619u;
  const double hue = (hash >> 8) % 360 * std::numbers::pi / 180;
  const double redness = 18 * std::cos(hue);
  const double blueness = 22 * std::sin(hue);
  // Grey lies between 166 and 179 and no offset exceeds 22 either way, so the casts to a byte
  // can't overflow.
  const double grey = 166 + hash % 14;
  const auto channel = [grey](double offset) { return static_cast<std::uint8_t>(grey + offset); };
  return {channel(redness), channel(-0.3 * redness - 0.1 * blueness), channel(blueness)};
}

/// Calls `draw` with the picture itself or, if `colour` is not white, with a tinted copy.
template <class Draw>
void withColour(const Bitmap& picture, Colour colour, Draw draw) {
  // The tinted copy is a temporary that lives only until `draw` returns, so `draw` must not keep a
  // reference to it.
  colour == Colour{} ? draw(picture) : draw(picture.tinted(colour));
}

}  // namespace

Tint Tint::operator*(const Tint& other) const {
  // 255 is neutral: 255 * 180 / 255 stays 180. Other products round down, as 180 * 128 / 255 gives
  // 90.
  const auto product = [](int a, int b) { return static_cast<std::uint8_t>(a * b / 255); };
  return {{product(colour.red, other.colour.red), product(colour.green, other.colour.green),
           product(colour.blue, other.colour.blue)},
          opacity * other.opacity};
}

Canvas::Canvas(Bitmap& target) : cairo_(cairo_create(target.surface())), height_(target.height()) { setMap({}); }

Canvas::Restorer Canvas::save() {
  cairo_save(cairo_.get());
  return Restorer{cairo_.get()};
}

void Canvas::setMap(const Affine& toPixels) {
  // Cairo's rows run downwards, so the flip comes last: in a bitmap 100 high, the mapped point
  // (10, 30) lands at (10, 70). This replaces the current map, including any mirroring.
  const auto [x, y, origin] = Affine{{1, 0}, {0, -1}, {0, 1.0 * height_}} * toPixels;
  const cairo_matrix_t matrix{x.x, x.y, y.x, y.y, origin.x, origin.y};
  cairo_set_matrix(cairo_.get(), &matrix);
}

void Canvas::mirror(Size size, bool leftToRight, bool topToBottom) {
  // Shifting before negating keeps the content in its own area: with a width of 80, x = 10 lands
  // at 70.
  cairo_translate(cairo_.get(), leftToRight ? size.width : 0, topToBottom ? size.height : 0);
  cairo_scale(cairo_.get(), leftToRight ? -1 : 1, topToBottom ? -1 : 1);
}

void Canvas::clip(const Box& box) {
  // An empty box adds no rectangle, and clipping to an empty path shuts out all drawing until the
  // clip is restored.
  if (!box.empty()) cairo_rectangle(cairo_.get(), box.left, box.bottom, box.width(), box.height());
  cairo_clip(cairo_.get());
}

void Canvas::fill(const Box& box, Tint tint) {
  if (box.empty()) return;
  setColour(tint);
  cairo_rectangle(cairo_.get(), box.left, box.bottom, box.width(), box.height());
  cairo_fill(cairo_.get());
  throwIfFailed(cairo_.get());
}

void Canvas::drawPicture(const Bitmap& picture, const Box& box, const NineSlice& nineSlice, Tint tint) {
  if (!nineSlice.enabled) return drawPart(picture, picture.whole(), box, tint);
  withColour(picture, tint.colour,
             [&](const Bitmap& coloured) { stretchNineSlices(coloured, nineSlice.capInsets, box, tint.opacity); });
}

void Canvas::drawPart(const Bitmap& picture, PixelRect part, const Box& box, Tint tint) {
  withColour(picture, tint.colour, [&](const Bitmap& coloured) { stretch(coloured, part, box, tint.opacity); });
}

void Canvas::drawStandIn(std::string_view path, const Box& box, double coverage, Tint tint) {
  if (box.empty()) return;
  const Tint own = tint * Tint{standInColour(path)};
  fill(box, own * Tint{.colour = {}, .opacity = coverage});
  // The frame is inset by half a unit so that its stroke stays inside the box, which leaves
  // nothing to outline at a side of 1 or less.
  if (box.width() <= 1 || box.height() <= 1) return;
  setColour(own * Tint{{180, 180, 180}, 0.8});
  cairo_set_line_width(cairo_.get(), 1);
  cairo_rectangle(cairo_.get(), box.left + 0.5, box.bottom + 0.5, box.width() - 1, box.height() - 1);
  cairo_stroke(cairo_.get());
  throwIfFailed(cairo_.get());
}

void Canvas::drawText(const TextBlock& text, Size area, const TextLook& look) {
  cairo_t* cairo = cairo_.get();
  if (look.shadow) {
    const Restorer restorer = save();
    cairo_translate(cairo, look.shadow->offsetX, look.shadow->offsetY);
    // The path keeps the position it was traced at, so the shift moves only the shadow. Filling
    // then clears the path, and the text is traced again for its own place.
    text.trace(cairo, area, look.alignX, look.alignY);
    setColour(look.tint * Tint{look.shadow->colour, look.shadow->alpha / 255.0});
    cairo_fill(cairo);
  }
  text.trace(cairo, area, look.alignX, look.alignY);
  if (look.outline) {
    const Restorer restorer = save();
    setColour(look.tint * Tint{look.outline->colour, look.outline->alpha / 255.0});
    // A stroke is centred on the contour, so a width of 2 needs a line of 4. The fill that follows
    // goes over the inner half, using the path that `cairo_stroke_preserve` left.
    cairo_set_line_width(cairo, 2.0 * look.outline->width);
    cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cairo);
  }
  setColour(look.tint * Tint{look.colour});
  cairo_fill(cairo);
  throwIfFailed(cairo);
}

void Canvas::setColour(Tint tint) {
  const auto [red, green, blue] = tint.colour;
  cairo_set_source_rgba(cairo_.get(), red / 255.0, green / 255.0, blue / 255.0, tint.opacity);
}

void Canvas::stretch(const Bitmap& picture, PixelRect part, const Box& box, double opacity) {
  // A sliver would need a scale that Cairo refuses, and after a refusal it draws nothing more.
  constexpr double sliver = 0.1;
  // The sides are measured in pixels under the current map, as lengths, so that rotation and
  // mirroring don't matter.
  double acrossX = box.width(), acrossY = 0, upX = 0, upY = box.height();
  cairo_user_to_device_distance(cairo_.get(), &acrossX, &acrossY);
  cairo_user_to_device_distance(cairo_.get(), &upX, &upY);
  if (box.empty() || std::min(std::hypot(acrossX, acrossY), std::hypot(upX, upY)) < sliver) return;
  if (!picture.contains(part)) return;

  // The part is a surface of its own, so that the filter repeats its edge and does not bleed its neighbours in.
  const SurfaceHandle source{
      cairo_surface_create_for_rectangle(picture.surface(), part.x, part.y, part.width, part.height)};
  const Restorer restorer = save();
  cairo_t* cairo = cairo_.get();
  cairo_set_antialias(cairo, CAIRO_ANTIALIAS_NONE);  // Soft edges would show as seams between slices.
  // The clip bounds the paint below, which would otherwise spread the padded edge everywhere. It
  // must precede the scaling, because `box` is in the caller's coordinates.
  clip(box);
  cairo_translate(cairo, box.left, box.top);
  // The negative factor turns the picture's downward rows into the upward y axis, starting from
  // the box's top.
  cairo_scale(cairo, box.width() / part.width, -box.height() / part.height);
  cairo_set_source_surface(cairo, source.get(), 0, 0);
  cairo_pattern_set_extend(cairo_get_source(cairo), CAIRO_EXTEND_PAD);
  cairo_pattern_set_filter(cairo_get_source(cairo), CAIRO_FILTER_BILINEAR);
  cairo_paint_with_alpha(cairo, opacity);
  throwIfFailed(cairo);
}

void Canvas::stretchNineSlices(const Bitmap& picture, CapInsets centre, const Box& box, double opacity) {
  if (box.empty()) return;
  const Cuts columns = cutAxis(picture.width(), centre.x, centre.width, box.width());
  const Cuts rows = cutAxis(picture.height(), centre.y, centre.height, box.height());
  for (std::size_t row = 0; row < 3; ++row) {
    for (std::size_t column = 0; column < 3; ++column) {
      const PixelRect slice{columns.picture[column], rows.picture[row],
                            columns.picture[column + 1] - columns.picture[column],
                            rows.picture[row + 1] - rows.picture[row]};
      // Rows are counted from the top, so their cuts are subtracted from `box.top`. Slices without
      // width or height are skipped by `stretch`.
      const Box place{box.left + columns.box[column], box.top - rows.box[row + 1], box.left + columns.box[column + 1],
                      box.top - rows.box[row]};
      stretch(picture, slice, place, opacity);
    }
  }
}

}  // namespace lyo::platform
