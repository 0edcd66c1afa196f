/*
 * Checks how pictures, sheets of frames and fonts are read from a resource folder and what is said
 * when one cannot be. Most tests write files into a folder of their own, ask `Resources` for them
 * and compare both the result and `problems()`, the list of complaints in the order they arose.
 * What was read or refused is remembered, so a test that rewrites a file makes a new `Resources`
 * first. Tests that change the user, the limits or the mounts of a process, or that might hang,
 * run in a child process and report by its exit code or its error output.
 */
#include "platform/resources.h"

#include <gmock/gmock.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <fstream>
#include <thread>

#include "platform/resource_file.h"
#include "tests/asset_folder.h"
#include "tests/support.h"

// After <cstdio>, which it needs and does not include.
#include <jpeglib.h>

namespace lyo::platform {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

constexpr Pixel o = clear, R = red, G = green, B = blue, W = white;

// `rect` is the frame's place in the texture, written "{{x,y},{width,height}}" from the top left.
// `more` takes further keys of the frame, such as `rotated` or `offset`.
std::string frameEntry(const std::string& name, const std::string& rect, const std::string& more = "") {
  return "<key>" + name + "</key><dict><key>frame</key><string>" + rect + "</string>" + more + "</dict>";
}

// `frames` is a run of `frameEntry` results. `texture` is named from the sheet's own folder, so
// the default is "ui/atlas.png" for a sheet in "ui".
std::string sheetOf(const std::string& frames, const std::string& texture = "atlas.png") {
  return "<?xml version='1.0'?><plist><dict><key>frames</key><dict>" + frames +
         "</dict><key>metadata</key><dict><key>textureFileName</key><string>" + texture +
         "</string></dict></dict></plist>";
}

// The callers name these fields in designated initialisers, which must follow the order of
// declaration, so a field moved here breaks them.
struct JpegForm {
  bool adobeMarker = true;
  bool progressive = false;
  JDIMENSION width = 1;
  JDIMENSION height = 64;
};

/// A picture all of `pixel`, given in the components of `space`.
std::string jpegOf(J_COLOR_SPACE space, std::vector<JSAMPLE> pixel, JpegForm form = {}) {
  jpeg_compress_struct state{};
  jpeg_error_mgr errors{};
  // The standard error handler ends the whole process on a fatal error, so a call wrongly set up
  // here stops the tests instead of returning a bad picture.
  state.err = jpeg_std_error(&errors);
  jpeg_create_compress(&state);
  unsigned char* out = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&state, &out, &size);
  state.image_width = form.width;
  state.image_height = form.height;
  state.input_components = static_cast<int>(pixel.size());
  state.in_color_space = space;
  // The defaults depend on the colour space and the count of components, so those are set before.
  // They also decide on Adobe's marker and on a sequential file, so the form's choices come after.
  jpeg_set_defaults(&state);
  state.write_Adobe_marker = form.adobeMarker;
  if (form.progressive) jpeg_simple_progression(&state);
  jpeg_start_compress(&state, TRUE);
  std::vector<JSAMPLE> row;
  for (JDIMENSION x = 0; x < form.width; ++x) row.insert(row.end(), pixel.begin(), pixel.end());
  // Each line of the picture is the same row, handed over again until the library's own count of
  // lines reaches the height.
  for (JSAMPROW samples = row.data(); state.next_scanline < state.image_height;) {
    jpeg_write_scanlines(&state, &samples, 1);
  }
  // Finishing writes out what is still buffered and settles `out` and `size`, so the bytes are
  // copied only after it.
  jpeg_finish_compress(&state);
  jpeg_destroy_compress(&state);
  std::string bytes{out, out + size};
  // The library allocated this buffer with `malloc`, since it was given none, and leaves it to the
  // caller. Destroying the compressor does not free it.
  std::free(out);
  return bytes;
}

std::string redJpeg() { return jpegOf(JCS_RGB, {255, 0, 0}); }

/// The checksum that closes each chunk of a PNG file.
std::uint32_t crc32(std::string_view bytes) {
  std::uint32_t crc = 0xFFFFFFFF;
  for (const char byte : bytes) {
    crc ^= static_cast<unsigned char>(byte);
    // Bit by bit, lowest first, which is slow but needs no table, and the files here are small.
    for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (crc & 1 ? 0xEDB88320 : 0);
  }
  return ~crc;
}

/// `png` with another size in its header, which is sound but for what follows it.
std::string withSize(std::string png, std::uint32_t width, std::uint32_t height) {
  // Numbers in a PNG file have their highest byte first: 8193 is written 00 00 20 01.
  const auto put = [&png](std::size_t at, std::uint32_t number) {
    for (int byte = 0; byte < 4; ++byte) png[at + byte] = static_cast<char>(number >> (24 - 8 * byte));
  };
  // The header chunk follows 8 bytes of signature: 4 of length from 8, 4 of type from 12, then the
  // width at 16 and the height at 20.
  put(16, width);
  put(20, height);
  // The checksum covers the type and 13 bytes of data, 17 in all, and stands right after them at
  // 29. Left as it was, it would have the file refused for its checksum and not for its size.
  put(29, crc32(std::string_view{png}.substr(12, 17)));
  return png;
}

/// Each channel within `steps`, as a lossy file keeps it.
bool closeTo(Pixel pixel, Pixel expected, int steps) {
  for (const int shift : {0, 8, 16, 24}) {
    // Taken as signed numbers, since the difference of two unsigned ones would wrap when the first
    // is the smaller.
    if (std::abs(static_cast<int>(pixel >> shift & 0xFF) - static_cast<int>(expected >> shift & 0xFF)) > steps) {
      return false;
    }
  }
  return true;
}

// The atlas is 3 pixels wide and 2 high: red, green and blue above a row of white. The frames in
// the tests below are cut from it.
struct ResourcesTest : testing::Test {
  ResourcesTest() { assets.writePng("ui/atlas.png", {{R, G, B}, {W, W, W}}); }

  // A frame is sought by its name in the sheets loaded so far, a file by its path in the folder.
  // Both give null when there is nothing to show, and the reason then stands in `problems()`.
  const Bitmap* frame(std::string_view name) { return resources.picture({name, TextureSource::frame}); }
  const Bitmap* file(std::string_view path) { return resources.picture({path, TextureSource::file}); }

