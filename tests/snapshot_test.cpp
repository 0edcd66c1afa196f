/*
 * Checks how a layout tree is measured, drawn into a bitmap and saved as a PNG. The snapshot tests
 * create trees from constexpr layouts, alter some nodes by name, and pass the root, the resources
 * and a view box to the drawing code, then look at pixels and at the optional problem text. The
 * file tests write bitmaps while process-wide state such as the umask, the working folder or a
 * resource limit is changed. Such changes are either confined to a child process or put back when
 * a scope ends.
 */
#include "tools/layoutview/snapshot.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <iostream>
#include <set>
#include <sstream>

#include "platform/resource_file.h"
#include "tests/asset_folder.h"
#include "tests/support.h"
#include "tools/layoutview/render.h"

namespace lyo::view {
namespace {

using namespace platform;

constexpr Picture quad = "quad.png"_file;

struct SnapshotTest : testing::Test {
  SnapshotTest() { assets.writePng("quad.png", {{red, green}, {blue, white}}); }

  // Must stay declared before resources, which is initialised from its root and is destroyed
  // first.
  AssetFolder assets;
  Resources resources{assets.root()};
};

// Each child but "close" tries to stretch the extent without being entitled to: by its sheer size,
// while hidden, or from inside a clipping window.
constexpr auto popup = sizedRoot(100, 50).holds(
    panel("dimmer").size(3000, 3000).fill(colour::black, 100), image("close", quad).size(20, 20).at(100, 50),
    image("unseen", quad).size(20, 20).at(-500, 0).hidden(),
    panel("window").size(10, 10).clip().holds(image("clipped", quad).size(900, 900)));
constexpr auto cell = bareRoot().holds(panel("row").size(670, 41).at(6, 209));

TEST_F(SnapshotTest, TheExtentHoldsWhatIsSeenAndNoMore) {
  const auto sides = [&](const LayoutResult& result) {
    const Box box = extentOf(*result.root, resources);
    return std::array{box.left, box.bottom, box.right, box.top};
  };
  // "close" is centred on (100, 50), so its 20 x 20 covers 90 to 110 and 40 to 60, which moves the
  // root's right and top edges out to 110 and 60.
  EXPECT_THAT(sides(create<popup>()), testing::ElementsAre(0, 0, 110, 60));
  // The bare root adds nothing of its own: the row alone gives 6 + 670 = 676 and 209 + 41 = 250.
  EXPECT_THAT(sides(create<cell>()), testing::ElementsAre(6, 209, 676, 250));
}

constexpr auto oneImage = sizedRoot(3, 3).holds(image("it", quad).size(2, 2).at(1, 1));

TEST_F(SnapshotTest, AMissingPictureIsAMidToneStandIn) {
  const auto root = create<oneImage>().root;
  root->get<Image>("it").texture.path = "absent.png";
  const auto [picture, problem] = snapshot(*root, resources, {0, 0, 3, 3});
  EXPECT_NE(pixelAt(picture, 1, 1), pixelAt(picture, 2, 2));
  // Shifting binds tighter than masking, so this takes the green byte and accepts 110 to 190.
  EXPECT_NEAR(pixelAt(picture, 1, 1) >> 8 & 0xFF, 150, 40);
  EXPECT_EQ(problem, std::nullopt);
}

/// The columns that hold a black pixel.
std::set<int> blackColumns(const Bitmap& picture) {
  std::set<int> black;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      // The top byte is alpha, so only fully opaque black counts; blended or nearly black pixels
      // do not.
      if (pixelAt(picture, x, y) == 0xFF000000) black.insert(x);
    }
  }
  return black;
}

constexpr auto banner = sizedRoot(100, 50).holds(
    label("wide", "", 80).at(50, 25), panel("middle").size(2, 2).at(50, 25).anchor(0.5, 0.5).fill(colour::black, 255));

TEST_F(SnapshotTest, APictureTooLargeIsCutAboutTheRootAndWhatReachesOutIsNamed) {
  // The font arrives after the fixture has built its Resources, so the test relies on the folder
  // being looked up later than that.
  assets.write("font0.ttf", platform::readFile("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", largestFontFile));
  const auto root = create<banner>().root;
  std::string text;
  for (int character = 0; character < 60; ++character) text += "中";
  root->get<Label>("wide").text = text;

  const auto [picture, problem] = snapshot(*root, resources, extentOf(*root, resources));
  EXPECT_EQ(picture.width(), largestPictureSide);
  EXPECT_LT(picture.height(), 200);
  // The 2-wide black panel marks the root's middle. With a side of 4096 it must fill columns 2047
  // and 2048, which shows the cut is centred on the root.
  EXPECT_THAT(blackColumns(picture), testing::ElementsAre(largestPictureSide / 2 - 1, largestPictureSide / 2));
  EXPECT_THAT(problem, testing::Optional(testing::AllOf(testing::HasSubstr("\"wide\", set in font0.ttf,"),
                                                        testing::HasSubstr("4096 x 4096"))));
}

