#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "layout_model/builder.h"
#include "layout_model/describe.h"
#include "layout_model/module_registry.h"
#include "tools/layoutview/module_name.h"
#include "tools/layoutview/sample_client.h"

// Defined where the tests are built with AddressSanitizer, which brings an allocator of its own that a program may not
// replace, and needs more address space than a test under a limit allows.
#ifdef __has_feature
#if __has_feature(address_sanitizer)
#define LYO_UNDER_ADDRESS_SANITIZER
#endif
#elif defined(__SANITIZE_ADDRESS__)
#define LYO_UNDER_ADDRESS_SANITIZER
#endif

namespace lyo {

inline void PrintTo(Vec2 point, std::ostream* out) { *out << '(' << point.x << ", " << point.y << ')'; }
inline void PrintTo(Size size, std::ostream* out) { *out << size.width << " x " << size.height; }

/// One of the library's layouts, by `<Folder>/<Module>`.
inline LayoutResult create(std::string_view module,
                           std::shared_ptr<SheetCache> sheets = std::make_shared<view::SheetLog>()) {
  return ModuleRegistry{view::sampleClient(std::move(sheets))}.load(view::fullPath(module)).create({});
}

/// A tree that a test describes for itself.
template <const auto& Described>
LayoutResult create(std::shared_ptr<SheetCache> sheets = std::make_shared<view::SheetLog>()) {
  static constexpr Layout layout{Described};
  return build(layout, view::sampleClient(std::move(sheets)));
}

inline auto throwsNaming(const std::string& text) {
  return testing::ThrowsMessage<LayoutError>(testing::HasSubstr(text));
}

}  // namespace lyo