  AssetFolder assets;
  Resources resources{assets.root()};
};

// The turned frame is 2 by 3 upright but lies in the atlas as 3 by 2, so its top row comes from
// the atlas's last column. The trimmed one puts its pixel's middle one right and half up of the
// middle of a 3 by 2 picture, at (1.5 + 1, 1 + 0.5), which is the last column of the upper row.
TEST_F(ResourcesTest, AFrameIsFoundByItsFullNameAndComesOutUprightAndUntrimmed) {
  assets.write("ui/0.plist", sheetOf(frameEntry("elsewhere/plain.png", "{{1,0},{2,1}}") +
                                     frameEntry("ui/turned.png", "{{0,0},{2,3}}", "<key>rotated</key><true/>") +
                                     frameEntry("ui/trimmed.png", "{{2,0},{1,1}}",
                                                "<key>offset</key><string>{1,0.5}</string>"
                                                "<key>sourceSize</key><string>{3,2}</string>")));
  // Asking too early must not settle the matter: the same name is found once its sheet is loaded.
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
  // With the folder gone, a second reading would fail and leave a problem. The same pointer and an
  // empty list show that none was tried.
  std::filesystem::remove_all(assets.root() / "ui");
  resources.load("ui/0.plist");
  EXPECT_EQ(file("ui/atlas.png"), atlas);
  EXPECT_NE(frame("ui/a.png"), nullptr);
  EXPECT_THAT(resources.problems(), ElementsAre());
}

// Inks multiply: in the plain ink picture full magenta takes away all green, and black at 128
// leaves (255 - 0) * (255 - 128) / 255 = 127 of red and blue, which is 0x7F. Encoding is lossy, so
// channels may be 4 steps off unless a case says nought.
TEST_F(ResourcesTest, ReadsJpegInColourGreyOrInk) {
  const struct {
    const char* file;
    std::string bytes;
    Pixel expected;
    int steps = 4;
  } cases[] = {
      {"colour.jpg", redJpeg(), 0xFFFF0000},
      {"grey.jpg", jpegOf(JCS_GRAYSCALE, {136}), 0xFF888888},
      // With Adobe's marker each ink is stored inverted: none of cyan, all of magenta and yellow, no black.
      {"ink.jpg", jpegOf(JCS_CMYK, {255, 0, 0, 255}), 0xFFFF0000},
      {"plain-ink.jpg", jpegOf(JCS_CMYK, {0, 255, 0, 128}, {.adobeMarker = false}), 0xFF7F007F},
      // A flat picture at the ends of the range comes through exactly: no ink is white, and full black is black.
      {"no-ink.jpg", jpegOf(JCS_CMYK, {255, 255, 255, 255}), 0xFFFFFFFF, 0},
      {"black-ink.jpg", jpegOf(JCS_CMYK, {255, 255, 255, 0}), 0xFF000000, 0},
      {"plain-no-ink.jpg", jpegOf(JCS_CMYK, {0, 0, 0, 0}, {.adobeMarker = false}), 0xFFFFFFFF, 0},
      {"plain-black-ink.jpg", jpegOf(JCS_CMYK, {0, 0, 0, 255}, {.adobeMarker = false}), 0xFF000000, 0},
  };
  for (const auto& [path, bytes, expected, steps] : cases) {
    assets.write(path, bytes);
    ASSERT_NE(file(path), nullptr) << path;
    EXPECT_EQ(file(path)->height(), 64) << path;
    EXPECT_PRED3(closeTo, pixelAt(*file(path), 0, 0), expected, steps) << path;
  }
  EXPECT_THAT(resources.problems(), ElementsAre());
}

TEST_F(ResourcesTest, ABrokenImageIsNamedOnce) {
  const std::string png = readFile(assets.root() / "ui/atlas.png", largestPictureFile);
  const std::string jpeg = redJpeg();
  assets.write("empty.png", "");
  // The last 12 bytes are the chunk that ends the file, so a cut of 20 also takes the end of the
  // chunk before it.
  assets.write("cut.png", png.substr(0, png.size() - 20));
  // The signature and the whole header chunk are 8 + 25 = 33 bytes. The file thus starts out
  // sound, and the trouble shows only in what follows.
  assets.write("garbled.png", png.substr(0, 33) + std::string(png.size() - 33, '\xFF'));
  // Byte 16 is the highest of the width, which becomes more than two thousand million. The
  // checksum is left as it was.
  assets.write("huge.png", std::string{png}.replace(16, 1, "\x7F"));
  assets.write("headless.jpg", jpeg.substr(0, 30));
  assets.write("cut.jpg", jpeg.substr(0, jpeg.size() - 12));
  std::size_t problems = 0;
  const char* const broken[] = {"absent.png",  "ui",       "empty.png",    "cut.png",
                                "garbled.png", "huge.png", "headless.jpg", "cut.jpg"};
  for (const char* path : broken) {
    // Asked for twice, as the second call runs when the first gives null. The count below still
    // goes up by one only.
    EXPECT_FALSE(file(path) || file(path)) << path;
    ASSERT_EQ(resources.problems().size(), ++problems) << path;
    EXPECT_THAT(resources.problems().back(), StartsWith(path));
  }
  // The decoder reports a garbled file as a want of memory, but memory is not short here.
  EXPECT_THAT(resources.problems(), testing::Contains("garbled.png: truncated or malformed PNG"));

  // Nor is it read again, even once it is mended.
  for (const char* path : broken) {
    // One of these paths is a folder and not a file, hence the removal of everything under it
    // before a sound picture takes its place.
    std::filesystem::remove_all(assets.root() / path);
    assets.write(path, png);
    EXPECT_EQ(file(path), nullptr) << path;
  }
}

TEST_F(ResourcesTest, APictureMayBeAsLargeAsTheLargestSideAndNoLarger) {
  constexpr int largest = Bitmap::largestSide;
  assets.writePng("wide.png", {std::vector<Pixel>(largest, R)});
  assets.writePng("tall.png", Pixels(largest, {R}));
  const std::string wide = readFile(assets.root() / "wide.png", largestPictureFile);
  // Only the header is changed, with its checksum made to match. The refusal must therefore come
  // from the size it gives, one past the limit, and not from the pixels, which are still those of
  // the smaller picture.
  assets.write("wider.png", withSize(wide, largest + 1, 1));
  assets.write("taller.png", withSize(wide, 1, largest + 1));

  ASSERT_TRUE(file("wide.png") && file("tall.png"));
  EXPECT_EQ(file("wide.png")->width(), largest);
  EXPECT_EQ(file("tall.png")->height(), largest);
  EXPECT_FALSE(file("wider.png") || file("taller.png"));
  EXPECT_THAT(resources.problems(),
              ElementsAre(HasSubstr("8193 x 1 is empty or too large"), HasSubstr("1 x 8193 is empty or too large")));
}

