#include <algorithm>
#include <map>

#include "platform/painter.h"
#include "platform/placement.h"
#include "platform/resource_file.h"
#include "platform/typing.h"
#include "platform/utf8.h"
#include "tests/asset_folder.h"
#include "tests/support.h"

namespace lyo::platform {
namespace {

// In the default font a Chinese character is as wide as the font size.
constexpr auto texts = sizedRoot(100, 100).holds(
    label("free", "国", 20).at(50, 50).hidden(), label("boxed", "国", 20).area(100, 100).at(50, 50).hidden(),
    button("titled").size(100, 100).at(50, 50).hidden().title("国", 20, {255, 0, 0}),
    textInput("input", "", 20, {255, 0, 0}).size(100, 100).at(50, 50).hidden().placeholder("国国国").maxLength(3));

struct TextTest : testing::Test {
  /// The box around the pixels in `within` that `node` alone draws in exactly `colour`, or in any if that is `clear`.
  Box inkOf(Node& node, Pixel colour = clear, Box within = {0, 0, 100, 100}) {
    const Bitmap bitmap = paintedAlone(node);
    Box ink;
    for (int y = 0; y < 100; ++y) {
      for (int x = 0; x < 100; ++x) {
        const Pixel pixel = pixelAt(bitmap, x, y);
        if (!within.contains({x + 0.5, y + 0.5})) continue;
        if (colour == clear ? pixel != clear : pixel == colour)
          ink = ink.unitedWith({x + 0.0, y + 0.0, x + 1.0, y + 1.0});
      }
    }
    return ink;
  }

  /// How many pixels `node` alone draws in exactly `colour`.
  std::ptrdiff_t countOf(Node& node, Pixel colour) {
    const Bitmap bitmap = paintedAlone(node);
    std::ptrdiff_t count = 0;
    for (int y = 0; y < bitmap.height(); ++y) count += std::ranges::count(bitmap.row(y), colour);
    return count;
  }

  Bitmap paintedAlone(Node& node) {
    node.visible = true;
    Bitmap bitmap{100, 100};
    paint(node, resources, bitmap);
    return bitmap;
  }

  static void expectCentredOn(const Box& ink, Vec2 centre) {
    EXPECT_NEAR((ink.left + ink.right) / 2, centre.x, 2.5);
    EXPECT_NEAR((ink.bottom + ink.top) / 2, centre.y, 2.5);
  }

