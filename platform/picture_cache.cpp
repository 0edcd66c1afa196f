/*
 * Keeps pictures in a list ordered by use, with a map from each key to its list entry; both change
 * together.
 */
#include "platform/picture_cache.h"

namespace lyo::platform {

const Bitmap* PictureCache::find(const Key& key) {
  const auto found = byKey_.find(key);
  if (found == byKey_.end()) return nullptr;
  // Splicing moves the entry without copying it, so the map's iterators and pointers to the
  // picture stay valid.
  uses_.splice(uses_.begin(), uses_, found->second);
  return &found->second->second;
}

const Bitmap* PictureCache::keep(Key key, Bitmap picture) {
  bytes_ += picture.bytes();
  uses_.emplace_front(key, std::move(picture));
  byKey_.insert_or_assign(std::move(key), uses_.begin());
  while (bytes_ > budget_ && uses_.size() > 1) {
    bytes_ -= uses_.back().second.bytes();
    // Erased first, because the key is read from the entry that `pop_back` destroys.
    byKey_.erase(uses_.back().first);
    uses_.pop_back();
  }
  return &uses_.front().second;
}

}  // namespace lyo::platform
