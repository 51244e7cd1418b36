/*
 * Exercises the stateless helpers for number and time texts, progress, weighted draws, spawn
 * positions and 2D vectors. Most tests run a table of inputs that sit on the boundaries of a rule.
 * Random helpers are tested by properties that hold for any draw, by frequencies over many draws,
 * or by replaying the same seed on a second generator. The last few tests place nodes in a scene,
 * because those helpers read positions, shapes or the camera.
 */
#include <climits>

#include "engine/core/random.h"
#include "engine/physics/shape.h"
#include "engine/render/camera.h"
#include "game/data/helpers/countdown_text.h"
#include "game/data/helpers/numbers.h"
#include "game/data/helpers/sectioned_progress.h"
#include "game/data/helpers/spawn_edges.h"
#include "game/data/helpers/vectors_2d.h"
#include "game/data/helpers/weighted_draw.h"
#include "game/framework/ext/random_ex.h"
#include "support/engine_test.h"

namespace {

using namespace ExtensionMethods;
using namespace Varrow::Utils;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

using GameHelpers = EngineTest;

TEST_F(GameHelpers, NumbersReadCompactly) {
  // The unit is chosen before rounding, so 999999 stays in thousands and reads "1000K", not "1M".
  // INT_MIN is included because its magnitude does not fit in an int.
  const std::pair<int, const char*> cases[]{{0, "0"},
                                            {-999, "-999"},
                                            {999, "999"},
                                            {1000, "1K"},
                                            {1250, "1.3K"},
                                            {-1500, "-1.5K"},
                                            {999999, "1000K"},
                                            {1048576, "1.05M"},
                                            {999999999, "1000M"},
                                            {INT_MAX, "2.147B"},
                                            {INT_MIN, "-2.147B"}};
  for (const auto& [number, text] : cases) EXPECT_EQ(ToKMB(number), text);
}

TEST_F(GameHelpers, LongNumbersLoseOnlyDecimals) {
  // The 64-bit overload keeps about three digits and cuts further decimals: 2147483647 gives
  // "2.14B", where the int overload gives "2.147B". Whole digits are kept even beyond three, as in
  // "1234B".
  const std::pair<int64_t, const char*> cases[]{{1500, "1.5K"},          {12345, "12.3K"},    {123456, "123K"},
                                                {999999, "1000K"},       {12345678, "12.3M"}, {2147483647, "2.14B"},
                                                {1234567890123, "1234B"}};
  for (const auto& [number, text] : cases) EXPECT_EQ(ToKMB(number), text);
}

TEST_F(GameHelpers, PricesAndBlends) {
  EXPECT_EQ(CurrencyToValue("$4.99"), 4.99f);
  EXPECT_EQ(CurrencyToValue("€12"), 12);
  EXPECT_EQ(CurrencyToValue("free"), 0);
  EXPECT_EQ(CurrencyToValue(""), 0);
  EXPECT_EQ(Lerp(10, -11, 0.5f), 0);
  // The distance between these ends overflows a 64-bit integer, so the blend cannot be computed
  // from an integer difference. The exact midpoint is -0.5 and comes out as 0.
  EXPECT_EQ(Lerp(INT64_MIN, INT64_MAX, 0.5f), 0);
}

TEST_F(GameHelpers, CountdownsShowTheirLargestParts) {
  // Fractions are dropped, as 59.9 shows, but 59.9996 is close enough to count as the full minute.
  // Seconds disappear from one hour on, and days add a third part. Negative and NaN inputs read as
  // zero.
  const std::pair<float, const char*> cases[]{
      {0, "00m 00s"},   {59.9f, "00m 59s"},   {59.9996f, "01m 00s"},  {65, "01m 05s"},    {3600, "1h 00m"},
      {3725, "1h 02m"}, {86400, "1d 0h 00m"}, {604799, "6d 23h 59m"}, {-3725, "00m 00s"}, {NAN, "00m 00s"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(GetFormattedTextTime(seconds), text);
}

TEST_F(GameHelpers, ProgressFillsSectionBySection) {
  // Each section fills an equal share of the bar whatever its width. With 10, 20 and 40, 30 points
  // fill two sections and half of the third: 2/3 + 1/6 = 5/6.
  const std::pair<int, float> cases[]{{-5, 0},    {0, 0},        {5, 1 / 6.f}, {10, 1 / 3.f},
                                      {15, 0.5f}, {30, 5 / 6.f}, {40, 1},      {99, 1}};
  for (const auto& [points, progress] : cases) EXPECT_NEAR(CalculateProgress({10, 20, 40}, points), progress, 1e-6);
  EXPECT_EQ(CalculateProgress({30, 40, 50}, 0), 0);
  EXPECT_EQ(CalculateProgress({10, 40, 50}, 0), 0);
  // The first section starts at zero, so 15 of 30 points is half of one third.
  EXPECT_NEAR(CalculateProgress({30, 40, 50}, 15), 1 / 6.f, 1e-6);
  // With no sections, or with just one, the bar is full even at zero points.
  EXPECT_EQ(CalculateProgress({}, 0), 1);
  EXPECT_EQ(CalculateProgress({10}, 0), 1);
}

TEST_F(GameHelpers, AWeightedDrawRepeatsNothingUntilAllHaveCome) {
  for (int round = 0; round < 50; ++round) {
    const std::vector<int> drawn = GetRandomlyIndexes(6, {5, 5, 5});
    // Six draws from three entries make two full rounds, each holding every index once in any
    // order.
    EXPECT_THAT(std::vector(drawn.begin(), drawn.begin() + 3), UnorderedElementsAre(0, 1, 2));
    EXPECT_THAT(std::vector(drawn.begin() + 3, drawn.end()), UnorderedElementsAre(0, 1, 2));
  }
  // An entry of weight 0 comes only after the weighted one is used up, which makes this order
  // certain.
  EXPECT_THAT(GetRandomlyIndexes(2, {0, 7}), ElementsAre(1, 0));
  EXPECT_THAT(GetRandomlyIndexes(0, {}), ElementsAre());
  EXPECT_THROW(GetRandomlyIndexes(1, {}), std::invalid_argument);
}

TEST_F(GameHelpers, TheFirstWeightLosesOne) {
  int counts[3]{};
  for (int i = 0; i < 5000; ++i) ++counts[GetRandomlyIndexes(1, {2, 1, 3}).front()];
  // The first weight counts as one less, so 2, 1, 3 act as 1, 1, 3 and index 0 gets a fifth of
  // 5000 draws. Unreduced weights would give about 1667 and 833, both outside the tolerance, which
  // is over four standard deviations wide.
  EXPECT_NEAR(counts[0], 1000, 120);
  EXPECT_NEAR(counts[1], 1000, 120);
}

TEST_F(GameHelpers, SpawnPointsDrawInAFixedOrder) {
  using Quorvel::RandomEx::InsideUnitCircle;
  using Quorvel::RandomEx::Next;
  RandomGenerator generator(7);
  // The twin has the same seed and repeats the draws by hand, so the expected values hold only if
  // the helpers draw in the same order and number. One extra draw would put all later rounds out
  // of step.
  RandomGenerator twin(7);
  for (int round = 0; round < 40; ++round) {
    // The radius is drawn before the direction; swapping the two would change both.
    const float radius = 20 + Next(twin, -1, 1);
    EXPECT_EQ(GetRandomCircleEdgePosition(generator, 20, 1), Math::Normalized(InsideUnitCircle(twin)) * radius);

    int side = twin.Next(2);
    float jitter = Next(twin, -1, 1);
    EXPECT_EQ(GetRandomRectangleTopDownEdgePosition(generator, 10, 20, 30, 40, 1),
              Vec3(Next(twin, 10, 20), (side == 0 ? 30 : 40) + jitter, 0));

    side = twin.Next(4);
    jitter = Next(twin, -1, 1);
    // Only the chosen branch draws, so the twin advances once here. Even sides run along x between
    // 10 and 20, odd ones along y between 30 and 40.
    const float along = side % 2 == 0 ? Next(twin, 10, 20) : Next(twin, 30, 40);
    const Vec3 bySide[]{
        {along, 30 + jitter, 0}, {20 + jitter, along, 0}, {along, 40 + jitter, 0}, {10 + jitter, along, 0}};
    EXPECT_EQ(GetRandomRectangleEdgePosition(generator, 10, 20, 30, 40, 1), bySide[side]);
  }
}

TEST_F(GameHelpers, APointByDirectionLiesInThatQuadrant) {
  RandomGenerator generator(3);
  for (int round = 0; round < 20; ++round) {
    const Vec3 point = GetRandomCirclePositionByDirection(generator, 4, {-1, 0, 0});
    EXPECT_NEAR(glm::length(point), 4, 1e-4);
    // A direction component of zero counts as positive, so {-1, 0, 0} leads to the upper left
    // quadrant.
    EXPECT_TRUE(point.x <= 0 && point.y >= 0);
  }
}

TEST_F(GameHelpers, VectorsTurnEitherWay) {
  // False turns counterclockwise and true clockwise, and z passes through unchanged.
  EXPECT_LT(glm::distance(RotateXY({1, 0, 5}, 90, false), Vec3(0, 1, 5)), 1e-5);
  EXPECT_LT(glm::distance(RotateXY({1, 0, 5}, 90, true), Vec3(0, -1, 5)), 1e-5);
  const Ref<Node> node = Spawn("{}");
  LookAtDirection2D(*node, {-3, 0, 0});
  EXPECT_LT(glm::distance(node->Up(), Vec3(-1, 0, 0)), 1e-5);
}

TEST_F(GameHelpers, ABounceFlipsTheAxisOfTheContact) {
  const Ref<Shape> block = Spawn(R"({"BoxShape": {"size": [4, 4]}})")->Get<BoxShape>();
  const Ref<Node> ball = Spawn("{}");
  // The block reaches from -2 to 2 on both axes. A ball beside it flips x and one above it flips
  // y; at {0, 1}, inside the block, x is flipped.
  const std::pair<Vec2, Vec3> cases[]{{{-3, 1}, {-1, 1, 0}}, {{1, 3}, {1, -1, 0}}, {{0, 1}, {-1, 1, 0}}};
  for (const auto& [position, direction] : cases) {
    ball->SetPosition(position);
    EXPECT_EQ(CollisionBounce2D(*ball, {1, 1, 0}, *block), direction);
  }
}

TEST_F(GameHelpers, TheViewsEdgeIsOffScreen) {
  Spawn(R"({"Camera": {"size": 8}})");
  EXPECT_FALSE(IsOutOffScreen(*Spawn(R"({"position": [0, 7.9]})")));
  // The camera size is half the view's height, and a point exactly on the edge already counts as
  // outside.
  EXPECT_TRUE(IsOutOffScreen(*Spawn(R"({"position": [0, 8]})")));
  EXPECT_TRUE(IsOutOffScreen(*Spawn(R"({"position": [-50, 0]})")));
}

}  // namespace
