/*
 * Manages the storage behind a node's children, which may be borrowed room or a heap block.
 */
#include "layout_model/child_list.h"

#include <algorithm>

namespace lyo {

void ChildList::useRoom(Child* room, std::size_t capacity) {
  data_ = room;
  capacity_ = static_cast<std::uint32_t>(capacity);
}

ChildList::Child ChildList::take(const Node* child) {
  Child* const place = std::find_if(data_, data_ + size_, [child](const Child& each) { return each.get() == child; });
  Child taken = std::move(*place);
  std::move(place + 1, data_ + size_, place);
  std::destroy_at(data_ + --size_);
  return taken;
}

void ChildList::grow() {
  // Room for 1 grows to 4, room for 3 to 6 and then to 12.
  const std::uint32_t capacity = std::max<std::uint32_t>(4, 2 * capacity_);
  auto* const larger = static_cast<Child*>(::operator new(capacity * sizeof(Child)));
  std::uninitialized_move(data_, data_ + size_, larger);
  std::destroy(data_, data_ + size_);
  // Borrowed room belongs to the node's block and must not be freed here.
  if (onHeap_) ::operator delete(data_);
  data_ = larger;
  capacity_ = capacity;
  onHeap_ = true;
}

}  // namespace lyo
