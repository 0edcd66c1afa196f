/*
 * Paints small trees of nodes into bitmaps and compares them, pixel by pixel, with grids written
 * out as rows from the top. The fixture writes tiny pictures into a folder of its own, and
 * `painted` makes a bitmap of the root's size, paints through the shared `resources` and reads the
 * pixels back. Positions count upwards from the bottom left, while the grids read downwards, so a
 * node low in its root shows in a late row. Colours in the grids are premultiplied by alpha.
 */
#include "platform/painter.h"

#include <climits>

#include "tests/asset_folder.h"
#include "tests/support.h"

namespace lyo::platform {
namespace {

constexpr Pixel o = clear, R = red, G = green, B = blue, W = white;
constexpr Picture quad = "quad.png"_file;
constexpr Picture allRed = "red.png"_file;
constexpr Picture allGreen = "green.png"_file;
constexpr Picture allBlue = "blue.png"_file;

struct PainterTest : testing::Test {
  PainterTest() {
    assets.writePng("quad.png", {{R, G}, {B, W}});
    assets.writePng("red.png", {{R}});
    assets.writePng("green.png", {{G}});
    assets.writePng("blue.png", {{B}});
    assets.writePng("cross.png", {{o, W}});
    assets.writePng("frame.png", {{R, G, B}, {G, W, G}, {B, G, W}});
    assets.writePng("upright.png", {{R}, {G}, {B}, {W}});
    assets.writePng("level.png", {{R, G, B, W}});
    assets.writePng("thick.png", {{R, R, G, B, B}});
    assets.writePng("thickUpright.png", {{R}, {R}, {G}, {B}, {B}});
  }

  // The root's size becomes the bitmap's, with any fraction cut off, so a tree painted here needs
  // a root of at least one whole pixel each way.
  Pixels painted(Node& root) {
    Bitmap bitmap{static_cast<int>(root.size().width), static_cast<int>(root.size().height)};
    paint(root, resources, bitmap);
    return pixelsOf(bitmap);
  }

