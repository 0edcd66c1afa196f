#pragma once

#include <memory>

namespace lyo::platform {

template <auto Release>
struct Releaser {
  template <class Object>
  void operator()(Object* object) const {
    Release(object);
  }
};

/// Owns an object of a C library and gives it back through that library's `Release` function.
template <class Object, auto Release>
using Handle = std::unique_ptr<Object, Releaser<Release>>;

}  // namespace lyo::platform