// The first four sheets cannot be read at all: cut in half, without frames, or with a number that
// is no number or is out of range. The others read well, but their frame does not fit the atlas:
// columns 2 and 3 of three, a start at -1, and a turned 3 by 2 that needs 3 rows where there are
// 2.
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
    // Made anew, as the sheet and the frame of the case before are remembered as broken.
    resources = Resources{assets.root()};
    for (int use = 0; use < 2; ++use) {
      resources.load("ui/0.plist");
      EXPECT_EQ(frame("a.png"), nullptr) << xml;
    }
    EXPECT_THAT(resources.problems(), testing::Contains(StartsWith(culprit)).Times(1)) << xml;
    // The frame lies outside "ui", the broken sheet's folder, so it has a complaint of its own
    // besides the sheet's.
    EXPECT_THAT(resources.problems(), testing::Contains(StartsWith("a.png")).Times(1)) << "asked for twice: " << xml;
  }
}

TEST_F(ResourcesTest, TheFramesOfABrokenSheetAreLeftToItsReport) {
  assets.write("ui/0.plist", "<plist>");
  resources.load("ui/0.plist");
  // The frames under "ui", however deep, are taken to be the broken sheet's and draw no complaint
  // of their own. "uix" only begins with the same letters, so whole folder names must be compared.
  for (const char* name : {"ui/a.png", "ui/deeper/b.png", "uix/c.png"}) EXPECT_EQ(frame(name), nullptr) << name;
  EXPECT_THAT(resources.problems(),
              ElementsAre(StartsWith("ui/0.plist: malformed sheet"), StartsWith("uix/c.png: no loaded sheet")));
}

TEST_F(ResourcesTest, APathThatLeadsOutOfTheFolderIsRefused) {
  const AssetFolder elsewhere;
  elsewhere.writePng("atlas.png", {{R}});
  const std::string absolute = (elsewhere.root() / "atlas.png").string();
  // Up from the root and down into the other folder beside it. This relies on both folders being
  // made in the same parent.
  const std::string climbing = "../" + elsewhere.root().filename().string() + "/atlas.png";

  // A sheet's texture is named from the sheet's own folder.
  for (const std::string& texture : {absolute, "../" + climbing, "deeper/../../" + climbing}) {
    assets.write("ui/0.plist", sheetOf(frameEntry("a.png", "{{0,0},{1,1}}"), texture));
    resources = Resources{assets.root()};
    resources.load("ui/0.plist");
    EXPECT_EQ(frame("a.png"), nullptr) << texture;
    EXPECT_THAT(resources.problems(), ElementsAre(HasSubstr("out of the resource folder"))) << texture;
  }

  resources = Resources{assets.root()};
  std::size_t problems = 0;
  // The last path holds a zero byte after the two dots. Its length is given because a C string
  // would end there, and the system would take such a path for "..".
  for (const std::string& path : {absolute, climbing, "ui/../" + climbing, std::string{"..\0/atlas.png", 13}}) {
    EXPECT_EQ(file(path), nullptr) << path;
    ASSERT_EQ(resources.problems().size(), ++problems) << path;
    EXPECT_THAT(resources.problems().back(), AllOf(StartsWith(path), HasSubstr("out of the resource folder")));
  }
  // A font that is refused is replaced by the system's own, which is what the empty name gives.
  EXPECT_EQ(&resources.font("../font0.ttf"), &resources.font(""));
  EXPECT_THAT(resources.problems().back(), StartsWith("../font0.ttf: the path leads out"));
  resources.load("");
  EXPECT_THAT(resources.problems().back(), StartsWith(": the path leads out")) << "the folder itself";
  EXPECT_NE(file("ui/../ui/atlas.png"), nullptr) << "a path that stays inside";
}

