#pragma once

#include "layout_model/node.h"
#include "layout_model/texture.h"

namespace lyo {

class Image final : public Widget {
public:
  static constexpr NodeKind nodeKind = NodeKind::Image;
  Image() : Widget(nodeKind) {}

  bool flipX = false;
  bool flipY = false;
  NineSlice nineSlice;
  Texture texture;
};

/// The caption in the middle of a button.
struct ButtonTitle {
  Text text;
  Text font;  ///< Empty for the platform's default font.
  int fontSize = 14;
  Colour colour;
};

/// What a button carries besides what every widget does. A copy takes it whole.
struct ButtonProperties {
  bool enabled = true;
  bool pressed = false;  ///< On while a touch is held on the button. The logic may also set it.
  bool flipX = false;
  NineSlice nineSlice;  ///< For all three textures.
  Texture texture;
  Texture pressedTexture;
  Texture disabledTexture;
  ButtonTitle title;
};

class Button final : public Widget, public ButtonProperties {
public:
  static constexpr NodeKind nodeKind = NodeKind::Button;
  Button() : Widget(nodeKind) {}
  /// No touch presses the copy, so it shows pressed only if the logic, not a touch, made the original so.
  Button(const Button& other) : Widget(other), ButtonProperties(other) { pressed = pressed && other.pressedBy == 0; }
};

class CheckBox final : public Widget {
public:
  static constexpr NodeKind nodeKind = NodeKind::CheckBox;
  CheckBox() : Widget(nodeKind) {}

  bool enabled = true;
  bool selected = false;  ///< Whether the cross is shown.
  Texture texture;
  Texture selectedTexture;
  Texture disabledTexture;
  Texture crossTexture;
  Texture disabledCrossTexture;
};

/// A picture shown from its left end up to a percentage of its width.
class ProgressBar final : public Widget {
public:
  static constexpr NodeKind nodeKind = NodeKind::ProgressBar;
  ProgressBar() : Widget(nodeKind) {}

  int percent = 100;
  Texture texture;
};

/// The default blends premultiplied alpha: one, and one minus source alpha.
struct BlendFunction {
  int source = 1;
  int destination = 771;
};

/// A plain picture: no widget, so it has no layout-enabled flag.
class Sprite final : public Node {
public:
  static constexpr NodeKind nodeKind = NodeKind::Sprite;
  Sprite() : Node(nodeKind) {}

  Texture texture;
  BlendFunction blendFunction;
};

}  // namespace lyo
