#include "tools/layoutview/render.h"

#include <charconv>

#include "platform/player.h"
#include "platform/relative_layout.h"
#include "tools/layoutview/module_name.h"
#include "tools/layoutview/sample_client.h"

namespace lyo::view {
namespace {

std::optional<int> parseSide(std::string_view text) {
  int side = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
  if (error != std::errc{} || end != text.data() + text.size() || side < 1 || side > largestPictureSide)
    return std::nullopt;
  return side;
}

}  // namespace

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

Size parseSize(std::string_view text) {
  const std::size_t cross = text.find('x');
  const auto width = parseSide(text.substr(0, cross));
  const auto height = cross == text.npos ? std::nullopt : parseSide(text.substr(cross + 1));
  if (!width || !height) {
    throw std::invalid_argument{"\"" + std::string{text} + "\" is no size: write WxH, each from 1 to " +
                                std::to_string(largestPictureSide)};
  }
  return {1.0 * *width, 1.0 * *height};
}

}  // namespace lyo::view
