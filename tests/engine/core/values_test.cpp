/*
 * Covers small value helpers: enum names, rounding, Euler angles, curves and random ranges. The
 * random tests replace or seed the shared source, so that the ends of a range are reached for
 * certain and not by luck.
 */
#include <gmock/gmock.h>

#include <climits>

#include "engine/core/curve.h"
#include "engine/core/enum_names.h"
#include "engine/core/random.h"
#include "support/random_source.h"

namespace {

enum class Sparse : int8_t { Below = -1, Zero, Top = 127 };
struct Outer {
  enum class Bits { none = 0, low = 1, high = 1 << 23 };
};

TEST(EnumNamesTest, NamesComeFromTheDeclaration) {
  EXPECT_THAT(EnumValues<Sparse>(), testing::ElementsAre(Sparse::Below, Sparse::Zero, Sparse::Top));
  EXPECT_EQ(EnumName(Sparse::Below), "Below");
  // A value that was not declared gives its number as text.
  EXPECT_EQ(EnumName(static_cast<Sparse>(5)), "5");
  EXPECT_EQ(ParseEnum<Outer::Bits>("high"), Outer::Bits::high);
  // Names are matched with their case.
  EXPECT_EQ(ParseEnum<Outer::Bits>("High"), std::nullopt);
}

TEST(MathTest, RoundingGoesToEvenAndNeverOverflows) {
  // A half goes to the even neighbour: 1.5 and 2.5 both give 2. What does not fit an int, NaN
  // included, gives INT_MIN.
  const std::pair<float, int> cases[] = {{0.5f, 0},      {1.5f, 2},           {2.5f, 2},      {-2.5f, -2},
                                         {NAN, INT_MIN}, {INFINITY, INT_MIN}, {3e9f, INT_MIN}};
  for (const auto& [value, rounded] : cases) EXPECT_EQ(Math::RoundToInt(value), rounded) << value;
}

TEST(MathTest, EulerAnglesSurviveARoundTrip) {
  for (const Vec3& angles : {Vec3(0, 0, 270), Vec3(30, 200, 45), Vec3(0, 180, 0), Vec3(90, 40, 0)}) {
    // Compares the angles, not the rotations: 270 returned as -90 would turn the same way but fail
    // here.
    EXPECT_LT(glm::distance(Math::ToEuler(Math::FromEuler(angles)), angles), 0.1f) << angles.y;
  }
}

TEST(CurveTest, FollowsTangentsAndWrapModes) {
  // 3 * 0.25² - 2 * 0.25³ = 0.15625.
  EXPECT_FLOAT_EQ(Curve::EaseInOut(0, 0, 1, 1).Evaluate(0.25f), 0.15625f);
  Curve line = Curve::Linear(1, 0, 3, 10);
  EXPECT_FLOAT_EQ(line.Evaluate(1.5f), 2.5f);
  EXPECT_FLOAT_EQ(line.Evaluate(3.5f), 10);
  // The line runs from time 1 to 3. At 3.5 a loop reads time 1.5, which is 2.5; ping-pong turns
  // back to time 2.5, which is 7.5.
  line.postWrap = WrapMode::Loop;
  EXPECT_FLOAT_EQ(line.Evaluate(3.5f), 2.5f);
  line.postWrap = WrapMode::PingPong;
  EXPECT_FLOAT_EQ(line.Evaluate(3.5f), 7.5f);
}

TEST(RandomTest, RangesIncludeTheEndsTheyPromise) {
  {
    const ReplacedRandomSource highest([] { return UINT32_MAX; });
    EXPECT_EQ(Random::Value(), 1);
    EXPECT_EQ(Random::Range(-2.0f, 3.0f), 3);
    // The float range includes its upper end; the int range stops one below it. The widest int
    // range has a span that does not fit an int.
    EXPECT_EQ(Random::Range(-2, 3), 2);
    EXPECT_EQ(Random::Range(INT_MIN, INT_MAX), INT_MAX - 1);
  }
  const ReplacedRandomSource lowest([] { return 0u; });
  EXPECT_EQ(Random::Range(-2, 3), -2);
}

TEST(RandomTest, AGeneratorWithoutASeedFollowsTheSharedSource) {
  const auto draw = [](int seed) {
    Random::Seed(seed);
    // Made without a seed, the generator gets its start from the shared source just seeded.
    return RandomGenerator().Next();
  };
  EXPECT_EQ(draw(7), draw(7));
  EXPECT_NE(draw(7), draw(8));
}

}  // namespace
