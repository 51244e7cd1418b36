/*
 * Builds splines from scene text and checks the samples of each section and the points answered
 * for a distance. The points are SplinePoint children in their order, and a frame has to run after
 * spawning before the spline is asked anything.
 */
#include "game/framework/spline/spline.h"

#include "support/game_test.h"
#include "support/vector_matchers.h"

namespace Quorvel::Spline {
namespace {

class SplineTest : public GameTest {
 protected:
  // The first point stays at the origin; second is spliced in as further keys of node b, and
  // settings becomes the body of the Spline component.
  Ref<Spline> Between(std::string_view second, std::string_view settings = "{}") {
    const Ref<Node> node = Spawn(fmt::format(
        R"({{"Spline": {}, "children": {{"a": {{"SplinePoint": {{}}}}, "b": {{"SplinePoint": {{}}, {}}}}}}})", settings,
        second));
    RunFrames();
    return node->Get<Spline>();
  }
};

TEST_F(SplineTest, SamplesMoreFinelyForLongerAndTighterSections) {
  // At one length of 10, turns of 0, 90 and 180 degrees give 12, 16 and 21 samples. Points that
  // coincide give none.
  const std::pair<const char*, size_t> cases[] = {
      {R"("position": [0, 0, 10])", 12},
      {R"("position": [0, 0, 10], "rotation": [0, 90, 0])", 16},
      {R"("position": [0, 0, 10], "rotation": [0, 180, 0])", 21},
      {R"("position": [0, 0, 0.5])", 8},
      {R"("position": 0)", 0},
  };
  for (const auto& [second, samples] : cases)
    EXPECT_EQ(Between(second)->GetSection(0).points.size(), samples) << second;
  EXPECT_EQ(Between(R"("position": [0, 0, 10])", R"({"auto": false})")->GetSection(0).ToString(),
            "00.00    10.00    10");
}

TEST_F(SplineTest, AnswersPointsByDistanceAcrossSectionsAndInTheWorld) {
  const Ref<Node> node = Spawn(R"({"position": [1, 0], "rotation": [0, 90, 0], "Spline": {}, "children": {
    "a": {"SplinePoint": {}},
    "off": {"active": false, "position": 50, "SplinePoint": {}},
    "b": {"position": [0, 0, 4], "SplinePoint": {}},
    "c": {"position": [0, 0, 10], "rotation": 90, "SplinePoint": {}},
    "rider": {"TestSpline": {"spline": "..", "distance": 3}}}})");
  const Ref<Spline> spline = node->Get<Spline>();
  EXPECT_THAT(spline->GetLocalPoint(7).position, IsAbout(Vec3(0, 0, 7)));
  // Distance 7 is 3 into the second section of length 6, so half of the 90 degree roll is done: up
  // has turned from 90 to 135 degrees.
  EXPECT_THAT(spline->GetLocalPoint(7).upward, IsAbout(Vec3(Math::Direction(135), 0)));
  EXPECT_THAT(spline->GetLocalPoint(-5).position, IsAbout(Vec3(0)));
  EXPECT_THAT(spline->GetLocalPoint(99).position, IsAbout(Vec3(0, 0, 10)));

  spline->SetStartDistance(1);
  RunFrames();
  // The start distance is taken off: 3 - 1 = 2 along local z, which the node's turn makes world x,
  // added to its own x of 1.
  EXPECT_THAT(node->Find("rider")->Position(), IsAbout(Vec3(3, 0, 0)));
  EXPECT_THAT(spline->GetPoint(3).forward, IsAbout(Vec3(1, 0, 0)));
}

TEST_F(SplineTest, APathWithoutLengthAnswersItsOwnPosition) {
  for (const Ref<Spline>& spline :
       {Between(R"("active": false)"), Between(R"("position": 5)", R"({"auto": false, "parts": 1})")}) {
    spline->SetPosition(Vec2(3, 4));
    EXPECT_EQ(spline->Length(), 0);
    EXPECT_THAT(spline->GetPoint(2).position, IsAbout(Vec3(3, 4, 0)));
    EXPECT_THAT(spline->GetPoint(2).forward, IsAbout(Vec3(0)));
  }
}

}  // namespace
}  // namespace Quorvel::Spline
