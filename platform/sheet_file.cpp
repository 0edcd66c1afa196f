/*
 * Turns a property list into frame records, and later cuts a frame's upright picture out of the
 * decoded texture. `parseSheet` finds the frame dictionary and passes each key with its value to
 * `parseFrame`, which looks up the fields through `valueOf` and `numbersIn`. `cutFrame` shares
 * only the `SheetFrame` with this parsing. A malformed number throws, so no partly read sheet is
 * returned.
 */
#include "platform/sheet_file.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <pugixml.hpp>
#include <sstream>

#include "platform/resource_file.h"

namespace lyo::platform {
namespace {

/// In a property list a key's value is the element after it.
pugi::xml_node valueOf(pugi::xml_node dict, std::string_view key) {
  for (const pugi::xml_node entry : dict.children("key")) {
    if (entry.child_value() == key) return entry.next_sibling();
  }
  // An absent key gives a null node, whose own look-ups come out empty too, so calls can be nested
  // unchecked.
  return {};
}

bool isElement(pugi::xml_node node, std::string_view name) { return node.name() == name; }

/// The numbers in a value such as "{{2,4},{30,40}}".
template <std::size_t Count>
std::array<double, Count> numbersIn(pugi::xml_node value) {
  std::string text = value.child_value();
  std::ranges::replace_if(
      text, [](char letter) { return letter == '{' || letter == '}' || letter == ','; }, ' ');
  std::istringstream stream{text};
  stream.imbue(std::locale::classic());
  std::array<double, Count> numbers{};
  for (double& number : numbers) {
    // An absent value has no text and fails here as well. The limit keeps each number within what
    // `pixels` can turn into an int.
    if (!(stream >> number) || std::abs(number) > 1e6) {
      throw ResourceError{"malformed sheet: a frame has the value \"" + std::string{value.child_value()} + '"'};
    }
  }
  return numbers;
}

int pixels(double number) { return static_cast<int>(std::lround(number)); }

SheetFrame parseFrame(std::string name, pugi::xml_node dict) {
  const auto [x, y, width, height] = numbersIn<4>(valueOf(dict, "frame"));
  SheetFrame frame{.name = std::move(name),
                   .rect = {pixels(x), pixels(y), pixels(width), pixels(height)},
                   .rotated = isElement(valueOf(dict, "rotated"), "true"),
                   .offset = {},
                   .sourceWidth = pixels(width),
                   .sourceHeight = pixels(height)};
  // Without an offset or a source size, the frame counts as centred and untrimmed.
  if (const auto offset = valueOf(dict, "offset")) {
    const auto [offsetX, offsetY] = numbersIn<2>(offset);
    frame.offset = {offsetX, offsetY};
  }
  if (const auto sourceSize = valueOf(dict, "sourceSize")) {
    const auto [sourceWidth, sourceHeight] = numbersIn<2>(sourceSize);
    frame.sourceWidth = pixels(sourceWidth);
    frame.sourceHeight = pixels(sourceHeight);
  }
  return frame;
}

}  // namespace

SheetFile parseSheet(std::string_view xml) {
  pugi::xml_document document;
  if (const auto parsed = document.load_buffer(xml.data(), xml.size()); !parsed) {
    throw ResourceError{std::string{"malformed sheet: "} + parsed.description()};
  }
  const pugi::xml_node top = document.child("plist").child("dict");
  const pugi::xml_node frames = valueOf(top, "frames");
  if (!isElement(frames, "dict")) throw ResourceError{"malformed sheet: it lists no frames"};

  SheetFile sheet{valueOf(valueOf(top, "metadata"), "textureFileName").text().as_string("0.png"), {}};
  for (const pugi::xml_node key : frames.children("key")) {
    sheet.frames.push_back(parseFrame(key.child_value(), key.next_sibling()));
  }
  return sheet;
}

Bitmap cutFrame(const Bitmap& texture, const SheetFrame& frame) {
  PixelRect packed = frame.rect;
  // A 30 × 40 picture that was turned takes up 40 × 30 in the texture.
  if (frame.rotated) std::swap(packed.width, packed.height);
  if (!texture.contains(packed)) throw ResourceError{"the frame lies outside its texture"};

  Bitmap picture{frame.sourceWidth, frame.sourceHeight};
  const CairoHandle cairo{cairo_create(picture.surface())};
  // Cairo's y runs downwards, so the offset's y is subtracted. A picture 60 wide in a whole of
  // 100, with an offset of 5, starts at 20 + 5 = 25.
  cairo_translate(cairo.get(), std::round((frame.sourceWidth - frame.rect.width) / 2.0 + frame.offset.x),
                  std::round((frame.sourceHeight - frame.rect.height) / 2.0 - frame.offset.y));
  if (frame.rotated) {
    // Takes a packed (x, y) to (y, height - x): for a 30 × 40 picture, the packed top right corner
    // (40, 0) lands at (0, 0).
    const cairo_matrix_t quarterTurnBack{0, -1, 1, 0, 0, static_cast<double>(frame.rect.height)};
    cairo_transform(cairo.get(), &quarterTurnBack);
  }
  cairo_set_source_surface(cairo.get(), texture.surface(), -packed.x, -packed.y);
  cairo_rectangle(cairo.get(), 0, 0, packed.width, packed.height);
  cairo_fill(cairo.get());
  // Cairo keeps an error in its context, so one check after the drawing covers the calls before
  // it.
  throwIfFailed(cairo.get());
  return picture;
}

}  // namespace lyo::platform