TEST_F(ResourcesTest, ALinkIsFollowedOnlyWhereItLeadsInsideTheFolder) {
  const AssetFolder elsewhere;
  elsewhere.writePng("atlas.png", {{R}});
  // A folder beside the root whose name begins with the root's.
  const AssetFolder sibling{assets.root().string() + "2"};
  sibling.writePng("atlas.png", {{R}});
  const std::string home = assets.root().filename().string();
  // The target is stored as it is given. A relative one is therefore read from the folder that
  // holds the link, not from the root or the working folder.
  const auto link = [&](const std::string& name, const std::filesystem::path& target) {
    std::filesystem::create_directories((assets.root() / name).parent_path());
    std::filesystem::create_symlink(target, assets.root() / name);
  };
  link("near.png", "ui/atlas.png");
  link("ui/absolute.png", assets.root() / "ui/atlas.png");
  link("ui/absolute-roundabout.png", assets.root() / ".././" / home / "ui/../ui//atlas.png");
  // The system stays at the top when told to climb past it.
  link("ui/past-the-top.png", "/../.." / std::filesystem::canonical(assets.root()).relative_path() / "ui/atlas.png");
  link("folder", "ui");
  // Climbs above the root and comes back in by the folder's own name, which is allowed, since only
  // where the walk ends up counts.
  link("ui/out-and-back", "../../" + home);
  link("ui/via-folder.png", "../folder/../folder/atlas.png");
  // As many links in a row as the system follows.
  for (int step = 1; step < 40; ++step) link("chain/" + std::to_string(step), std::to_string(step + 1));
  link("chain/40", "../ui/atlas.png");

  link("passwd.png", "/etc/passwd");
  link("ui/outside.png", elsewhere.root() / "atlas.png");
  link("ui/climbing.png", "../../" + elsewhere.root().filename().string() + "/atlas.png");
  link("away", elsewhere.root());
  link("ui/nowhere-outside.png", elsewhere.root() / "absent.png");
  link("ui/climbing-nowhere.png", "../../" + elsewhere.root().filename().string() + "/absent.png");
  // The sibling's path starts with the very characters of the root's, so comparing the two as
  // plain text would take it for a part of the folder.
  link("ui/to-sibling.png", sibling.root() / "atlas.png");
  link("ui/climbing-to-sibling.png", "../../" + sibling.root().filename().string() + "/atlas.png");
  link("up", "..");
  link("top", "/");

  for (const char* path : {"near.png", "ui/absolute.png", "ui/absolute-roundabout.png", "ui/past-the-top.png",
                           "folder/atlas.png", "ui/out-and-back/ui/atlas.png", "ui/via-folder.png", "chain/1"}) {
    ASSERT_NE(file(path), nullptr) << path;
    EXPECT_EQ(pixelsOf(*file(path)), pixelsOf(*file("ui/atlas.png"))) << path;
  }
  EXPECT_THAT(resources.problems(), ElementsAre());
  std::size_t problems = 0;
  // What is there and what is absent outside get the same answer: "up/atlas.png" and
  // "ui/nowhere-outside.png" lead to nothing, yet the message says only that a link leads out.
  for (const std::string& path : std::vector<std::string>{
           "passwd.png", "ui/outside.png", "ui/climbing.png", "away/atlas.png", "ui/nowhere-outside.png",
           "ui/climbing-nowhere.png", "ui/to-sibling.png", "ui/climbing-to-sibling.png", "up/" + home + "2/atlas.png",
           "up/atlas.png", "up", "top/etc/passwd", "top"}) {
    EXPECT_EQ(file(path), nullptr) << path;
    ASSERT_EQ(resources.problems().size(), ++problems) << path;
    EXPECT_EQ(resources.problems().back(), path + ": a link leads out of the resource folder");
  }

  // The folder may itself be named by a link, and an absolute link inside may be written through that name.
  const AssetFolder links;
  std::filesystem::create_symlink(assets.root(), links.root() / "assets");
  // Again a name that goes on where the folder's name ends, this time among the links.
  std::filesystem::create_symlink(sibling.root(), links.root() / "assets2");
  link("ui/through-name.png", links.root() / "assets/./ui/atlas.png");
  std::filesystem::create_directory(links.root() / "sub");
  link("ui/through-spelt-name.png", links.root() / "sub/..//./assets/ui/atlas.png");
  link("ui/through-longer-name.png", links.root() / "assets2/atlas.png");
  EXPECT_EQ(file("ui/through-name.png"), nullptr) << "from the folder's canonical name, it leads out";
  // Opened by the link's name, the folder answers to that name and to its canonical one, so links
  // written through either lead inside.
  resources = Resources{links.root() / "assets"};
  EXPECT_NE(file("folder/atlas.png"), nullptr);
  EXPECT_NE(file("ui/absolute.png"), nullptr);
  EXPECT_NE(file("ui/through-name.png"), nullptr);
  EXPECT_EQ(file("away/atlas.png"), nullptr);
  EXPECT_EQ(file("ui/through-longer-name.png"), nullptr);
  EXPECT_THAT(resources.problems(), ElementsAre(StartsWith("away/atlas.png: a link leads out"),
                                                StartsWith("ui/through-longer-name.png: a link leads out")));
  // The spelling in the link differs in its doubled slash, its single dot and the missing slash at
  // the end. These do not matter, while "sub/.." stands in both.
  resources = Resources{links.root() / "./sub/../assets/"};
  EXPECT_NE(file("ui/through-spelt-name.png"), nullptr) << "as the folder's name was spelt";

  // Named from the working folder, the folder is known by its name made absolute.
  const std::filesystem::path working = std::filesystem::current_path();
  std::filesystem::current_path(links.root());
  link("ui/through-working-folder.png", std::filesystem::current_path() / "assets/ui/atlas.png");
  resources = Resources{"assets"};
  // The working folder is put back before the picture is asked for, so the name "assets" must have
  // been made absolute when `resources` was constructed.
  std::filesystem::current_path(working);
  EXPECT_NE(file("ui/through-working-folder.png"), nullptr);
}

TEST_F(ResourcesTest, AMissingFileIsNamedWithTheSystemsReason) {
  std::filesystem::create_symlink("absent.png", assets.root() / "ui/gone.png");
  std::filesystem::create_symlink(assets.root() / "absent.png", assets.root() / "ui/gone-absolute.png");
  std::filesystem::create_symlink("atlas.png", assets.root() / "ui/near.png");
  // A slash at the end asks for a folder, so the system refuses this link though the file it names
  // is there.
  std::filesystem::create_symlink("atlas.png/", assets.root() / "ui/slashed.png");
  const std::pair<const char*, const char*> cases[] = {
      {"absent.png", "No such file or directory"},
      {"absent/atlas.png", "No such file or directory"},
      {"ui/gone.png", "No such file or directory"},
      {"ui/gone-absolute.png", "No such file or directory"},
      {"ui/atlas.png/deeper.png", "Not a directory"},
      {"ui/atlas.png/", "Not a directory"},
      {"ui/near.png/", "Not a directory"},
      {"ui/slashed.png", "Not a directory"},
  };
  for (const auto& [path, reason] : cases) {
    EXPECT_EQ(file(path), nullptr) << path;
    EXPECT_EQ(resources.problems().back(), std::string{path} + ": " + reason);
    // And as the system says it of a font.
    const auto readAsFont = [this, path = path] { readFile(assets.root() / path, largestFontFile); };
    // `readFile` throws the bare reason, while the complaints of `Resources` put the path in front
    // of it.
    EXPECT_THAT(readAsFont, testing::ThrowsMessage<ResourceError>(testing::StrEq(reason))) << path;
  }
}

