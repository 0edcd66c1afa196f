/*
 * Drives one sprite through keyed tracks and checks what the player writes into it. The fixture
 * builds the tree and its animation, keeps a reference to the sprite and gives the animation to a
 * player. `show` sets a frame directly, while `play` and `advance` move through time.
 */
#include "platform/player.h"

#include "tests/support.h"

namespace lyo::platform {
namespace {

constexpr auto tree = sizedRoot(100, 100).holds(sprite("actor", "fx/0.png"_frame).at(1, 2));
constexpr TrackDescription tracks[] = {
    {"actor", TrackProperty::position, {{10, {0, 0}}, {20, {100, 50}, TweenType::quinticInOut}, {60, {164, 50}}}},
    {"actor", TrackProperty::scale, {{0, {1, 1}}, {60, {3, 5}}}},
    {"actor", TrackProperty::rotationSkew, {{0, {0, 0}}, {60, {90, 30}}}},
    {"actor", TrackProperty::texture, {{0, "fx/0.png"_frame}, {30, "fx/1.png"_frame}}}};
constexpr ClipDescription clips[] = {{"middle", 15, 30}};
constexpr Layout layout{tree, {.duration = 60, .timeSpeed = 0.5, .tracks = tracks, .clips = clips}};

struct PlayerTest : testing::Test {
  LayoutResult result = build(layout, view::sampleClient(std::make_shared<view::SheetLog>()));
  Sprite& actor = result.root->get<Sprite>("actor");
  Player player{result.animation};
};

TEST_F(PlayerTest, EachKeysTweenShapesTheWayToTheNext) {
  EXPECT_EQ(actor.position, (Vec2{1, 2}));
  // The tween of the key at 20 shapes the way from 20 to 60. At frame 30 a quarter of the way is
  // gone, and 16 * 0.25^5 = 1/64 of the 64 pixels is one pixel: 101. Before the first key and
  // after the last, their values hold.
  const std::pair<double, Vec2> cases[] = {{0, {0, 0}},     {15, {50, 25}},  {20, {100, 50}}, {30, {101, 50}},
                                           {40, {132, 50}}, {50, {163, 50}}, {999, {164, 50}}};
  for (const auto& [frame, position] : cases) {
    player.show(frame);
    EXPECT_EQ(actor.position, position) << "frame " << frame;
  }
}

TEST_F(PlayerTest, ATextureHoldsUntilTheNextKey) {
  player.show(29.9);
  EXPECT_EQ(actor.texture.path, "vorpa_res/ui/fx/0.png");
  player.show(30);
  EXPECT_EQ(actor.texture.path, "vorpa_res/ui/fx/1.png");
}

TEST_F(PlayerTest, RunsAtSixtyFramesASecondTimesTheSpeedAndStopsAtTheEnd) {
  player.play();
  player.advance(1);
  // One second at half speed is 30 frames, the middle of the tracks from 0 to 60.
  EXPECT_EQ(actor.scale, (Vec2{2, 3}));
  EXPECT_EQ(actor.rotationSkew, (Vec2{45, 15}));
  EXPECT_TRUE(player.playing());
  player.advance(5);
  EXPECT_EQ(player.frame(), 60);
  EXPECT_FALSE(player.playing());
}

TEST_F(PlayerTest, PlaysAClipByNameEvenAfterTheTreeIsDropped) {
  // The sprite is still read below, so the player must keep it alive by itself.
  result = {};
  player.play("middle");
  EXPECT_EQ(actor.position, (Vec2{50, 25}));
  player.advance(5);
  // Five seconds would pass far beyond the clip, which ends at its own frame 30, not at the
  // animation's 60.
  EXPECT_EQ(player.frame(), 30);
  EXPECT_THAT([&] { player.play("absent"); }, throwsNaming("\"absent\""));
}

}  // namespace
}  // namespace lyo::platform
