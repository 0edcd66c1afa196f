// A made-up copy of the game's resources: every sheet, frame, image file and font that the layouts name.
#pragma once

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>

#include "layout_model/module_registry.h"
#include "platform/bitmap.h"
#include "tests/textures_of.h"
#include "tools/layoutview/sample_client.h"

namespace lyo {

/// Each sheet's texture is `textureSide` pixels square, with its frames in a grid, and each image file is a small
/// PNG, all in a pattern of coloured squares. "font0.ttf" is the machine's Chinese font.
inline void writeGameAssets(const std::filesystem::path& root, int textureSide) {
  std::map<std::string, std::set<std::string>> framesOfSheet;
  std::set<std::string> files;
  for (const std::string_view path : ModuleRegistry::paths()) {
    const auto sheets = std::make_shared<view::SheetLog>();
    const std::vector<Texture> textures = texturesOf(ModuleRegistry{view::sampleClient(sheets)}.load(path).create({}));
    for (const Texture& texture : textures) {
      if (texture.source == TextureSource::file) files.insert(texture.path.string());
    }
    for (const auto& [frame, sheet] : framesWithLoads(textures, sheets->loads)) framesOfSheet[sheet].insert(frame);
  }

  const auto prepare = [&](const std::filesystem::path& path) {
    std::filesystem::create_directories((root / path).parent_path());
    return root / path;
  };
  const auto writeBitmap = [&](const std::filesystem::path& path, int side) {
    platform::Bitmap bitmap{side, side};
    bitmap.fillRows([&](int y, std::span<std::uint32_t> pixels) {
      for (int x = 0; x < side; ++x) pixels[x] = 0xFF000000 | (x / 8 * 0x3F1D + y / 8 * 0x1B5B17) % 0xFFFFFF;
    });
    bitmap.writePng(prepare(path));
  };

  std::optional<std::filesystem::path> texture;  // One serves for all, and is written once.
  for (const auto& [sheet, frames] : framesOfSheet) {
    const int columns = static_cast<int>(std::ceil(std::sqrt(frames.size())));
    const int cell = textureSide / columns;
    std::ofstream xml{prepare(sheet)};
    xml << "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>frames</key><dict>";
    int index = 0;
    for (const std::string& frame : frames) {
      const int x = index % columns * cell, y = index / columns * cell;
      xml << "<key>" << frame << "</key><dict><key>frame</key><string>{{" << x << ',' << y << "},{" << cell << ','
          << cell << "}}</string></dict>";
      ++index;
    }
    xml << "</dict><key>metadata</key><dict><key>textureFileName</key><string>0.png</string></dict></dict></plist>";
    const std::filesystem::path path = std::filesystem::path{sheet}.replace_filename("0.png");
    if (texture) {
      std::filesystem::copy_file(*texture, prepare(path));
    } else {
      writeBitmap(path, textureSide);
      texture = root / path;
    }
  }
  for (const std::string& file : files) writeBitmap(file, 64);
  std::filesystem::copy_file("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", prepare("font0.ttf"));
}

}  // namespace lyo
