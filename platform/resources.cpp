#include "platform/resources.h"

#include <algorithm>
#include <new>

#include "platform/image_file.h"

namespace lyo::platform {

Resources::Resources(const std::optional<std::filesystem::path>& root, std::size_t pictureBudget)
    : pictures_(pictureBudget) {
  if (root) folder_.emplace(*root);
}

/// What `read` returns, or nothing if it fails, which is then reported.
template <class Read>
auto Resources::attempt(std::string_view path, Read read) -> decltype(read()) {
  try {
    return read();
  } catch (const ResourceError& error) {
    report(path, error.what());
  } catch (const std::bad_alloc&) {
    report(path, "out of memory");
  }
  return {};
}

/// Remembers a failure as well as a success.
template <class Value, class Read>
const Value* Resources::readOnce(ByPath<std::unique_ptr<Value>>& cache, std::string_view path, Read read) {
  if (!folder_) return nullptr;
  if (const auto known = cache.find(path); known != cache.end()) return known->second.get();
  std::unique_ptr<Value> value = attempt(path, read);
  return cache.emplace(path, std::move(value)).first->second.get();
}

/// Remembers a failure for good, and a success while the budget allows.
template <class Read>
const Bitmap* Resources::decodeOnce(TextureSource source, std::string_view path, Read read) {
  PictureCache::Key key{source, path};
  if (brokenPictures_.contains(key)) return nullptr;
  if (const Bitmap* held = pictures_.find(key)) return held;
  std::optional<Bitmap> picture = attempt(path, read);
  if (!picture) {
    brokenPictures_.insert(std::move(key));
    return nullptr;
  }
  return pictures_.keep(std::move(key), std::move(*picture));
}

void Resources::load(std::string_view sheetPath) {
  readOnce(sheets_, sheetPath, [&] {
    auto sheet = std::make_unique<SheetFile>(parseSheet(folder_->read(sheetPath, largestSheetFile)));
    const std::string texturePath = std::filesystem::path{sheetPath}.replace_filename(sheet->textureFileName).string();
    for (const SheetFrame& frame : sheet->frames) packedFrames_.emplace(frame.name, PackedFrame{frame, texturePath});
    return sheet;
  });
}

const Bitmap* Resources::picture(const Texture& texture) {
  if (!texture || !folder_) return nullptr;
  return texture.source == TextureSource::frame ? frame(texture.path) : image(texture.path);
}

const Font* Resources::fontInRoot(std::string_view file) {
  const auto read = [&] {
    auto font = std::make_unique<Font>(folder_->read(file, largestFontFile));
    font->verify();
    return font;
  };
  return file.empty() ? nullptr : readOnce(fonts_, file, read);
}

const Font& Resources::font(std::string_view file) {
  if (const Font* font = fontInRoot(file)) return *font;
  // Not verified as a font of the root is: loading every glyph takes longer than drawing a layout, and one cut short
  // after the tables that drawing reads draws as the whole font does. One that inks nothing, as one cut within its
  // glyphs does, is named by reportFontsThatDrewNothing.
  if (!defaultFont_) defaultFont_ = Font::systemDefault();
  return *defaultFont_;
}

void Resources::reportFontsThatDrewNothing() {
  constexpr std::string_view reason = "the font has no outlined glyph for any character drawn in it";
  for (const auto& [path, font] : fonts_) {
    if (font && font->drewNothing()) report(path, reason);
  }
  if (defaultFont_ && defaultFont_->drewNothing()) report(Font::systemDefaultPath(), reason);
}

const Bitmap* Resources::image(std::string_view path) {
  return decodeOnce(TextureSource::file, path,
                    [&] { return std::optional{decodeImage(folder_->read(path, largestPictureFile))}; });
}

const Bitmap* Resources::frame(std::string_view name) {
  const auto packed = packedFrames_.find(name);
  if (packed == packedFrames_.end()) {
    // Not remembered as a failure: a sheet that is loaded later may bring it. Nor reported if a broken sheet in the
    // frame's folder, which is reported already, may have held it.
    if (!inBrokenSheet(name)) report(name, "no loaded sheet has this frame");
    return nullptr;
  }
  return decodeOnce(TextureSource::frame, name, [&]() -> std::optional<Bitmap> {
    const Bitmap* texture = image(packed->second.texturePath);
    if (!texture) return std::nullopt;  // The texture is reported in its own name.
    return cutFrame(*texture, packed->second.frame);
  });
}

bool Resources::inBrokenSheet(std::string_view frame) const {
  return std::ranges::any_of(sheets_, [frame](const auto& sheet) {
    const auto& [path, parsed] = sheet;
    return !parsed && frame.starts_with(std::string_view{path}.substr(0, path.rfind('/') + 1));
  });
}

void Resources::report(std::string_view path, std::string_view reason) {
  if (reportedPaths_.emplace(path).second) problems_.push_back(std::string{path} + ": " + std::string{reason});
}

}  // namespace lyo::platform