TEST_F(SnapshotTest, AViewIsGrownToWholePixelsAndCutOnlyIfItPassesTheLargest) {
  const auto root = create<banner>().root;
  // The view -0.5 to 100 grows to -1 to 100, hence 101 pixels. The view 0.5 to 4096.4 is narrower
  // than 4096, yet grows to 0 to 4097 and so is cut.
  const struct {
    Box view;
    int width;
    bool cut;
  } cases[] = {
      // A view that passes a whole pixel by no more than a hundredth, at either end, takes no pixel more.
      {{0, 0, largestPictureSide, 10}, largestPictureSide, false},
      {{-0.005, 0, largestPictureSide, 10}, largestPictureSide, false},
      {{0, 0, 100.01, 10}, 100, false},
      {{-0.5, 0, 100, 10}, 101, false},
      // Past the largest by less than a pixel, once grown to whole pixels.
      {{0.5, 0, largestPictureSide + 0.4, 10}, largestPictureSide, true},
      {{-0.5, 0, largestPictureSide, 10}, largestPictureSide, true},
  };
  for (const auto& [view, width, cut] : cases) {
    const Snapshot taken = snapshot(*root, resources, view);
    EXPECT_EQ(taken.picture.width(), width) << view.left << " to " << view.right;
    EXPECT_EQ(taken.problem.has_value(), cut) << view.left << " to " << view.right;
  }
}

constexpr auto farOut = sizedRoot(100, 50).holds(
    panel("middle").size(2, 2).at(50, 25).anchor(0.5, 0.5).fill(colour::black, 255),
    panel("window").size(10, 10).clip().holds(image("clipped", quad).size(20000, 10)), image("far", quad).size(10, 10));

TEST_F(SnapshotTest, ACutKeepsToTheViewAndNamesWhatReallyReachesOut) {
  // With "far" to the right, a cut centred on the root would start left of the view, so it starts
  // at the view's edge and the middle stays at 50. With "far" to the left, the cut ends at 100 and
  // starts at 100 - 4096 = -3996, which puts the middle at 4046 and the panel in columns 4045 and
  // 4046.
  const auto root = create<farOut>().root;
  // The root's middle lies 50 pixels in from the view's left or right end.
  const std::pair<double, int> cases[] = {{10'000, 49}, {-10'000, largestPictureSide - 51}};
  for (const auto& [x, middle] : cases) {
    root->get("far").position.x = x;
    const auto [picture, problem] = snapshot(*root, resources, extentOf(*root, resources));
    EXPECT_EQ(picture.width(), largestPictureSide);
    EXPECT_THAT(blackColumns(picture), testing::ElementsAre(middle, middle + 1)) << x;
    // The clipped image is 20000 wide but ends at its window, so it must not be the one named.
    EXPECT_THAT(problem, testing::Optional(testing::StartsWith("\"far\" reaches beyond"))) << x;
  }
}

/// Runs `undo` as it goes.
template <class Undo>
class Undoing {
public:
  explicit Undoing(Undo undo) : undo_(std::move(undo)) {}
  // A copy would run the undo twice. Declaring this also rules out moving, so a guard has to be
  // built in place.
  Undoing(const Undoing&) = delete;
  Undoing& operator=(const Undoing&) = delete;
  ~Undoing() { undo_(); }

private:
  Undo undo_;
};

