/*
 * Turns a built layout tree into ordered JSON, so that a module's nodes, slots, sheet requests and
 * animation can be read as text. `dump` creates the module with a sample client and walks the tree
 * once, giving each node the number of its place in the output list. Parents, slots and animation
 * tracks refer to nodes by that number, so the walk has to come before the slots and the animation
 * are written. Small `json` overloads convert single values, and `addKindFields` overloads add
 * what is particular to each kind of node.
 */
#include "tools/layoutview/dump.h"

#include <cmath>
#include <unordered_map>

#include "layout_model/module_registry.h"
#include "tools/layoutview/module_name.h"
#include "tools/layoutview/sample_client.h"

namespace lyo::view {
namespace {

using NodeIndexes = std::unordered_map<const Node*, std::size_t>;

/// At most four decimals, and none on a whole number.
Json json(double value) {
  // 0.33333 becomes 0.3333, while 2.00001 rounds to 2 and is written as the integer 2. The integer
  // cast also turns a tiny negative such as -0.00001, which rounds to -0.0, into a plain 0.
  const double rounded = std::round(value * 1e4) / 1e4;
  return rounded == std::trunc(rounded) ? Json(static_cast<std::int64_t>(rounded)) : Json(rounded);
}

// Braces around plain numbers build a JSON array, here `[x, y]`.
Json json(Vec2 pair) { return {json(pair.x), json(pair.y)}; }
Json json(Size size) { return {json(size.width), json(size.height)}; }
Json json(Colour colour) { return {colour.red, colour.green, colour.blue}; }

// A texture that is not set is null; otherwise the prefix keeps a sheet frame and a file with the
// same path apart.
Json json(const Texture& texture) {
  if (!texture) return nullptr;
  return (texture.source == TextureSource::frame ? "frame:" : "file:") + texture.path.string();
}

// Insets are reported only while slicing is on, so values left in a disabled slice do not show.
Json json(const NineSlice& nineSlice) {
  if (!nineSlice.enabled) return nullptr;
  const auto [x, y, width, height] = nineSlice.capInsets;
  return {x, y, width, height};
}

// One flat array: the three colour channels, then alpha, then width.
Json json(const std::optional<Outline>& outline) {
  if (!outline) return nullptr;
  const auto [red, green, blue] = outline->colour;
  return {red, green, blue, outline->alpha, outline->width};
}

Json json(const std::optional<Shadow>& shadow) {
  if (!shadow) return nullptr;
  const auto [red, green, blue] = shadow->colour;
  return {red, green, blue, shadow->alpha, shadow->offsetX, shadow->offsetY, shadow->blur};
}

Json fontJson(const Text& font) { return font.empty() ? Json(nullptr) : Json(font.view()); }

// Writes straight into the node's own object, so these keys must differ from the common ones and
// from those of `addKindFields`, or one value would replace the other.
void addRule(Json& out, const LayoutRule& rule) {
  out["size"] = json(rule.size);
  out["xFractionOn"] = rule.xFractionOn;
  out["yFractionOn"] = rule.yFractionOn;
  out["xFraction"] = json(rule.xFraction);
  out["yFraction"] = json(rule.yFraction);
  out["widthFractionOn"] = rule.widthFractionOn;
  out["heightFractionOn"] = rule.heightFractionOn;
  out["widthFraction"] = json(rule.widthFraction);
  out["heightFraction"] = json(rule.heightFraction);
  out["edgeX"] = rule.edgeX;
  out["edgeY"] = rule.edgeY;
  out["marginLeft"] = json(rule.marginLeft);
  out["marginRight"] = json(rule.marginRight);
  out["marginTop"] = json(rule.marginTop);
  out["marginBottom"] = json(rule.marginBottom);
  out["stretchWidthOn"] = rule.stretchWidthOn;
  out["stretchHeightOn"] = rule.stretchHeightOn;
}

// Taken by kinds that have no closer overload. A new kind without its own overload therefore still
// compiles, but shows only the common fields or those of its nearest base.
void addKindFields(Json& /*out*/, const Node& /*node*/) {}

void addKindFields(Json& out, const Container& container) {
  const ContainerBackground& background = container.background;
  out["clipping"] = background.clipping;
  out["texture"] = json(background.texture);
  out["capInsets"] = json(background.nineSlice);
  out["colourMode"] = background.colourMode;
  // Null tells "no colour" from a colour that is set but black.
  out["backgroundColour"] = background.colourMode == ColourMode::none ? Json(nullptr) : json(background.colour);
  out["backgroundOpacity"] = background.opacity;
}

void addKindFields(Json& out, const List& list) {
  // The cast picks the `Container` overload; without it the call would choose this same function
  // again and never end.
  addKindFields(out, static_cast<const Container&>(list));
  out["direction"] = list.direction;
  out["gravity"] = list.gravity;
  out["itemMargin"] = list.itemMargin;
}

void addKindFields(Json& out, const ScrollArea& area) {
  addKindFields(out, static_cast<const Container&>(area));
  out["direction"] = area.direction;
  out["innerSize"] = json(area.innerSize);
  out["bounce"] = area.bounce;
}

void addKindFields(Json& out, const Image& image) {
  out["texture"] = json(image.texture);
  out["capInsets"] = json(image.nineSlice);
  out["flipX"] = image.flipX;
  out["flipY"] = image.flipY;
}

void addKindFields(Json& out, const Button& button) {
  out["texture"] = json(button.texture);
  out["pressedTexture"] = json(button.pressedTexture);
  out["disabledTexture"] = json(button.disabledTexture);
  out["capInsets"] = json(button.nineSlice);
  out["flipX"] = button.flipX;
  out["text"] = button.title.text.view();
  out["font"] = fontJson(button.title.font);
  out["fontSize"] = button.title.fontSize;
  out["textColour"] = json(button.title.colour);
}

void addKindFields(Json& out, const CheckBox& box) {
  out["texture"] = json(box.texture);
  out["selectedTexture"] = json(box.selectedTexture);
  out["disabledTexture"] = json(box.disabledTexture);
  out["crossTexture"] = json(box.crossTexture);
  out["disabledCrossTexture"] = json(box.disabledCrossTexture);
  out["selected"] = box.selected;
}

void addKindFields(Json& out, const ProgressBar& bar) {
  out["texture"] = json(bar.texture);
  out["percent"] = bar.percent;
}

void addKindFields(Json& out, const Sprite& sprite) { out["texture"] = json(sprite.texture); }

void addKindFields(Json& out, const Label& label) {
  out["text"] = label.text.view();
  out["font"] = fontJson(label.font);
  out["fontSize"] = label.fontSize;
  out["textColour"] = json(label.textColour);
  out["sizedByContent"] = label.sizedByContent;
  out["alignX"] = label.alignX;
  out["alignY"] = label.alignY;
  out["outline"] = json(label.outline);
  out["shadow"] = json(label.shadow);
  out["touchScaleChange"] = label.touchScaleChange;
}

void addKindFields(Json& out, const DigitLabel& digits) {
  out["text"] = digits.text.view();
  out["texture"] = json(digits.texture);
  out["cell"] = json(digits.cell);
}

void addKindFields(Json& out, const TextInput& input) {
  out["text"] = input.text.view();
  out["placeholder"] = input.placeholder.view();
  out["font"] = fontJson(input.font);
  out["fontSize"] = input.fontSize;
  out["maxLength"] = input.maxLength;
  out["maxLengthOn"] = input.maxLengthOn;
}

Json json(const Node& node, const NodeIndexes& indexes) {
  Json out;
  out["name"] = node.name.view();
  out["kind"] = nameOf(node.kind());
  // The parent must already be in `indexes`, as `at` throws for a node that is not. The root has
  // no parent and gets null.
  out["parent"] = node.parent() ? Json(indexes.at(node.parent())) : Json(nullptr);
  out["tag"] = node.tag ? Json(*node.tag) : Json(nullptr);
  out["visible"] = node.visible;
  out["anchor"] = json(node.anchor);
  out["position"] = json(node.position);
  out["scale"] = json(node.scale);
  out["rotationSkew"] = json(node.rotationSkew);
  out["opacity"] = node.opacity;
  out["colour"] = json(node.colour);
  out["touch"] = node.touch;
  // A node without a rule lacks these keys altogether, rather than having them as null.
  if (node.rule) addRule(out, *node.rule);
  // The generic lambda is compiled for each concrete type, so overload resolution picks the
  // matching `addKindFields`.
  visit(node, [&](const auto& asItsKind) { addKindFields(out, asItsKind); });
  return out;
}

Json json(const TweenedKey& key) {
  return {{"frame", key.frame}, {"tween", key.tween}, {"tweenType", key.tweenType}, {"value", json(key.value)}};
}

Json json(const TextureKey& key) { return {{"frame", key.frame}, {"tween", key.tween}, {"value", json(key.value)}}; }

Json json(const Track& track, const NodeIndexes& indexes) {
  // Indexed by the alternative that `track.keys` holds, so the order must match that variant's:
  // index 2 gives "rotationSkew".
  constexpr std::array kinds{"position", "scale", "rotationSkew", "texture"};
  // Made an array explicitly, since a default `Json` is null and a track without keys would print
  // as null instead of `[]`.
  Json keys = Json::array();
  std::visit(
      [&](const auto& trackKeys) {
        for (const auto& key : trackKeys) keys.push_back(json(key));
      },
      track.keys);
  return {{"node", indexes.at(track.node.get())}, {"kind", kinds.at(track.keys.index())}, {"keys", keys}};
}

Json json(const TimelineAnimation& animation, const NodeIndexes& indexes) {
  Json tracks = Json::array();
  for (const Track& track : animation.tracks) tracks.push_back(json(track, indexes));
  Json clips = Json::array();
  for (const auto& [name, start, end] : animation.clips) {
    clips.push_back({{"name", name.view()}, {"start", start}, {"end", end}});
  }
  return {
      {"duration", animation.duration}, {"timeSpeed", json(animation.timeSpeed)}, {"tracks", tracks}, {"clips", clips}};
}

}  // namespace

Json dump(std::string_view module) {
  const auto sheets = std::make_shared<SheetLog>();
  const LayoutResult result = ModuleRegistry{sampleClient(sheets)}.load(fullPath(module)).create({});

  // Keyed by address, so it is valid only while `result` keeps the tree alive.
  NodeIndexes indexes;
  Json nodes = Json::array();
  forEachNode(*result.root, [&](const Node& node) {
    // Entered before the node is appended, so the size is the index it is about to get: the third
    // node visited gets 2. Children look their parent up here, so parents must be visited first.
    indexes.emplace(&node, nodes.size());
    nodes.push_back(json(node, indexes));
  });
  Json slots = Json::object();
  // `at` throws if a slot names a node that the walk did not reach.
  for (const auto& [name, node] : result.slots.all()) slots[name] = indexes.at(node.get());

  return {{"module", shortName(module)},
          {"nodes", std::move(nodes)},
          {"slots", std::move(slots)},
          {"sheetLoads", sheets->loads},
          {"animation", json(result.animation, indexes)}};
}

}  // namespace lyo::view
