#include "platform/resources.h"

#include "platform/image_file.h"
#include "platform/resource_file.h"

namespace lyo::platform {

/// Remembers a failure as well as a success.
template <class Value, class Read>
const Value* Resources::readOnce(ByPath<std::unique_ptr<Value>>& cache, std::string_view path, Read read) {
  if (!root_) return nullptr;
  if (const auto known = cache.find(path); known != cache.end()) return known->second.get();
  std::unique_ptr<Value>& value = cache[std::string{path}];
  try {
    value = read();
  } catch (const ResourceError& error) {
    report(path, error.what());
  }
  return value.get();
}

void Resources::load(std::string_view sheetPath) {
  readOnce(sheets_, sheetPath, [&] {
    auto sheet = std::make_unique<SheetFile>(parseSheet(readFile(*root_ / sheetPath)));
    const std::string texturePath = std::filesystem::path{sheetPath}.replace_filename(sheet->textureFileName).string();
    for (const SheetFrame& frame : sheet->frames) packedFrames_.emplace(frame.name, PackedFrame{frame, texturePath});
    return sheet;
  });
}

const Bitmap* Resources::picture(const Texture& texture) {
  if (!texture || !root_) return nullptr;
  return texture.source == TextureSource::frame ? frame(texture.path) : image(texture.path);
}

const Font& Resources::font(std::string_view file) {
  const auto read = [&] {
    auto font = std::make_unique<Font>(readFile(*root_ / file));
    font->verify();
    return font;
  };
  if (const Font* font = file.empty() ? nullptr : readOnce(fonts_, file, read)) return *font;
  if (!defaultFont_) defaultFont_ = Font::systemDefault();
  return *defaultFont_;
}

const Bitmap* Resources::image(std::string_view path) {
  return readOnce(images_, path, [&] { return std::make_unique<Bitmap>(decodeImage(readFile(*root_ / path))); });
}

const Bitmap* Resources::frame(std::string_view name) {
  const auto packed = packedFrames_.find(name);
  if (packed == packedFrames_.end()) {
    // Not remembered as a failure: a sheet that is loaded later may bring it.
    report(name, "no loaded sheet has this frame");
    return nullptr;
  }
  return readOnce(frames_, name, [&] {
    const Bitmap* texture = image(packed->second.texturePath);
    return texture ? std::make_unique<Bitmap>(cutFrame(*texture, packed->second.frame)) : nullptr;
  });
}

void Resources::report(std::string_view path, std::string_view reason) {
  if (reportedPaths_.emplace(path).second) problems_.push_back(std::string{path} + ": " + std::string{reason});
}

}  // namespace lyo::platform
