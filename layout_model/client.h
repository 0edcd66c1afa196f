#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace lyo {

/// The platform's cache of sprite sheets.
class SheetCache {
public:
  virtual ~SheetCache() = default;
  /// Makes the frames of a sheet findable by name. Called before every use of a frame, so a repeat must be harmless.
  virtual void load(std::string_view sheetPath) = 0;
};

/// Texts by number.
class StringTable {
public:
  virtual ~StringTable() = default;
  virtual std::optional<std::string> entry(int index) const = 0;
};

/// Whatever the client wants every `LayoutResult` to carry. The layouts attach it and never look inside.
class ExtensionTable {
public:
  virtual ~ExtensionTable() = default;
};

/// What the layouts need from the rest of the client. All four are required.
struct Client {
  std::shared_ptr<SheetCache> sheetCache;
  std::shared_ptr<ExtensionTable> VykExtend;
  std::shared_ptr<const StringTable> QvtString1;  ///< Button titles.
  std::shared_ptr<const StringTable> QvtString2;  ///< Label texts.
};

}  // namespace lyo
