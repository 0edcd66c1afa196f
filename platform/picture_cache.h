#pragma once

#include <list>
#include <map>
#include <string>

#include "layout_model/texture.h"
#include "platform/bitmap.h"

namespace lyo::platform {

/// Decoded pictures under a budget of bytes: once they pass it, the least recently used are dropped.
class PictureCache {
public:
  using Key = std::pair<TextureSource, std::string>;

  explicit PictureCache(std::size_t budget) : budget_(budget) {}

  /// Null if the picture is not held. Otherwise it is now the most recently used.
  const Bitmap* find(const Key& key);
  /// Holds `picture` under a key that is not yet held. It stays even if it alone passes the budget.
  const Bitmap* keep(Key key, Bitmap picture);

private:
  using Use = std::pair<Key, Bitmap>;

  std::list<Use> uses_;  // The most recent first.
  std::map<Key, std::list<Use>::iterator> byKey_;
  std::size_t bytes_ = 0;
  std::size_t budget_;
};

}  // namespace lyo::platform
