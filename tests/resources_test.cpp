#include "platform/resources.h"

#include <gmock/gmock.h>

#include <cstdio>

#include "platform/resource_file.h"
#include "tests/asset_folder.h"

// After <cstdio>, which it needs and does not include.
#include <jpeglib.h>

namespace lyo::platform {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

constexpr Pixel o = clear, R = red, G = green, B = blue, W = white;

std::string frameEntry(const std::string& name, const std::string& rect, const std::string& more = "") {
  return "<key>" + name + "</key><dict><key>frame</key><string>" + rect + "</string>" + more + "</dict>";
}

std::string sheetOf(const std::string& frames) {
  return "<?xml version='1.0'?><plist><dict><key>frames</key><dict>" + frames +
         "</dict><key>metadata</key><dict><key>textureFileName</key><string>atlas.png</string></dict></dict></plist>";
}

std::string redJpeg() {
  jpeg_compress_struct state{};
  jpeg_error_mgr errors{};
  state.err = jpeg_std_error(&errors);
  jpeg_create_compress(&state);
  std::array<unsigned char, 4096> buffer{};
  unsigned char* out = buffer.data();
  unsigned long size = buffer.size();
  jpeg_mem_dest(&state, &out, &size);
  state.image_width = 1;
  state.image_height = 64;
  state.input_components = 3;
  state.in_color_space = JCS_RGB;
  jpeg_set_defaults(&state);
  jpeg_start_compress(&state, TRUE);
  JSAMPLE pixel[] = {255, 0, 0};
  for (JSAMPROW row = pixel; state.next_scanline < state.image_height;) jpeg_write_scanlines(&state, &row, 1);
  jpeg_finish_compress(&state);
  jpeg_destroy_compress(&state);
  return {out, out + size};
}

struct ResourcesTest : testing::Test {
  ResourcesTest() { assets.writePng("ui/atlas.png", {{R, G, B}, {W, W, W}}); }

  const Bitmap* frame(const char* name) { return resources.picture({name, TextureSource::frame}); }
  const Bitmap* file(const char* path) { return resources.picture({path, TextureSource::file}); }

