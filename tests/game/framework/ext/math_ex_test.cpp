/*
 * Checks random draws, interpolation and blenders. A random function has no single right answer,
 * so Share turns a yes-or-no property into a frequency, which is compared with a probability
 * worked out by hand. Blenders are instead stepped until Update returns false, and the number of
 * steps is checked.
 */
#include "game/framework/ext/math_ex.h"

#include "game/framework/ext/blenders.h"
#include "game/framework/ext/random_ex.h"
#include "support/engine_test.h"

namespace Quorvel {
namespace {

using MathExTest = EngineTest;

// How often `holds` is true, over many draws.
double Share(const std::function<bool()>& holds) {
  // At a probability of 0.25 the standard deviation over 5000 draws is about 0.006, so the
  // tolerance of 0.03 used below is nearly five of them.
  constexpr int kDraws = 5000;
  int count = 0;
  for (int i = 0; i < kDraws; ++i) count += holds();
  return static_cast<double>(count) / kDraws;
}

TEST_F(MathExTest, RandomPointsCoverTheirShapes) {
  EXPECT_EQ(Share([] {
              const Vec2 reach = glm::abs(MathEx::RandomOnRectEdge({20, 2})) / Vec2(10, 1);
              return std::max(reach.x, reach.y) == 1;
            }),
            1);
  // The four sides are equally likely whatever their length; by length, this short side would get
  // only 2 / 44 of the points.
  EXPECT_NEAR(Share([] { return MathEx::RandomOnRectEdge(20, 2).x == -10; }), 0.25, 0.03);
  EXPECT_NEAR(Share([] { return MathEx::Randomize(Vec3(0, 0, 4)).z < -2; }), 0.25, 0.03);
  // The size lies between 2 and 4 and the sign is drawn too: half of the sizes times half of the
  // signs.
  EXPECT_NEAR(Share([] { return MathEx::RandomRadius(2, 4) < -3; }), 0.25, 0.03);
  EXPECT_FALSE(MathEx::Any(MathEx::Randomize(Vec2(0))));
  EXPECT_TRUE(MathEx::Any(Vec2(0, -0.001f)));

  RandomGenerator generator(1);
  // Points are even over the area, and half the radius encloses a quarter of it.
  EXPECT_NEAR(Share([&] { return glm::length(RandomEx::InsideUnitCircle(generator)) < 0.5f; }), 0.25, 0.03);
  EXPECT_NEAR(Share([&] { return RandomEx::Next(generator, 2, 6) < 3; }), 0.25, 0.03);
  EXPECT_EQ(RandomEx::Next(generator, 2, 2), 2);
}

TEST_F(MathExTest, BiasedAndWeightedDraws) {
  // The distribution is that of the larger of two even draws, (2 / 4)² = 0.25, and the bounds may
  // come in either order.
  EXPECT_NEAR(Share([] { return Utils::RandomDoubleHigh(5.0f, 1.0f) < 3; }), 0.25, 0.03);
  EXPECT_EQ(Share([] { return Utils::RandomDoubleHigh(1, 5) > 5; }), 0);
  EXPECT_EQ(Utils::RandomDoubleHigh(3, 3), 3);

  const std::vector<std::pair<char, float>> table{{'a', 0.1f}, {'b', 0.4f}};
  // The weights add up to 0.5, and the missing 0.5 is split evenly between the two entries.
  EXPECT_NEAR(Share([&] { return Utils::ProbabilityRandom(table) == 'a'; }), 0.1 + 0.5 / 2, 0.03);
  EXPECT_THROW(Utils::ProbabilityRandom<char>({}), std::out_of_range);

  EXPECT_EQ(Randomer::Random(1), 41u);
  EXPECT_EQ(Randomer::Random(0xFFFFFFFF, 10), 5u);
}

TEST_F(MathExTest, InterpolationIsPerAxisAndTurnsTheShortWay) {
  // Each axis has its own factor, clamped to 0..1: -1 stays at the start and 2 stops at the
  // target.
  EXPECT_EQ(MathEx::LerpTo(Vec3(0), Vec3(4), -1, 0.5f, 2), Vec3(0, 2, 4));
  const auto angle = [](Quat rotation) { return Math::AngleOf(rotation * Vec3(1, 0, 0)); };
  EXPECT_NEAR(angle(MathEx::LerpTo(Math::kNoRotation, Math::RotationZ(300), 0.5f)), -30, 0.01);
  EXPECT_NEAR(angle(MathEx::LerpTo(Math::kNoRotation, 0, 0, 90, 7)), 90, 0.01);
  // Only z moves, to sin 60° = 0.866, while w stays 1, so the angle is 2 * atan(0.866).
  EXPECT_NEAR(angle(MathEx::LerpTo(Math::kNoRotation, Math::RotationZ(120), Vec4(0, 0, 1, 0))), 81.79, 0.01);
}

TEST_F(MathExTest, BlendersArriveAndThenRest) {
  // The cap makes a blender that never rests fail the test instead of hanging it.
  const auto steps = [](auto& blender) {
    int count = 0;
    while (count < 1000 && blender.Update(0.5f)) ++count;
    return count;
  };
  BlenderVec2 steady(0, 0, 2, BlenderVec2::BlendMode::StaticSpeed);
  // The distance is 5, and speed 2 over half a second covers 1 per step.
  steady.destination = {3, 4};
  EXPECT_EQ(steps(steady), 5);
  EXPECT_EQ(steady.current, Vec2(3, 4));

  // These halve the gap with each step, down to a millionth.
  BlenderValue value{.speed = 1, .destination = 1};
  EXPECT_EQ(steps(value), 20);
  EXPECT_EQ(value.current, 1);
  BlenderVec2 easing = BlenderVec2::zero;
  easing.destination = {1, 0};
  EXPECT_EQ(steps(easing), 20);

  BlenderVec3 snapping = BlenderVec3::zero;
  snapping.value = {0, 0, 4};
  EXPECT_EQ(steps(snapping), 4);
  EXPECT_EQ(snapping.current, Vec3(0, 0, 4));
}

}  // namespace
}  // namespace Quorvel