TEST(PictureFileTest, AFailedWriteIsNamedWithTheSystemsReasonAndLeavesTheFolderAsItWas) {
  using std::filesystem::perms;
  const AssetFolder folder;
  folder.write("old/picture.png", "as it was");
  std::filesystem::create_directory(folder.root() / "old/folder.png");
  folder.write("locked/picture.png", "as it was");
  // Write permission is taken from the folder, not from the file in it. Others keep the right to
  // pass through here and through the root, so that a process that has given up superuser rights
  // still reaches the path.
  std::filesystem::permissions(folder.root() / "locked", perms::owner_read | perms::owner_exec | perms::others_exec);
  std::filesystem::permissions(folder.root(), perms::owner_all | perms::others_exec);
  const auto withFilesOfAtMost100Bytes = [] {
    const rlimit limit{100, 100};
    // SIGXFSZ would by default kill the process; once ignored, the write fails with an error
    // instead. Status 2 tells a failed set-up from a failed check.
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0 || signal(SIGXFSZ, SIG_IGN) == SIG_ERR) std::exit(2);
  };
  const std::tuple<const char*, std::function<void()>, const char*> cases[] = {
      {"old/folder.png", [] {}, "Is a directory"},
      {"absent/picture.png", [] {}, "No such file or directory"},
      {"locked/picture.png", becomeAnOrdinaryUserIfTheSuperuser, "Permission denied"},
      {"old/picture.png", withFilesOfAtMost100Bytes, "File too large"},
  };
  const Bitmap picture{64, 64};
  const auto before = contentsOf(folder.root());
  for (const auto& [name, arrange, reason] : cases) {
    const std::filesystem::path path = folder.root() / name;
    const std::string message = "cannot write " + path.string() + ": " + reason;
    // Apart, since the arrangement lasts for the rest of the process.
    const auto write = [&, &arrange = arrange] {
      arrange();
      // Counted after the arrangement, so that only descriptors left by writePng make a
      // difference.
      const auto open = openDescriptors();
      try {
        picture.writePng(path);
      } catch (const std::runtime_error& error) {
        if (openDescriptors() != open) std::cerr << "a descriptor is left open\n";
        // Status 0 needs both the exact message and an unchanged set of descriptors; a write that
        // does not throw falls through to status 1.
        std::exit(error.what() == message && openDescriptors() == open ? 0 : 1);
      }
      std::exit(1);
    };
    // The death test runs write() in a child process, so the exits, the lowered limit and the
    // dropped rights never touch this one.
    EXPECT_EXIT(write(), testing::ExitedWithCode(0), "") << message;
    EXPECT_EQ(contentsOf(folder.root()), before) << name;
  }
  // An ordinary user cannot delete the file inside until the folder is writable again.
  std::filesystem::permissions(folder.root() / "locked", perms::owner_all);
}

TEST(PictureFileTest, APictureIsMadeReadableAndWritableByWhomeverTheUmaskLets) {
  const AssetFolder folder;
  const Bitmap picture{4, 4};
  const std::filesystem::path path = folder.root() / "picture.png";
  const auto octal = [](auto mode) {
    std::ostringstream digits;
    digits << '0' << std::oct << static_cast<int>(mode);
    return digits.str();
  };
  // Each mode is 0666 without the mask's bits. All passes write the same path, so merely refilling
  // the existing file would keep 0644 and miss the 0664 of the second pass.
  for (const auto& [mask, mode] : {std::pair{022, 0644}, {002, 0664}, {077, 0600}}) {
    {
      // umask sets the new mask and returns the old one, so the capture does both at once.
      const Undoing restore{[was = umask(mask)] { umask(was); }};
      picture.writePng(path);
    }
    EXPECT_EQ(octal(std::filesystem::status(path).permissions()), octal(mode)) << "under umask " << octal(mask);
  }
}

TEST(PictureFileTest, ABareNameIsWrittenInTheWorkingFolder) {
  const AssetFolder folder, elsewhere;
  const Bitmap picture{4, 4};
  // Written by full path as the reference; a bare name has no parent part from which to take the
  // folder.
  picture.writePng(elsewhere.root() / "x.png");
  {
    // The working folder belongs to the whole process, and is put back before the asset folders
    // go.
    const Undoing back{[was = std::filesystem::current_path()] { std::filesystem::current_path(was); }};
    std::filesystem::current_path(folder.root());
    picture.writePng("x.png");
  }
  EXPECT_EQ(contentsOf(folder.root()), contentsOf(elsewhere.root()));
}

TEST(DefaultFontTest, IsFetchedFirstSoThatTheResourceFolderIsReadOnlyInTheOrderOfDrawing) {
  // A broken font of the folder is named as the layout that uses it is drawn, not by the fetching before.
  const AssetFolder assets;
  assets.write(gameFontFile, "no font");
  Resources resources{assets.root()};
  const std::vector<std::string> modules{"common/countDownCommon"};
  fetchDefaultFontFor(modules, resources);
  EXPECT_THAT(resources.problems(), testing::ElementsAre());
}

}  // namespace
}  // namespace lyo::view
