#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <span>
#include <utility>

namespace lyo {

class Node;

/// A node's children in order, as one run of owning pointers. A node built from a layout starts the run in room that
/// was allocated with the node itself; a run that outgrows its room moves to the heap.
class ChildList {
public:
  using Child = std::shared_ptr<Node>;

  ChildList() = default;
  ChildList(const ChildList&) = delete;
  ChildList& operator=(const ChildList&) = delete;
  ~ChildList() {
    clear();
    if (onHeap_) ::operator delete(data_);
  }

  /// Starts the empty list in `room`: uninitialised memory for `capacity` children, which outlives the list.
  void useRoom(Child* room, std::size_t capacity);

  std::span<const Child> view() const { return {data_, size_}; }
  const Child* begin() const { return data_; }
  const Child* end() const { return data_ + size_; }

  /// Makes sure that the next `push_back` finds room, and so cannot throw.
  void makeRoomForOne() {
    if (size_ == capacity_) grow();
  }
  Child& push_back(Child child) {
    makeRoomForOne();
    return *::new (data_ + size_++) Child(std::move(child));
  }
  /// Takes `child` out and closes the gap. It must be in the list.
  Child take(const Node* child);
  void clear() {
    const std::uint32_t count = std::exchange(size_, 0);
    std::destroy(data_, data_ + count);
  }

private:
  void grow();

  Child* data_ = nullptr;
  std::uint32_t size_ = 0;
  std::uint32_t capacity_ = 0;
  bool onHeap_ = false;
};

}  // namespace lyo