TEST_F(ResourcesTest, AFileThatMayNotBeReadIsNamedSo) {
  using std::filesystem::perms;
  assets.write("secret.png", "secret");
  assets.write("ui/words.txt", "words");
  // Even its owner may only write it, so an ordinary user who runs the tests is refused just as a
  // changed user is.
  std::filesystem::permissions(assets.root() / "secret.png", perms::owner_write);
  // The rest may be read by anyone, so that what is refused is the file itself.
  std::filesystem::permissions(assets.root(), perms::others_exec, std::filesystem::perm_options::add);
  std::filesystem::permissions(assets.root() / "ui", perms::others_exec, std::filesystem::perm_options::add);
  for (const char* path : {"ui/atlas.png", "ui/words.txt"}) {
    std::filesystem::permissions(assets.root() / path, perms::others_read, std::filesystem::perm_options::add);
  }
  // Apart, and as anyone but the superuser, who may read any file.
  const auto readAll = [&] {
    becomeAnOrdinaryUserIfTheSuperuser();
    Resources mine{assets.root()};
    // A picture that may be read is tried as well. If it failed, this line would show up in the
    // output, which must match exactly.
    if (!mine.picture({"ui/atlas.png", TextureSource::file})) std::cerr << "ui/atlas.png was not read\n";
    mine.picture({"secret.png", TextureSource::file});
    for (const std::string& problem : mine.problems()) std::cerr << problem << '\n';
    for (const char* path : {"secret.png", "ui/words.txt"}) {
      std::cerr << "as a font, " << path << ": "
                << bytesOr([&] { return readFile(assets.root() / path, largestFontFile); }) << '\n';
    }
    std::exit(0);
  };
  EXPECT_EXIT(readAll(), testing::ExitedWithCode(0),
              testing::StrEq("secret.png: Permission denied\n"
                             "as a font, secret.png: Permission denied\n"
                             "as a font, ui/words.txt: words\n"));
}

TEST_F(ResourcesTest, AFontIsReadThroughTheLinksThatLeadToIt) {
  assets.write("fonts/font.ttf", "glyphs");
  std::filesystem::create_symlink("fonts/font.ttf", assets.root() / "linked.ttf");
  std::filesystem::create_symlink("linked.ttf", assets.root() / "linked-again.ttf");
  // An absolute link must work for a font as the relative ones do, though `readFile` is given no
  // resource folder to measure it by.
  std::filesystem::create_symlink(assets.root() / "fonts/font.ttf", assets.root() / "fonts/absolute.ttf");
  for (const char* path : {"linked.ttf", "linked-again.ttf", "fonts/absolute.ttf"}) {
    EXPECT_EQ(bytesOr([&] { return readFile(assets.root() / path, largestFontFile); }), "glyphs") << path;
  }
}