  AssetFolder assets;
  Resources resources{assets.root()};
};

TEST_F(ResourcesTest, AFrameIsFoundByItsFullNameAndComesOutUprightAndUntrimmed) {
  assets.write("ui/0.plist", sheetOf(frameEntry("elsewhere/plain.png", "{{1,0},{2,1}}") +
                                     frameEntry("ui/turned.png", "{{0,0},{2,3}}", "<key>rotated</key><true/>") +
                                     frameEntry("ui/trimmed.png", "{{2,0},{1,1}}",
                                                "<key>offset</key><string>{1,0.5}</string>"
                                                "<key>sourceSize</key><string>{3,2}</string>")));
  EXPECT_EQ(frame("elsewhere/plain.png"), nullptr) << "before its sheet is loaded";
  resources.load("ui/0.plist");
  ASSERT_TRUE(frame("elsewhere/plain.png") && frame("ui/turned.png") && frame("ui/trimmed.png"));
  EXPECT_EQ(pixelsOf(*frame("elsewhere/plain.png")), (Pixels{{G, B}}));
  EXPECT_EQ(pixelsOf(*frame("ui/turned.png")), (Pixels{{B, W}, {G, W}, {R, W}}));
  EXPECT_EQ(pixelsOf(*frame("ui/trimmed.png")), (Pixels{{o, o, B}, {o, o, o}}));
}

TEST_F(ResourcesTest, EachFileIsReadOnce) {
  assets.write("ui/0.plist", sheetOf(frameEntry("ui/a.png", "{{0,0},{1,1}}")));
  resources.load("ui/0.plist");
  const Bitmap* atlas = file("ui/atlas.png");
  std::filesystem::remove_all(assets.root() / "ui");
  resources.load("ui/0.plist");
  EXPECT_EQ(file("ui/atlas.png"), atlas);
  EXPECT_NE(frame("ui/a.png"), nullptr);
  EXPECT_THAT(resources.problems(), ElementsAre());
}

TEST_F(ResourcesTest, ReadsJpeg) {
  assets.write("photo.jpg", redJpeg());
  ASSERT_NE(file("photo.jpg"), nullptr);
  EXPECT_EQ(file("photo.jpg")->height(), 64);
  EXPECT_EQ(pixelAt(*file("photo.jpg"), 0, 0) & 0xFFF0F0F0, 0xFFF00000);
}

TEST_F(ResourcesTest, ABrokenImageIsNamedOnce) {
  const std::string png = readFile(assets.root() / "ui/atlas.png");
  const std::string jpeg = redJpeg();
  assets.write("empty.png", "");
  assets.write("cut.png", png.substr(0, png.size() - 20));
  assets.write("huge.png", std::string{png}.replace(16, 1, "\x7F"));
  assets.write("headless.jpg", jpeg.substr(0, 30));
  assets.write("cut.jpg", jpeg.substr(0, jpeg.size() - 12));
  std::size_t problems = 0;
  for (const char* path : {"absent.png", "ui", "empty.png", "cut.png", "huge.png", "headless.jpg", "cut.jpg"}) {
    EXPECT_FALSE(file(path) || file(path)) << path;
    ASSERT_EQ(resources.problems().size(), ++problems) << path;
    EXPECT_THAT(resources.problems().back(), StartsWith(path));
  }
}

TEST_F(ResourcesTest, ABrokenSheetOrFrameIsNamedOnce) {
  const std::string sound = sheetOf(frameEntry("a.png", "{{0,0},{1,1}}"));
  const std::pair<std::string, const char*> cases[] = {
      {sound.substr(0, sound.size() / 2), "ui/0.plist"},
      {"<plist><dict/></plist>", "ui/0.plist"},
      {sheetOf(frameEntry("a.png", "{{0,0},{one,1}}")), "ui/0.plist"},
      {sheetOf(frameEntry("a.png", "{{0,0},{1e99,1}}")), "ui/0.plist"},
      {sheetOf(frameEntry("a.png", "{{2,0},{2,1}}")), "a.png"},
      {sheetOf(frameEntry("a.png", "{{-1,0},{1,1}}")), "a.png"},
      {sheetOf(frameEntry("a.png", "{{0,0},{3,2}}", "<key>rotated</key><true/>")), "a.png"},
  };
  for (const auto& [xml, culprit] : cases) {
    assets.write("ui/0.plist", xml);
    resources = Resources{assets.root()};
    for (int use = 0; use < 2; ++use) {
      resources.load("ui/0.plist");
      EXPECT_EQ(frame("a.png"), nullptr) << xml;
    }
    EXPECT_THAT(resources.problems(), testing::Contains(StartsWith(culprit)).Times(1)) << xml;
    EXPECT_THAT(resources.problems(), testing::Contains(StartsWith("a.png")).Times(1)) << "asked for twice: " << xml;
  }
}

TEST_F(ResourcesTest, TheGameFontComesFromTheRootUnlessItIsBroken) {
  const std::string sound = readFile("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc");
  assets.write("font0.ttf", sound);
  EXPECT_NE(&resources.font("font0.ttf"), &resources.font(""));

  // At four million bytes the glyphs are all there, and only a later table is lost.
  for (const std::size_t length : {0, 5'000, 4'000'000}) {
    assets.write("font0.ttf", sound.substr(0, length));
    resources = Resources{assets.root()};
    EXPECT_EQ(&resources.font("font0.ttf"), &resources.font("")) << length;
    resources.font("font0.ttf");
    EXPECT_THAT(resources.problems(), ElementsAre(StartsWith("font0.ttf"))) << length;
  }
}

}  // namespace
}  // namespace lyo::platform