  Resources resources;
  std::shared_ptr<Node> root = create<texts>().root;
  Label& free = root->get<Label>("free");
  Label& boxed = root->get<Label>("boxed");
  TextInput& input = root->get<TextInput>("input");
};

TEST_F(TextTest, ALabelSizedByContentFollowsItsTextAndNeverWraps) {
  const std::pair<const char*, Size> cases[] = {{"", {}}, {"国国国国国国", {120, 23}}, {"国\n\n国国", {40, 69}}};
  for (const auto& [text, size] : cases) {
    free.text = text;
    EXPECT_EQ(sizeOf(free, resources), size) << text;
  }
  free.text = "国国国";
  expectCentredOn(inkOf(free), {50, 50});
}

TEST_F(TextTest, EachCharacterIsDrawnInTheShapeOfItsOwnGlyph) {
  // A bar across, then a bar upright, each in its half of the line.
  free.text = "一丨";
  const Box across = inkOf(free, clear, {0, 0, 50, 100});
  const Box upright = inkOf(free, clear, {50, 0, 100, 100});
  EXPECT_GT(across.width(), 12);
  EXPECT_GT(across.width(), 4 * across.height());
  EXPECT_GT(upright.height(), 12);
  EXPECT_GT(upright.height(), 4 * upright.width());

  // Latin marks too, each alone and large.
  free.fontSize = 60;
  free.text = "_";
  const Box low = inkOf(free);
  EXPECT_GT(low.width(), 3 * low.height());
  free.text = "|";
  const Box bar = inkOf(free);
  EXPECT_GT(bar.height(), 3 * bar.width());
}

TEST_F(TextTest, AFixedAreaWrapsBetweenAnyTwoCharacters) {
  boxed.text = "国国国国国国";
  EXPECT_EQ(textOf(boxed, resources).size(), (Size{100, 46}));
  EXPECT_EQ(sizeOf(boxed, resources), (Size{100, 100}));
  boxed.rule->size.width = 0;
  EXPECT_EQ(textOf(boxed, resources).size(), (Size{20, 6 * 23})) << "one character a line";
}

TEST_F(TextTest, AlignmentPlacesTheTextInItsArea) {
  expectCentredOn(inkOf(boxed), {10, 88.5});
  boxed.alignX = AlignX::right;
  boxed.alignY = AlignY::centre;
  expectCentredOn(inkOf(boxed), {90, 50});
  expectCentredOn(inkOf(root->get("titled"), red), {50, 50});
}

TEST_F(TextTest, OutlineAndShadowLieAroundAndBehindTheText) {
  const Box plain = inkOf(free);
  // Each at half its opacity, as premultiplied pixels show it.
  free.outline = Outline{.colour = {255, 0, 0}, .alpha = 128, .width = 3};
  EXPECT_NEAR(inkOf(free, 0x80800000).width(), plain.width() + 6, 2);
  EXPECT_FALSE(inkOf(free, white).empty());
  free.shadow = Shadow{.colour = {0, 0, 255}, .alpha = 128, .offsetX = 30, .offsetY = -30};
  expectCentredOn(inkOf(free, 0x80000080), {80, 20});

  // Moved under the strokes of the text, the shadow is hidden by them.
  free.outline.reset();
  free.fontSize = 60;
  free.shadow.reset();
  const std::ptrdiff_t solid = countOf(free, white);
  free.shadow = Shadow{.colour = {0, 0, 255}, .alpha = 128, .offsetX = 2, .offsetY = -2};
  EXPECT_EQ(countOf(free, white), solid);
}

TEST_F(TextTest, AnInputShowsItsPlaceholderUntilSomethingIsTyped) {
  EXPECT_GT(inkOf(input).width(), 50);
  typeInto(input, "国");
  expectCentredOn(inkOf(input, red), {10, 88.5});
  EXPECT_LT(inkOf(input).width(), 25) << "the placeholder is still drawn";
}

TEST_F(TextTest, AnInputsLimitCountsCharactersAndOnlyWhileItIsOn) {
  typeInto(input, "a名");
  typeInto(input, "字太长");
  EXPECT_EQ(input.text, "a名字");
  input.maxLengthOn = false;
  typeInto(input, "太长");
  EXPECT_EQ(input.text, "a名字太长");
}

TEST(Utf8, EachInvalidByteBecomesOneReplacementCharacter) {
  const std::pair<std::string_view, std::u32string> cases[] = {{"aé国😀", U"aé国😀"},
                                                               {"\xE5\x9B", U"\uFFFD\uFFFD"},
                                                               {"\xE5z\xFF", U"\uFFFDz\uFFFD"},
                                                               {"\xC0\xAF", U"\uFFFD\uFFFD"},
                                                               {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"}};
  for (const auto& [bytes, characters] : cases) EXPECT_EQ(decodeUtf8(bytes), characters);
}

/// The offset and length of a table in the first face of a font collection.
std::pair<std::size_t, std::size_t> tableIn(std::string_view font, std::string_view tag) {
  const std::size_t directory = bigEndianAt(font, 12);
  const std::size_t tables = bigEndianAt(font, directory + 4) >> 16;
  for (std::size_t entry = directory + 12; entry < directory + 12 + 16 * tables; entry += 16) {
    if (font.substr(entry, 4) == tag) return {bigEndianAt(font, entry + 8), bigEndianAt(font, entry + 12)};
  }
  throw std::runtime_error{"the font has no " + std::string{tag}};
}

/// Every glyph kept, each without an outline: the glyphs' locations are all 0, so each ends where it starts.
std::string hollowed(std::string font) {
  const auto [offset, length] = tableIn(font, "loca");
  std::fill_n(font.begin() + static_cast<std::ptrdiff_t>(offset), length, '\0');
  return font;
}

/// A character map that maps the space to its own glyph, 3, and every other character to the missing glyph.
std::string mappingOnlyTheSpace(std::string font) {
  std::size_t at = tableIn(font, "cmap").first;
  const auto put = [&](std::initializer_list<std::uint16_t> numbers) {
    for (const std::uint16_t number : numbers) {
      font[at++] = static_cast<char>(number >> 8);
      font[at++] = static_cast<char>(number & 0xFF);
    }
  };
  put({0, 1});                    // the version and the count of subtables
  put({3, 1, 0, 12});             // one for Unicode, 12 bytes in
  put({4, 32, 0});                // of format 4, with its length and language
  put({4, 4, 1, 0});              // twice the count of segments, and the search for them
  put({0x20, 0xFFFF, 0});         // the last character of each segment, and a pad
  put({0x20, 0xFFFF});            // the first of each
  put({(3 - 0x20) & 0xFFFF, 1});  // what each adds to a character for its glyph: 3 for the space, 0 after U+FFFF
  put({0, 0});                    // no array of glyphs
  return font;
}

constexpr auto captions =
    sizedRoot(100, 40).holds(label("first", "", 16).at(50, 30), label("second", "", 16).at(50, 10));

TEST(GameFontTest, IsNamedOnceIfItInksNoneOfTheCharactersDrawnInItButWhiteSpace) {
  const std::string sound = readFile("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", largestFontFile);
  const std::map<std::string_view, std::string> fonts{
      {"sound", sound}, {"hollow", hollowed(sound)}, {"space only", mappingOnlyTheSpace(sound)}};
  // Unicode's white space, each character but the line feed, which ends a line.
  const char* const whiteSpace =
      "\t\v\f\r \u0085\u00A0\u1680\u2000\u2001\u2002\u2003\u2004\u2005\u2006\u2007\u2008"
      "\u2009\u200A\u2028\u2029\u202F\u205F\u3000";
  // The sound font has Chinese characters and no Gothic letters.
  const struct {
    std::string_view font;
    const char* first;
    const char* second;
    bool named;
  } cases[] = {
      {"sound", "", "", false},           // nothing drawn
      {"sound", "𐌰𐌱", "", true},          // no glyph for any character
      {"sound", "𐌰𐌱", "中", false},       // inks the last character only
      {"sound", "中", "𐌰𐌱", false},       // inks the first only
      {"sound", "𐌰 ", "\u3000", true},    // white space inks nothing
      {"sound", whiteSpace, "", false},   // nothing that could ink
      {"hollow", "中", "国", true},       // a glyph without an outline for each
      {"hollow", whiteSpace, "", false},  // nothing that could ink
      {"space only", "中 国", "", true},  // the missing glyph's box, which is no glyph of these characters
      {"space only", " ", "", false},     // nothing that could ink
  };
  for (const auto& [font, first, second, named] : cases) {
    const AssetFolder assets;
    assets.write("font0.ttf", fonts.at(font));
    Resources resources{assets.root()};
    const auto root = create<captions>().root;
    root->get<Label>("first").text = first;
    root->get<Label>("second").text = second;
    Bitmap bitmap{100, 40};
    paint(*root, resources, bitmap);
    resources.reportFontsThatDrewNothing();
    resources.reportFontsThatDrewNothing();
    std::vector<std::string> problems;
    if (named) problems.emplace_back("font0.ttf: the font has no outlined glyph for any character drawn in it");
    EXPECT_EQ(resources.problems(), problems) << font << " font, " << first << " | " << second;
  }
}

}  // namespace
}  // namespace lyo::platform
