#pragma once

#include <utility>

#include "layout_model/node.h"
#include "layout_model/text_style.h"
#include "layout_model/texture.h"

namespace lyo {

/// What a label carries besides what every widget does. A copy takes it whole.
struct LabelProperties {
  AlignX alignX = AlignX::left;
  AlignY alignY = AlignY::top;
  bool touchScaleChange = false;
  std::optional<Vec2> restingScale;  ///< While touches have grown the label, the scale that it goes back to.
  Colour textColour;
  int fontSize = 20;
  Text text;
  Text font;  ///< Empty for the platform's default font.
  std::optional<Outline> outline;
  std::optional<Shadow> shadow;
};

/// Sized by content, a label is as large as its lines and its rule only records the size of the design text.
/// Otherwise its rule's size is a fixed area in which the text wraps.
class Label final : public Widget, public LabelProperties {
public:
  static constexpr NodeKind nodeKind = NodeKind::Label;
  Label() : Widget(nodeKind) {}
  /// No touch presses the copy, so it starts at rest: at the scale from before touches grew the original.
  Label(const Label& other) : Widget(other), LabelProperties(other) { restAfterTouch(); }

  /// The box that bounds the text: 0 × 0, which bounds nothing, while the label is sized by content.
  Size textArea() const { return sizedByContent ? Size{} : size(); }

  /// Grows the label by a tenth while touches press it.
  void growByTouch() {
    restingScale = scale;
    scale = grown(scale);
  }
  /// Goes back to the scale from before `growByTouch`, unless the logic has set another meanwhile.
  void restAfterTouch() {
    const auto resting = std::exchange(restingScale, std::nullopt);
    if (resting && scale == grown(*resting)) scale = *resting;
  }

private:
  static constexpr Vec2 grown(Vec2 resting) { return {resting.x * 1.1, resting.y * 1.1}; }
};

/// A number drawn from a strip picture that holds the characters from `firstCharacter` on, in equal cells.
class DigitLabel final : public Widget {
public:
  static constexpr NodeKind nodeKind = NodeKind::DigitLabel;
  DigitLabel() : Widget(nodeKind) {}

  char firstCharacter = '0';
  Text text;
  Texture texture;
  Size cell;
};

/// A field that the player types in. The node's `colour` colours the text.
class TextInput final : public Widget {
public:
  static constexpr NodeKind nodeKind = NodeKind::TextInput;
  TextInput() : Widget(nodeKind) {}

  bool lineBreakWithoutSpaces = false;
  bool maxLengthOn = false;
  int maxLength = 0;  ///< In characters. It limits nothing while `maxLengthOn` is off.
  int fontSize = 20;
  Text text;
  Text placeholder;  ///< Shown while the text is empty.
  Text font;         ///< Empty for the platform's default font.
};

}  // namespace lyo
