// Preloaded into layoutview by the command-line test. With FAIL_NEW_LARGER_THAN set to a number of bytes, every larger
// allocation by `new` throws std::bad_alloc, as where memory has run out.
#include <cstdint>
#include <cstdlib>
#include <new>

namespace {

std::size_t largest() {
  static const std::size_t bytes = [] {
    const char* text = std::getenv("FAIL_NEW_LARGER_THAN");
    return text ? std::strtoull(text, nullptr, 10) : SIZE_MAX;
  }();
  return bytes;
}

}  // namespace

void* operator new(std::size_t size) {
  if (size <= largest()) {
    if (void* block = std::malloc(size ? size : 1)) return block;
  }
  throw std::bad_alloc{};
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t /*size*/) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t /*size*/) noexcept { std::free(block); }
