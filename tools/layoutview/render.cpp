#include "tools/layoutview/render.h"

#include <algorithm>

#include "layout_model/visit.h"
#include "platform/player.h"
#include "platform/relative_layout.h"
#include "tools/layoutview/module_name.h"
#include "tools/layoutview/sample_client.h"

namespace lyo::view {
namespace {

/// Whether drawing a node may call for the default font: for text with no font of its own that can be had, or for
/// digits whose strip may be missing.
class CallsForDefaultFont {
public:
  explicit CallsForDefaultFont(platform::Resources& resources) : resources_(resources) {}

  bool operator()(const Node& /*without text*/) const { return false; }
  bool operator()(const Label& label) const { return lacks(label.font); }
  bool operator()(const TextInput& input) const { return lacks(input.font); }
  bool operator()(const Button& button) const { return !button.title.text.empty() && lacks(button.title.font); }
  bool operator()(const DigitLabel& digits) const {
    // Whether a frame can be had depends on the sheets loaded by the time that it is drawn, so a strip from a sheet
    // is taken to be missing.
    return digits.texture.source == TextureSource::frame || !resources_.picture(digits.texture);
  }

private:
  bool lacks(std::string_view font) const { return !resources_.fontInRoot(font); }

  platform::Resources& resources_;
};

}  // namespace

void fetchDefaultFontFor(std::span<const std::string> modules, platform::Resources& resources) {
  try {
    resources.font({});
  } catch (const std::exception&) {
    // Named only if a layout may call for it. The layouts are looked through only here, where a font or a strip of
    // the resource folder that this finds broken calls for it too, so that nothing is named out of the order of
    // drawing. Their sheets load nothing, so that drawing loads them in its own order, as if this had not been.
    const ModuleRegistry registry{sampleClient(std::make_shared<SheetLog>())};
    const auto callsForDefaultFont = [&](const std::string& module) {
      const LayoutResult result = registry.load(fullPath(module)).create({});
      bool calls = false;
      forEachNode(*result.root,
                  [&](const Node& node) { calls = calls || visit(node, CallsForDefaultFont{resources}); });
      return calls;
    };
    if (std::ranges::any_of(modules, callsForDefaultFont)) throw;
  }
}

Snapshot render(std::string_view module, const std::shared_ptr<platform::Resources>& resources,
                const RenderOptions& options) {
  const LayoutResult result = ModuleRegistry{sampleClient(resources)}.load(fullPath(module)).create({});
  Node& root = *result.root;
  const bool fullScreen = coversScreen(root);
  if (options.size) platform::resize(root, *options.size);
  if (options.frame) platform::Player{result.animation}.show(*options.frame);
  const platform::Box view = fullScreen ? platform::Box::of(root.size()) : extentOf(root, *resources);
  return snapshot(root, *resources, view);
}

}  // namespace lyo::view
