#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "layout_model/client.h"
#include "layout_model/texture.h"
#include "platform/bitmap.h"
#include "platform/font.h"
#include "platform/picture_cache.h"
#include "platform/resource_file.h"
#include "platform/sheet_file.h"

namespace lyo::platform {

/// The sheets, images and fonts under one resource root, each read once. Decoded pictures are kept within a budget,
/// and one that was dropped is read again when it is next needed. A file that is missing, broken, too large or outside
/// the root is noted in `problems`, once, and from then on is simply absent.
class Resources final : public SheetCache {
public:
  static constexpr std::size_t defaultPictureBudget = std::size_t{512} << 20;

  /// Without a root no folder is read: there are no pictures, and the machine's font serves for all, so that it alone
  /// can be a problem.
  /// Throws `ResourceError`, naming the root, if it is no folder that can be searched.
  explicit Resources(const std::optional<std::filesystem::path>& root = {},
                     std::size_t pictureBudget = defaultPictureBudget);

  void load(std::string_view sheetPath) override;

  /// Null if there is no such picture. A frame is found whichever loaded sheet brought it. The picture may be dropped
  /// at the next call.
  const Bitmap* picture(const Texture& texture);
  /// The font called `file` in the root, or null if `file` is empty or that font cannot be had.
  const Font* fontInRoot(std::string_view file);
  /// `fontInRoot(file)`, or the default font if there is none. Throws what `Font::systemDefault` throws.
  const Font& font(std::string_view file);

  /// Notes each font, from the root or the machine's, that inked none of the characters drawn in it, white space
  /// aside. The machine's is named by its path. Call it once all is drawn.
  void reportFontsThatDrewNothing();

  /// Each is a path, a colon and a reason.
  const std::vector<std::string>& problems() const { return problems_; }

private:
  template <class Value>
  using ByPath = std::map<std::string, Value, std::less<>>;

  struct PackedFrame {
    SheetFrame frame;
    std::string texturePath;
  };

  template <class Read>
  auto attempt(std::string_view path, Read read) -> decltype(read());
  template <class Value, class Read>
  const Value* readOnce(ByPath<std::unique_ptr<Value>>& cache, std::string_view path, Read read);
  template <class Read>
  const Bitmap* decodeOnce(TextureSource source, std::string_view path, Read read);
  const Bitmap* image(std::string_view path);
  const Bitmap* frame(std::string_view name);
  bool inBrokenSheet(std::string_view frame) const;
  void report(std::string_view path, std::string_view reason);

  std::optional<ResourceFolder> folder_;
  ByPath<std::unique_ptr<SheetFile>> sheets_;
  ByPath<PackedFrame> packedFrames_;
  PictureCache pictures_;
  std::set<PictureCache::Key> brokenPictures_;
  ByPath<std::unique_ptr<Font>> fonts_;
  std::unique_ptr<Font> defaultFont_;
  std::set<std::string, std::less<>> reportedPaths_;
  std::vector<std::string> problems_;
};

}  // namespace lyo::platform
