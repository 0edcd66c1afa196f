#pragma once

#include <cstddef>
#include <string_view>

namespace lyo {

/// A picture's path and, for a frame, the path of the sheet to load before it.
struct PicturePaths {
  std::string_view path;
  std::string_view sheet;
};

/// What `"..."_frame` and `"..."_file` give. Made empty, it is no picture.
class Picture {
public:
  constexpr Picture() = default;
  constexpr explicit Picture(const PicturePaths& paths) : paths_(&paths), given_(true) {}

  constexpr explicit operator bool() const { return given_; }
  constexpr std::string_view path() const { return paths_->path; }
  /// Empty for an image file.
  constexpr std::string_view sheet() const { return paths_->sheet; }

private:
  const PicturePaths* paths_ = nullptr;
  bool given_ = false;  // Under the sanitizers g++ cannot compare an address with null at compile time.
};

namespace detail {

/// Characters that can be a template argument, which is what gives a composed path a place in static storage.
template <std::size_t Capacity>
struct Characters {
  char letters[Capacity]{};
  std::size_t length = 0;

  constexpr Characters() = default;
  constexpr Characters(const char (&literal)[Capacity]) { append({literal, Capacity - 1}); }

  constexpr Characters& append(std::string_view more) {
    for (const char letter : more) letters[length++] = letter;
    return *this;
  }
  constexpr std::string_view view() const { return {letters, length}; }
};

/// The length of a path's first folder; 0 if it has none.
constexpr std::size_t folderLength(std::string_view path) {
  for (std::size_t i = 0; i < path.size(); ++i) {
    if (path[i] == '/') return i;
  }
  return 0;
}

inline constexpr std::string_view sheetRoot = "vorpa_res/ui/";
inline constexpr std::string_view sheetFile = "/0.plist";

template <Characters Frame>
inline constexpr auto frameName = Characters<sheetRoot.size() + Frame.length>{}.append(sheetRoot).append(Frame.view());

template <Characters Frame>
inline constexpr auto sheetPath = Characters<sheetRoot.size() + Frame.length + sheetFile.size()>{}
                                      .append(sheetRoot)
                                      .append(Frame.view().substr(0, folderLength(Frame.view())))
                                      .append(sheetFile);

template <Characters Frame>
inline constexpr PicturePaths framePaths{frameName<Frame>.view(), sheetPath<Frame>.view()};

template <Characters File>
inline constexpr auto fileName = File;

template <Characters File>
inline constexpr PicturePaths filePaths{fileName<File>.view(), {}};

}  // namespace detail

/// A frame, by its path below "vorpa_res/ui/". The sheet of the path's first folder is loaded before each use.
template <detail::Characters Frame>
constexpr Picture operator""_frame() {
  static_assert(detail::folderLength(Frame.view()) > 0 && Frame.view().ends_with(".png"),
                "a frame is written <sheet folder>/<name>.png");
  static_assert(!Frame.view().starts_with("vorpa_res/"), "a frame is written without vorpa_res/ui/");
  return Picture{detail::framePaths<Frame>};
}

/// An image file, by its whole path below the resource root.
template <detail::Characters File>
constexpr Picture operator""_file() {
  static_assert(File.view().ends_with(".png") || File.view().ends_with(".jpg"), "an image file is a .png or a .jpg");
  return Picture{detail::filePaths<File>};
}

}  // namespace lyo