/// A writer waiting at the pipe `path` for a reader, as a logger might, whom any opening of the pipe for reading lets
/// through.
class WaitingWriter {
public:
  // Returns only once the thread sleeps in opening the pipe, so whoever constructs a writer can
  // count on it being there.
  explicit WaitingWriter(std::filesystem::path path)
      : path_{std::move(path)}, thread_{[this] {
          task_ = gettid();
          // Opening a pipe for writing waits until someone opens it for reading. The descriptor is
          // a temporary and is closed at once, as only the waiting matters.
          Descriptor{open(path_.c_str(), O_WRONLY | O_CLOEXEC)};
        }} {
    while (!waiting()) std::this_thread::yield();
  }
  // The thread holds `this`, so the object must stay where it was made.
  WaitingWriter(const WaitingWriter&) = delete;
  WaitingWriter& operator=(const WaitingWriter&) = delete;
  ~WaitingWriter() {
    // Opening the reading end without waiting succeeds at once and wakes a writer that still
    // sleeps. Without it the `join` below would never return.
    Descriptor{open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    thread_.join();
  }

  /// Whether it still sleeps in its opening, from which a reader wakes it at once.
  bool waiting() const {
    // Until the thread has stored its number this asks for task 0, which does not exist. The line
    // then stays empty and the answer is no.
    std::ifstream status{"/proc/self/task/" + std::to_string(task_) + "/stat"};
    std::string line;
    std::getline(status, line);
    const std::size_t name = line.rfind(')');  // The state follows the thread's name, which may hold anything.
    // The closing bracket, a space and the letter S stand for a thread that sleeps and can be
    // woken.
    return name != line.npos && line.compare(name, 3, ") S") == 0;
  }

private:
  std::filesystem::path path_;
  // Declared before `thread_`, because members are initialised in this order and the thread writes
  // here as soon as it starts.
  std::atomic<pid_t> task_ = 0;
  std::thread thread_;
};

TEST_F(ResourcesTest, OnlyARegularFileIsOpenedAndNothingIsWaitedFor) {
  ASSERT_EQ(mkfifo((assets.root() / "pipe.png").c_str(), 0600), 0);
  const auto link = [&](const char* name, const char* target) {
    std::filesystem::create_symlink(target, assets.root() / name);
  };
  link("ui/to-pipe.png", "../pipe.png");
  link("loop.png", "loop.png");
  link("ping.png", "pong.png");
  link("pong.png", "ping.png");
  // One link more than the system follows.
  std::filesystem::create_directory(assets.root() / "chain");
  // Links 0 to 39 and the one below make 41.
  for (int step = 0; step < 40; ++step) {
    link(("chain/" + std::to_string(step)).c_str(), std::to_string(step + 1).c_str());
  }
  link("chain/40", "../ui/atlas.png");

  std::vector<std::pair<std::string, const char*>> cases = {
      {"pipe.png", "not a regular file"},
      {"ui/to-pipe.png", "not a regular file"},
      {"ui", "not a regular file"},
      {"ui/.", "not a regular file"},
      {"loop.png", "Too many levels of symbolic links"},
      {"ping.png", "Too many levels of symbolic links"},
      {"chain/0", "Too many levels of symbolic links"},
  };
  std::vector<std::string> fonts = {"pipe.png"};
  // A terminal device, which with no terminal to be had could not be opened: what is said shows whether it was. Only
  // the superuser may make one.
  if (mknod((assets.root() / "tty").c_str(), S_IFCHR | 0600, makedev(5, 0)) == 0) {
    // Added only where the device could be made, so the expected output, put together below from
    // the same lists, fits either way.
    cases.emplace_back("tty", "not a regular file");
    fonts.emplace_back("tty");
  }
  std::string expected;
  for (const auto& [path, reason] : cases) expected += path + ": " + reason + "\n";
  for (const std::string& path : fonts) expected += "as a font, " + path + ": not a regular file\n";
  // Apart, so that a read that waits or a walk that goes round for ever ends.
  const auto readAll = [&] {
    // If something waits after all, the signal ends the child after ten seconds. It then has no
    // exit code of nought, and the test fails instead of hanging.
    alarm(10);
    setsid();  // Without a controlling terminal.
    {
      // In a block of its own so that its destructor runs. `std::exit` destroys no local objects
      // and would leave the thread behind.
      const WaitingWriter writer{assets.root() / "pipe.png"};
      // Only the complaints matter here. They are printed afterwards in the order in which they
      // were noted, which is that of the cases.
      for (const auto& [path, reason] : cases) file(path);
      for (const std::string& problem : resources.problems()) std::cerr << problem << '\n';
      for (const std::string& path : fonts) {
        try {
          readFile(assets.root() / path, largestFontFile);
        } catch (const ResourceError& error) {
          std::cerr << "as a font, " << path << ": " << error.what() << '\n';
        }
      }
      // Asked after all the reads: had one of them opened the pipe, even for a moment, the writer
      // would have been woken and gone on.
      if (!writer.waiting()) std::cerr << "the writer waiting at the pipe was let through\n";
    }
    std::exit(0);
  };
  EXPECT_EXIT(readAll(), testing::ExitedWithCode(0), testing::StrEq(expected));
}

TEST_F(ResourcesTest, ReadsWhereProcIsNotMounted) {
  assets.write("ui/words.txt", "words");
  std::filesystem::create_symlink("words.txt", assets.root() / "ui/near.txt");
  ASSERT_EQ(mkfifo((assets.root() / "pipe.png").c_str(), 0600), 0);
  // Hiding it takes rights that the tests may not have, so the test is skipped with the reason
  // rather than failed.
  if (const std::string why = whyProcCannotBeHidden(); !why.empty()) GTEST_SKIP() << "/proc cannot be hidden: " << why;
  // Apart, and ended without the checks at exit that a sanitizer would make through /proc.
  const auto readAll = [&] {
    if (const std::string why = hideProc(); !why.empty()) {
      std::cerr << "/proc cannot be hidden: " << why << '\n';
      _exit(1);
    }
    // The outcomes are gathered and written in one go at the end, since what the test compares is
    // the whole of the child's error output.
    std::string said;
    // Makes sure that the hiding worked. Otherwise the reads below could succeed through /proc and
    // prove nothing.
    if (access("/proc/self/fd", F_OK) == 0) said += "/proc is still there\n";
    // Opened only now, so that opening the folder has to do without /proc as well as reading from
    // it.
    const ResourceFolder folder{assets.root()};
    for (const char* path : {"ui/words.txt", "ui/near.txt", "pipe.png"}) {
      said += std::string{path} + ": " + bytesOr([&] { return folder.read(path, largestFontFile); }) + '\n';
    }
    for (const char* path : {"ui/words.txt", "ui/near.txt", "pipe.png"}) {
      said += "as a font, " + std::string{path} + ": " +
              bytesOr([&] { return readFile(assets.root() / path, largestFontFile); }) + '\n';
    }
    std::cerr << said << std::flush;
    _exit(0);
  };
  EXPECT_EXIT(readAll(), testing::ExitedWithCode(0),
              testing::StrEq("ui/words.txt: words\nui/near.txt: words\npipe.png: not a regular file\n"
                             "as a font, ui/words.txt: words\nas a font, ui/near.txt: words\n"
                             "as a font, pipe.png: not a regular file\n"));
}

TEST_F(ResourcesTest, AFileThatHoldsMoreOrLessThanItsSizeSaysIsRefused) {
  // The system gives the first as nought bytes long, and the second as a page long for a few bytes.
  for (const char* path : {"/proc/self/status", "/sys/devices/system/cpu/online"}) {
    std::ostringstream bytes;
    bytes << std::ifstream{path}.rdbuf();
    // The sizes are up to the system. Where one is true after all, the file cannot show the
    // refusal, and the test is skipped.
    if (bytes.str().size() == std::filesystem::file_size(path)) GTEST_SKIP() << path << " holds what its size says";
    EXPECT_THAT([path] { readFile(path, largestFontFile); },
                testing::ThrowsMessage<ResourceError>("the file changed its size while it was read"))
        << path;
  }
}

TEST(ResourceFolderTest, IsNamedIfItIsMissingNoFolderOrCannotBeSearched) {
  const AssetFolder assets;
  assets.write("file", "");
  std::filesystem::create_directory(assets.root() / "locked");
  std::filesystem::permissions(assets.root() / "locked", std::filesystem::perms::none);
  // Others may pass through the outer folder, so that "Permission denied" can only come from the
  // locked one.
  std::filesystem::permissions(assets.root(), std::filesystem::perms::owner_all | std::filesystem::perms::others_exec);
  const std::pair<std::string, const char*> cases[] = {
      {(assets.root() / "absent").string(), "No such file or directory"},
      {(assets.root() / "file").string(), "Not a directory"},
      {(assets.root() / "file/").string(), "Not a directory"},
      {(assets.root() / "locked").string(), "Permission denied"},
  };
  for (const auto& [root, reason] : cases) {
    const std::string message = '"' + root + "\" is no resource folder: " + reason;
    // Apart, and as anyone but the superuser, who may search any folder.
    const auto open = [&message, root = root] {
      // The group is given up first, because after the user is changed there is no right left to
      // change it. The code 2 keeps a failure here apart from a wrong message, which gives 1.
      if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) std::exit(2);
      try {
        Resources{root};
      } catch (const ResourceError& error) {
        std::exit(error.what() == message ? 0 : 1);
      }
      // Reached only if nothing was thrown, which counts as a failure too.
      std::exit(1);
    };
    EXPECT_EXIT(open(), testing::ExitedWithCode(0), "") << message;
  }
  // Given back, since without these rights an ordinary user could not look into the folder to
  // clear it away.
  std::filesystem::permissions(assets.root() / "locked", std::filesystem::perms::owner_all);
}

TEST(ResourceFolderTest, TheFolderHeldOpenIsClosedOnExec) {
  const AssetFolder assets;
  const Descriptors before = openDescriptors();
  const ResourceFolder folder{assets.root()};
  // What is open now and was not before belongs to the folder just opened, whatever else the test
  // program holds open.
  const Descriptors added = openDescriptors() & ~before;
  // With nothing added, the loop below would check nothing and still pass.
  ASSERT_TRUE(added.any());
  for (int descriptor = 0; descriptor < static_cast<int>(added.size()); ++descriptor) {
    if (!added[descriptor]) continue;
    // Without this flag a program started from this process would inherit the open folder.
    EXPECT_NE(fcntl(descriptor, F_GETFD) & FD_CLOEXEC, 0)
        << std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(descriptor));
  }
}

