#include "tools/layoutview/snapshot.h"

#include <set>

#include "platform/resource_file.h"
#include "tests/asset_folder.h"
#include "tests/support.h"

namespace lyo::view {
namespace {

using namespace platform;

constexpr Picture quad = "quad.png"_file;

struct SnapshotTest : testing::Test {
  SnapshotTest() { assets.writePng("quad.png", {{red, green}, {blue, white}}); }

  AssetFolder assets;
  Resources resources{assets.root()};
};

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
  EXPECT_THAT(sides(create<popup>()), testing::ElementsAre(0, 0, 110, 60));
  EXPECT_THAT(sides(create<cell>()), testing::ElementsAre(6, 209, 676, 250));
}

constexpr auto oneImage = sizedRoot(3, 3).holds(image("it", quad).size(2, 2).at(1, 1));

TEST_F(SnapshotTest, AMissingPictureIsAMidToneStandIn) {
  const auto root = create<oneImage>().root;
  root->get<Image>("it").texture.path = "absent.png";
  const auto [picture, problem] = snapshot(*root, resources, {0, 0, 3, 3});
  EXPECT_NE(pixelAt(picture, 1, 1), pixelAt(picture, 2, 2));
  EXPECT_NEAR(pixelAt(picture, 1, 1) >> 8 & 0xFF, 150, 40);
  EXPECT_EQ(problem, std::nullopt);
}

constexpr auto banner = sizedRoot(100, 50).holds(
    label("wide", "", 80).at(50, 25), panel("middle").size(2, 2).at(50, 25).anchor(0.5, 0.5).fill(colour::black, 255));

TEST_F(SnapshotTest, APictureTooLargeIsCutAboutTheRootAndWhatReachesOutIsNamed) {
  assets.write("font0.ttf", platform::readFile("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", largestFontFile));
  const auto root = create<banner>().root;
  std::string text;
  for (int character = 0; character < 60; ++character) text += "中";
  root->get<Label>("wide").text = text;

  const auto [picture, problem] = snapshot(*root, resources, extentOf(*root, resources));
  EXPECT_EQ(picture.width(), largestPictureSide);
  EXPECT_LT(picture.height(), 200);
  std::set<int> black;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      if (pixelAt(picture, x, y) == 0xFF000000) black.insert(x);
    }
  }
  EXPECT_THAT(black, testing::ElementsAre(largestPictureSide / 2 - 1, largestPictureSide / 2));
  EXPECT_THAT(problem, testing::Optional(testing::AllOf(testing::HasSubstr("\"wide\", set in font0.ttf,"),
                                                        testing::HasSubstr("4096 x 4096"))));

  // Past the largest by less than a pixel, once grown to whole pixels.
  const Snapshot barely = snapshot(*root, resources, {0.5, 0, largestPictureSide + 0.4, 10});
  EXPECT_EQ(barely.picture.width(), largestPictureSide);
  EXPECT_NE(barely.problem, std::nullopt);

  // A view that ends a hundredth past a whole pixel is not cut, and nothing is said of it.
  const Snapshot whole = snapshot(*root, resources, {0, 0, 100.01, 10});
  EXPECT_EQ(whole.picture.width(), 100);
  EXPECT_EQ(whole.problem, std::nullopt);
}

}  // namespace
}  // namespace lyo::view
