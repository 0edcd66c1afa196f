#pragma once

#include <optional>
#include <string_view>

#include "layout_model/text_style.h"
#include "platform/affine.h"
#include "platform/bitmap.h"
#include "platform/text_block.h"

namespace lyo::platform {

/// A colour and an opacity that are multiplied into whatever is drawn.
struct Tint {
  Colour colour;
  double opacity = 1;

  Tint operator*(const Tint& other) const;
};

/// How a block of text is set in its area.
struct TextLook {
  Tint tint;  ///< Of the node, so also of the outline and the shadow.
  Colour colour;
  AlignX alignX = AlignX::left;
  AlignY alignY = AlignY::top;
  std::optional<Outline> outline{};
  std::optional<Shadow> shadow{};
};

/// The strokes that nodes are drawn with. It knows Cairo and nothing of nodes. Its y axis points upwards. A stroke that
/// Cairo fails to draw throws, as `throwIfFailed` does, and so does every stroke after it.
class Canvas {
public:
  /// Puts back the canvas's map and clip when it goes.
  using Restorer = Handle<cairo_t, cairo_restore>;

  explicit Canvas(Bitmap& target);

  [[nodiscard]] Restorer save();
  /// Sets the map from the coordinates of what is drawn next to pixels. It must be invertible.
  void setMap(const Affine& toPixels);
  void mirror(Size size, bool leftToRight, bool topToBottom);
  void clip(const Box& box);

  void fill(const Box& box, Tint tint);
  /// Stretches the whole picture over `box`.
  void drawPicture(const Bitmap& picture, const Box& box, const NineSlice& nineSlice, Tint tint);
  /// Stretches a part of the picture over `box`. A part that does not lie inside the picture draws nothing.
  void drawPart(const Bitmap& picture, PixelRect part, const Box& box, Tint tint);
  /// In place of a picture that cannot be had: a quiet box whose colour is fixed by the picture's path.
  /// `coverage` is the opacity of its inside.
  void drawStandIn(std::string_view path, const Box& box, double coverage, Tint tint);
  void drawText(const TextBlock& text, Size area, const TextLook& look);

private:
  void setColour(Tint tint);
  void stretch(const Bitmap& picture, PixelRect part, const Box& box, double opacity);
  void stretchNineSlices(const Bitmap& picture, CapInsets centre, const Box& box, double opacity);

  CairoHandle cairo_;
  int height_;
};

}  // namespace lyo::platform