TEST_F(ResourcesTest, AFileTooLargeForItsKindIsRefused) {
  const auto writeSparse = [&](const char* path, std::uintmax_t size) {
    assets.write(path, "");
    // Growing an empty file this way leaves a hole, which takes up next to no room on most disks,
    // though the file counts as hundreds of megabytes.
    std::filesystem::resize_file(assets.root() / path, size);
  };
  // One byte past each limit: 64 MiB are 67108864 bytes, hence the 67108865 in the message.
  writeSparse("ui/0.plist", largestSheetFile + 1);
  writeSparse("vast.png", largestPictureFile + 1);
  writeSparse("font0.ttf", largestFontFile + 1);
  resources.load("ui/0.plist");
  file("vast.png");
  resources.font("font0.ttf");
  EXPECT_THAT(resources.problems(),
              ElementsAre(AllOf(StartsWith("ui/0.plist: "), HasSubstr("67108865 bytes, more than the 64 MiB allowed")),
                          AllOf(StartsWith("vast.png: "), HasSubstr("more than the 256 MiB allowed")),
                          AllOf(StartsWith("font0.ttf: "), HasSubstr("more than the 256 MiB allowed"))));

  // A file of exactly the limit is still read. It holds nothing but zero bytes, so the complaint
  // is now about its contents, no longer about its size.
  writeSparse("ui/0.plist", largestSheetFile);
  resources = Resources{assets.root()};
  resources.load("ui/0.plist");
  EXPECT_THAT(resources.problems(), ElementsAre(StartsWith("ui/0.plist: malformed sheet")));
}

TEST_F(ResourcesTest, DropsTheLeastRecentlyUsedPicturesOnceTheBudgetIsPassed) {
  for (const char* path : {"a.png", "b.png", "c.png"}) assets.writePng(path, {{R, G}});
  // Room for exactly two of these pictures.
  resources = Resources{assets.root(), 2 * Bitmap{2, 1}.bytes()};
  // The second use of "a.png" makes "b.png" the one left unused longest, so the third picture
  // pushes that one out, though it was read after "a.png".
  for (const char* path : {"a.png", "b.png", "a.png", "c.png"}) ASSERT_NE(file(path), nullptr) << path;

  // With the files gone, a picture can come only from memory, and one that was dropped fails when
  // it is read again.
  for (const char* path : {"a.png", "b.png", "c.png"}) std::filesystem::remove(assets.root() / path);
  EXPECT_NE(file("a.png"), nullptr);
  EXPECT_NE(file("c.png"), nullptr);
  EXPECT_EQ(file("b.png"), nullptr) << "dropped, and read again";
  EXPECT_THAT(resources.problems(), ElementsAre(StartsWith("b.png: ")));
}

TEST_F(ResourcesTest, KeepsHalfAGibibyteOfPicturesByDefault) {
  // Two of the largest pictures fill the budget exactly, and anything more drops the one used less recently.
  const std::string largest = jpegOf(JCS_RGB, {255, 0, 0}, {.width = 8192, .height = 8192});
  for (const char* path : {"a.jpg", "b.jpg"}) assets.write(path, largest);
  ASSERT_TRUE(file("a.jpg") && file("b.jpg"));
  for (const char* path : {"a.jpg", "b.jpg"}) std::filesystem::remove(assets.root() / path);
  // This also sets the order of use: "b.jpg" comes last, so "a.jpg" is the one to go.
  EXPECT_TRUE(file("a.jpg") && file("b.jpg")) << "both still held";

  // Three pixels by two are enough to pass a budget that is already full.
  ASSERT_NE(file("ui/atlas.png"), nullptr);
  EXPECT_NE(file("b.jpg"), nullptr);
  EXPECT_EQ(file("a.jpg"), nullptr) << "dropped, and read again";
  EXPECT_THAT(resources.problems(), ElementsAre(StartsWith("a.jpg: ")));
}

TEST_F(ResourcesTest, APictureThatMemoryCannotHoldIsNamed) {
#ifdef LYO_UNDER_ADDRESS_SANITIZER
  GTEST_SKIP() << "the sanitizer needs more address space than the test allows";
#endif
  // Each header gives the largest size, and the rest of the file is cut short. The picture is allocated first, and
  // then what the decoder needs: a PNG decoder a whole picture of its own, a progressive JPEG decoder all the
  // coefficients.
  constexpr int largest = Bitmap::largestSide;
  assets.write("vast.png", withSize(readFile(assets.root() / "ui/atlas.png", largestPictureFile), largest, largest));
  std::string jpeg = jpegOf(JCS_RGB, {255, 0, 0}, {.progressive = true, .width = 16, .height = 16});
  // In the frame header of a progressive file, the marker, a length of two bytes and one byte of
  // precision come before the height and the width, hence the 5. Hexadecimal 2000 is 8192, and the
  // length 4 is given because the text holds zero bytes.
  jpeg.replace(jpeg.find("\xFF\xC2") + 5, 4, std::string{"\x20\0\x20\0", 4});
  assets.write("vast.jpg", jpeg);
  resources.font("");  // Loaded before memory is short.

  const auto withLittleMemory = [&](const char* path, rlim_t spare) {
    // The first number in this file is the size of the process's address space in pages.
    std::ifstream statm{"/proc/self/statm"};
    rlim_t pages = 0;
    statm >> pages;
    // What is in use already, the room the case grants and 64 MiB for small needs, which is far
    // less than one of the pictures.
    const rlim_t room = pages * sysconf(_SC_PAGESIZE) + spare + (rlim_t{64} << 20);
    const rlimit limit{room, room};
    // The limit holds for the child alone, which is why each case runs in one. It must end there,
    // as nothing after this could count on memory.
    setrlimit(RLIMIT_AS, &limit);
    const bool named = !file(path) && resources.problems() == std::vector{std::string{path} + ": out of memory"};
    std::exit(named ? 0 : 1);
  };
  const rlim_t picture = Bitmap{largest, largest}.bytes();
  // Without spare room the picture's own 256 MiB cannot be had. With room for just the picture, it
  // is the decoder that runs short.
  const std::pair<const char*, rlim_t> cases[] = {{"vast.png", 0}, {"vast.png", picture}, {"vast.jpg", picture}};
  for (const auto& [path, spare] : cases) {
    EXPECT_EXIT(withLittleMemory(path, spare), testing::ExitedWithCode(0), "")
        << path << " with room for " << spare << " bytes";
  }
}