  // Declared before `resources`, which takes its root on construction. The pictures are written
  // after both exist, which works because a picture is read only when it is asked for.
  AssetFolder assets;
  Resources resources{assets.root()};
};

constexpr auto oneImage = sizedRoot(3, 3).holds(image("it", quad).size(2, 2).at(1, 1));

// The 2 by 2 picture is centred on (1, 1), so it covers columns 0 and 1 and the two lower rows.
// With its anchor at nought its lower left corner stands there instead, which moves it one pixel
// right and up. Tinting multiplies channels: red stays, green and blue turn black, white turns
// red.
TEST_F(PainterTest, PlacesTurnsAndFlipsWithYUpwards) {
  const struct {
    const char* what;
    void (*change)(Image&);
    Pixels expected;
  } cases[] = {
      {"as it is", [](Image&) {}, {{o, o, o}, {R, G, o}, {B, W, o}}},
      {"anchored", [](Image& it) { it.anchor = {}; }, {{o, R, G}, {o, B, W}, {o, o, o}}},
      {"turned clockwise",
       [](Image& it) {
         it.rotationSkew = {90, 90};
       },
       {{o, o, o}, {B, R, o}, {W, G, o}}},
      {"flipped across", [](Image& it) { it.flipX = true; }, {{o, o, o}, {G, R, o}, {W, B, o}}},
      {"flipped over", [](Image& it) { it.flipY = true; }, {{o, o, o}, {B, W, o}, {R, G, o}}},
      {"scaled by -1",
       [](Image& it) {
         it.scale = {-1, 1};
       },
       {{o, o, o}, {G, R, o}, {W, B, o}}},
      {"tinted",
       [](Image& it) {
         it.colour = {255, 0, 0};
       },
       {{o, o, o}, {R, 0xFF000000, o}, {0xFF000000, R, o}}},
  };
  for (const auto& [what, change, expected] : cases) {
    // A fresh tree for each case, so that one change does not add to the next.
    const auto root = create<oneImage>().root;
    change(root->get<Image>("it"));
    EXPECT_EQ(painted(*root), expected) << what;
  }
}

constexpr auto nested = sizedRoot(2, 1).holds(
    panel("outer").size(1, 1).fill(colour::black, 0).holds(panel("inner").size(2, 1).fill(colour::white, 255)));

TEST_F(PainterTest, AParentTintsFadesClipsAndHidesItsChildren) {
  const auto root = create<nested>().root;
  auto& outer = root->get<Panel>("outer");
  outer.colour = {0, 0, 255};
  outer.opacity = 51;
  // Opacity 51 of 255 is a fifth, and white tinted blue at a fifth is 0x33000033 once
  // premultiplied. Both pixels show it, since a child may reach beyond a parent that does not
  // clip.
  EXPECT_EQ(painted(*root), (Pixels{{0x33000033, 0x33000033}}));
  // With neither cascading the child is plain white again, and clipping cuts its second pixel.
  // Hiding the parent below hides the child all the same.
  outer.cascadeColour = outer.cascadeOpacity = false;
  outer.background.clipping = true;
  EXPECT_EQ(painted(*root), (Pixels{{W, o}}));
  outer.visible = false;
  EXPECT_EQ(painted(*root), (Pixels{{o, o}}));
}

// Each window is one pixel wide, and what it shows is two.
constexpr auto windows = sizedRoot(4, 1).holds(
    scrollArea("area").size(1, 1).innerSize(1, 1).holds(sprite("wide", allRed).size(2, 1).anchor(0, 0)),
    pager("pages").size(1, 1).at(2, 0));
constexpr auto widePage = sizedRoot(2, 1).holds(sprite("wide", allGreen).size(2, 1).anchor(0, 0));

TEST_F(PainterTest, ScrollAreasAndPagersShowOnlyWhatIsInsideThem) {
  const auto root = create<windows>().root;
  root->get("pages").append(create<widePage>().root);
  EXPECT_EQ(painted(*root), (Pixels{{R, o, G, o}}));
}

constexpr auto backed = sizedRoot(4, 2).holds(panel("it").size(4, 2).background(quad));

TEST_F(PainterTest, ABackgroundIsItsColourInSolidModeAndThenItsImageAtItsOwnSize) {
  const auto root = create<backed>().root;
  EXPECT_EQ(painted(*root), (Pixels{{o, R, G, o}, {o, B, W, o}}));
  root->get<Panel>("it").background.colourMode = ColourMode::solid;
  // Only the top row is compared. The solid colour comes out as 0x66 in every channel, which is
  // white at 102 of 255, and it fills the panel around the picture, which stays two pixels wide in
  // the middle.
  EXPECT_EQ(painted(*root)[0], (std::vector<Pixel>{0x66666666, R, G, 0x66666666}));
}

constexpr auto sliced =
    sizedRoot(5, 4).holds(panel("it").size(5, 4).background("frame.png"_file).nineSlice(1, 1, 1, 1));

TEST_F(PainterTest, NineSliceKeepsCornersAndStretchesTheRest) {
  // One-pixel borders leave the centre 5 - 2 = 3 columns and 4 - 2 = 2 rows. The edges stretch
  // along their length alone.
  EXPECT_EQ(painted(*create<sliced>().root),
            (Pixels{{R, G, G, G, B}, {G, W, W, W, G}, {G, W, W, W, G}, {B, G, G, G, W}}));
}

// The centre is counted from the picture's top-left corner; the borders before and after it differ.
constexpr auto strips =
    sizedRoot(7, 6).holds(image("upright", "upright.png"_file).size(1, 6).anchor(0, 0).nineSlice(0, 1, 1, 1),
                          image("level", "level.png"_file).size(6, 1).at(1, 0).anchor(0, 0).nineSlice(1, 0, 1, 1));

TEST_F(PainterTest, CapInsetsAreCountedFromTheTopLeft) {
  // The upright picture has one pixel above its centre and two below, so green fills 6 - 3 = 3
  // rows. Counted from the bottom, the centre would be blue instead.
  EXPECT_EQ(painted(*create<strips>().root), (Pixels{{R, o, o, o, o, o, o},
                                                     {G, o, o, o, o, o, o},
                                                     {G, o, o, o, o, o, o},
                                                     {G, o, o, o, o, o, o},
                                                     {B, o, o, o, o, o, o},
                                                     {W, R, G, G, G, B, W}}));
}

// Borders of two pixels on either side of the centre, in boxes of two pixels.
constexpr auto tight = sizedRoot(3, 2).holds(
    image("level", "thick.png"_file).size(2, 1).at(0, 1).anchor(0, 0).nineSlice(2, 0, 1, 1),
    image("upright", "thickUpright.png"_file).size(1, 2).at(2, 0).anchor(0, 0).nineSlice(0, 2, 1, 1));

TEST_F(PainterTest, BordersShrinkAlikeInABoxSmallerThanThey) {
  // Borders of 2 + 2 pixels share a box of 2, so each shrinks to one and the centre gets nothing:
  // red, then blue.
  EXPECT_EQ(painted(*create<tight>().root), (Pixels{{R, B, R}, {o, o, B}}));
}

TEST_F(PainterTest, AbsurdInsetsStillFillTheBox) {
  const auto root = create<sliced>().root;
  for (const CapInsets insets :
       {CapInsets{-15, -11, 30, 22}, {}, {50, 50, 9, 9}, {2, 2, -9, -9}, {INT_MAX, INT_MIN, INT_MAX, INT_MIN}}) {
    // Only full alpha is asked for, not which colours appear. The cases reach outside the picture,
    // are empty or negative, or would overflow an `int` when a start and a length are added.
    root->get<Panel>("it").background.nineSlice.capInsets = insets;
    EXPECT_THAT(painted(*root), testing::Each(testing::Each(testing::Ge(0xFF000000)))) << insets.x;
  }
}

constexpr auto degenerate = sizedRoot(1, 1).holds(
    image("noSize", quad).nineSlice(1, 1, 1, 1), image("noScale", quad).size(2, 2).scale(0, 1),
    image("sliver", quad).size(2, 2).scale(1e-9, 1), image("sheared", quad).size(2, 2).skew(90, 0),
    sprite("after", allRed).size(1, 1).anchor(0, 0));

TEST_F(PainterTest, ANodeWithNoAreaDoesNotSpoilWhatIsDrawnAfterIt) {
  // The first four children have no size, no width or next to none after scaling, or are sheared
  // flat. The red pixel shows that painting goes on after them.
  EXPECT_EQ(painted(*create<degenerate>().root), (Pixels{{R}}));
}

constexpr auto widgets =
    sizedRoot(7, 1).holds(button("button", allRed).size(1, 1).anchor(0, 0).pressed(allGreen).disabled(allBlue),
                          checkBox("box", allRed, "cross.png"_file).size(2, 1).at(1, 0).anchor(0, 0),
                          progressBar("bar", allGreen).size(4, 1).at(3, 0).anchor(0, 0).percent(0));

TEST_F(PainterTest, WidgetsShowTheirState) {
  const auto root = create<widgets>().root;
  auto& button = root->get<Button>("button");
  auto& box = root->get<CheckBox>("box");
  EXPECT_EQ(painted(*root), (Pixels{{R, R, R, o, o, o, o}}));

  button.pressed = box.selected = true;
  root->get<ProgressBar>("bar").percent = 75;
  // The tick picture is clear on its left and white on its right, so it shows in the box's second
  // pixel alone. The bar fills 75% of 4 pixels, which is 3.
  EXPECT_EQ(painted(*root), (Pixels{{G, R, W, G, G, G, o}}));

  button.enabled = box.enabled = false;
  box.disabledTexture = {"blue.png"};
  EXPECT_EQ(painted(*root), (Pixels{{B, B, W, G, G, G, o}}));
  // Without a disabled picture the button shows its normal one, not the pressed one, though it is
  // still pressed.
  button.disabledTexture = {};
  EXPECT_EQ(painted(*root)[0][0], R);
}

constexpr auto number = sizedRoot(5, 1).holds(digitLabel("it", "0", "frame.png"_file, 1, 1).at(5, 0).anchor(1, 0));

TEST_F(PainterTest, ADigitLabelTakesOneCellPerCharacterAndSkipsThoseOffItsStrip) {
  const auto root = create<number>().root;
  root->get<DigitLabel>("it").text = "2-091";
  // The strip's cells 0, 1 and 2 are red, green and blue. The dash and the 9 have no cell there
  // and leave gaps. Anchored at its right end, the label grows leftwards to five cells from x = 5.
  EXPECT_EQ(painted(*root), (Pixels{{B, o, R, o, G}}));
}

}  // namespace
}  // namespace lyo::platform