/// The font with the count of glyphs in its maximum profile set to nought, and its other tables as they were.
std::string withNoGlyphs(std::string font) {
  // A collection starts with its own header, in which the place of the first face's table
  // directory stands at byte 12. A single font starts with its directory.
  const std::size_t directory = font.starts_with("ttcf") ? bigEndianAt(font, 12) : 0;
  // The count of tables is the upper half of the four bytes at 4. After 12 bytes of directory
  // header, each table has an entry of 16.
  const std::size_t end = directory + 12 + 16 * (bigEndianAt(font, directory + 4) >> 16);
  for (std::size_t entry = directory + 12; entry < end; entry += 16) {
    // An entry gives its table's place, counted from the start of the file, at byte 8. In the
    // table the count of glyphs is the two bytes after the four of its version.
    if (font.compare(entry, 4, "maxp") == 0) return font.replace(bigEndianAt(font, entry + 8) + 4, 2, 2, '\0');
  }
  // A font without the table would come back unchanged and be taken for a sound one, so it is
  // refused here.
  throw std::invalid_argument{"the font has no maximum profile"};
}

TEST_F(ResourcesTest, TheGameFontComesFromTheRootUnlessItIsBroken) {
  const std::string sound = readFile("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", largestFontFile);
  assets.write("font0.ttf", sound);
  // Two different objects show that the font in the root was used and not the system's, although
  // both may hold the same glyphs.
  EXPECT_NE(&resources.font("font0.ttf"), &resources.font(""));

  const std::pair<const char*, std::string> cases[] = {
      {"empty", ""},
      {"cut short", sound.substr(0, 5'000)},
      {"with its glyphs whole but a later table lost", sound.substr(0, 4'000'000)},
      {"with no glyphs", withNoGlyphs(sound)},
  };
  for (const auto& [what, bytes] : cases) {
    assets.write("font0.ttf", bytes);
    // Made anew for each case, since the font read before is remembered.
    resources = Resources{assets.root()};
    // Each damaged font must give way to the system's own as a whole, even where its glyphs could
    // still be drawn.
    EXPECT_EQ(&resources.font("font0.ttf"), &resources.font("")) << what;
    // Asked for a second time, so that the single complaint below shows that the fault is named
    // only once.
    resources.font("font0.ttf");
    EXPECT_THAT(resources.problems(), ElementsAre(StartsWith("font0.ttf"))) << what;
  }
}

/// The path, for FONTCONFIG_FILE, of a machine of Fontconfig's own that knows `fonts`, its folders and rules, and keeps
/// its cache in `configs`.
std::string fontconfigMachine(const AssetFolder& configs, const std::string& name, std::string_view fonts) {
  configs.write(name, "<fontconfig>" + std::string{fonts} + "<cachedir>" + (configs.root() / "cache").string() +
                          "</cachedir></fontconfig>");
  return (configs.root() / name).string();
}

TEST(SystemFontTest, IsSoughtUntilOneIsFoundAndThenKept) {
  const std::filesystem::path latinFonts = "/usr/share/fonts/truetype/dejavu";
  ASSERT_TRUE(std::filesystem::is_directory(latinFonts)) << "a machine with Latin fonts alone is made of these";
  // In a process of its own, since a font found is kept for the process.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto seek = [&] {
    std::string outcomes;
    {
      const AssetFolder configs;
      const std::string none = fontconfigMachine(configs, "none", "");
      const std::string latin = fontconfigMachine(configs, "latin", "<dir>" + latinFonts.string() + "</dir>");
      const std::string chinese = fontconfigMachine(configs, "chinese", "<dir>/usr/share/fonts/truetype/wqy</dir>");
      // Two machines without a Chinese font fail, and neither failure is kept, since the third
      // then finds one. The last has no fonts at all, yet the font found before still serves.
      for (const std::string& machine : {none, latin, chinese, none}) {
        setenv("FONTCONFIG_FILE", machine.c_str(), 1);
        try {
          // A new `Resources` for each machine, so that what carries over is kept by the process
          // and not by the object.
          Resources{}.font("");
          outcomes += "found\n";
        } catch (const std::runtime_error& error) {
          outcomes += error.what() + std::string{"\n"};
        }
      }
    }
    std::cerr << outcomes;
    std::exit(0);
  };
  const std::string none = "no Chinese font is installed (on Debian: apt install fonts-wqy-microhei)\n";
  EXPECT_EXIT(seek(), testing::ExitedWithCode(0), testing::StrEq(none + none + "found\nfound\n"));
}

TEST(SystemFontTest, TheFaceOfACollectionThatFontconfigChoosesIsTheFaceDrawn) {
  // The collection's second face is its monospaced one, in which a Latin "i" is as wide as any other letter.
  const std::string collection = readFile("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", largestFontFile);
  const double first = Font{collection, 0}.advance(U'i', 100);
  const double second = Font{collection, 1}.advance(U'i', 100);
  // If both faces had the same width for this letter, the test could not tell which one was drawn.
  ASSERT_NE(first, second);
  // In a process of its own, since a font found is kept for the process.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto draw = [&] {
    // Stays so if the width matches neither, for instance when some other font was chosen.
    std::string drawn = "neither face";
    {
      const AssetFolder configs;
      // A rule that asks for the second face wherever the first is asked for.
      const std::string machine = fontconfigMachine(
          configs, "second face",
          "<dir>/usr/share/fonts/truetype/wqy</dir><match target=\"pattern\"><test name=\"family\">"
          "<string>WenQuanYi Micro Hei</string></test><edit name=\"family\" mode=\"assign\" binding=\"strong\">"
          "<string>WenQuanYi Micro Hei Mono</string></edit></match>");
      setenv("FONTCONFIG_FILE", machine.c_str(), 1);
      Resources resources;
      const double advance = resources.font("").advance(U'i', 100);
      // Compared exactly, since the same face at the same size gives the very same number.
      if (advance == first) drawn = "the first face";
      if (advance == second) drawn = "the second face";
    }
    std::cerr << drawn;
    std::exit(0);
  };
  EXPECT_EXIT(draw(), testing::ExitedWithCode(0), testing::StrEq("the second face"));
}

}  // namespace
}  // namespace lyo::platform
