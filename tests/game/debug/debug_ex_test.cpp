/*
 * Checks the debug dump of values and the drawing of boxes and box casts. GetStringDebug writes a
 * value as text, asking the DebugMembers overload of a record for its members and going down only
 * to the given depth. The drawing functions hand their lines to a sink, which the last test
 * replaces to collect them and must clear again.
 */
#include "game/debug/debug_ex.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

namespace Quorvel::DebugEx {
namespace {

struct Point {
  int x = 1;
  int y = 2;
};
void DebugMembers(const Point& point, Members& members) {
  members.Field("x", point.x);
  members.Field("y", point.y);
}

struct Labelled {
  std::string text = "abc";
  Point at;
};
void DebugMembers(const Labelled& labelled, Members& members) {
  members.Property<size_t>("Length", [&] { return labelled.text.size(); });
  // A property that throws is left out of the dump, and the members after it still appear.
  members.Property<int>("Broken", []() -> int { throw std::runtime_error("unreadable"); });
  members.Field("text", labelled.text);
  members.Field("at", labelled.at);
}

struct Empty {};
void DebugMembers(const Empty&, Members&) {}

constexpr int kFields = static_cast<int>(MemberType::Field);
constexpr int kBoth = MemberType::Field | MemberType::Property;

TEST(DebugExTest, ValuesRecordsAndCollectionsDumpToTheirDepth) {
  EXPECT_EQ(GetStringDebug(nullptr, kBoth, 1), "[null]");
  EXPECT_EQ(GetStringDebug('\0', kBoth, 1), "[null]");
  EXPECT_EQ(GetStringDebug(std::string("abc"), kBoth, 1), "[abc]");
  EXPECT_EQ(GetStringDebug(5, kBoth, 1), "[5]");
  EXPECT_EQ(GetStringDebug(MemberType::Property, kBoth, 1), "[Property]");
  EXPECT_EQ(GetStringDebug(static_cast<MemberType>(3), kBoth, 1), "[3]");
  EXPECT_EQ(GetStringDebug(Point{}, kFields, 1), "{x[1] y[2]}");
  // Depth 0 leaves no level for the members, so only the braces remain.
  EXPECT_EQ(GetStringDebug(Point{}, kFields, 0), "{}");
  EXPECT_EQ(GetStringDebug(Point{}, static_cast<int>(MemberType::Property), 1), "{}") << "no lone brace";
  EXPECT_EQ(GetStringDebug(Labelled{}, kBoth, 2), "{Length[3] text[abc] at{x[1] y[2]}}") << "properties first";
  EXPECT_EQ(GetStringDebug(std::vector{5}, kBoth, 1), "{[5]}");
  EXPECT_EQ(GetStringDebug(std::vector<int>{}, kBoth, 1), "{}");
  EXPECT_EQ(GetStringDebug(std::vector{Empty{}}, kBoth, 2), "{{}}") << "no stray blank";
  const std::map<std::string, std::string> headers{{"a", "1"}, {"b", "2"}};
  // The pairs in a map are records one level further down, so depth 1 shows them empty.
  EXPECT_EQ(GetStringDebug(headers, kBoth, 1), "{{} {}}");
  const std::function<void()> callback = [] {};
  EXPECT_EQ(GetStringDebug(callback, kBoth, 1).front(), '[');

  Labelled longer;
  // On one line this dump would take 123 characters; a long one begins with a line break instead.
  longer.text = std::string(90, 'z');
  const std::string dump = GetStringDebug(longer, kBoth, 2);
  EXPECT_EQ(dump.front(), '\n');
  EXPECT_GT(dump.size(), 101u);
}

TEST(DebugExTest, ABoxHasItsBackCornersOppositeItsFrontOnesAndTurnsWithThem) {
  const Box box(Vec3(10, 0, 0), Vec3(1, 2, 3));
  EXPECT_EQ(box.frontTopLeft(), Vec3(9, 2, -3));
  EXPECT_EQ(box.backTopLeft(), Vec3(9, 2, 3));
  // A quarter turn about z takes (x, y) to (-y, x), so the corner (-1, 2, -3) lands on (-2, -1,
  // -3).
  const Box turned(Vec3(0), Vec3(1, 2, 3), Math::AngleAxis(90, Vec3(0, 0, 1)));
  EXPECT_NEAR(glm::distance(turned.localFrontTopLeft, Vec3(-2, -1, -3)), 0, 1e-5f);
  EXPECT_NEAR(glm::distance(turned.localBackBottomRight(), Vec3(2, 1, 3)), 0, 1e-5f);

  // A zero direction leaves the centre where it is. Otherwise only the direction counts, not its
  // length: (0, 0, 10) over a distance of 5 moves z from 3 to 8.
  EXPECT_EQ(CastCenterOnCollision(Vec3(1, 2, 3), Vec3(0), 50), Vec3(1, 2, 3));
  EXPECT_EQ(CastCenterOnCollision(Vec3(1, 2, 3), Vec3(0, 0, 10), 5), Vec3(1, 2, 8));
  EXPECT_EQ(RotatePointAroundPivot(Vec3(2, 1, 0), Vec3(1, 1, 0), Math::AngleAxis(180, Vec3(0, 0, 1))).x, 0);
}

TEST(DebugExTest, BoxesAndCastsAreDrawnAsTheirEdges) {
  std::vector<std::pair<Vec3, Vec3>> lines;
  SetLineSink([&](Vec3 from, Vec3 to, Color) { lines.emplace_back(from, to); });
  DrawBox(Vec3(0), Vec3(1), Math::kNoRotation, Color::White());
  ASSERT_EQ(lines.size(), 12u);
  EXPECT_EQ(lines[0], std::pair(Vec3(-1, 1, -1), Vec3(1, 1, -1)));
  EXPECT_EQ(lines[11], std::pair(Vec3(-1, -1, -1), Vec3(-1, -1, 1)));

  lines.clear();
  DrawBoxCastBox(Vec3(0), Vec3(1), Math::kNoRotation, Vec3(0, 4, 0), 10, Color::White());
  // Eight lines join the corners of the two boxes, and each box adds its own 12 edges.
  ASSERT_EQ(lines.size(), 8u + 24u);
  EXPECT_EQ(lines[0], std::pair(Vec3(-1, 1, 1), Vec3(-1, 11, 1)));
  lines.clear();
  DrawBoxCastOnHit(Vec3(0), Vec3(1), Math::kNoRotation, Vec3(2, 0, 0), 3, Color::White());
  // The box is drawn where the cast ends, 3 along x, so its corner at -1 moves to 2.
  EXPECT_EQ(lines[0].first, Vec3(2, 1, -1));
  // The sink holds a reference to the local list, so it must not outlive this test.
  SetLineSink(nullptr);
}

}  // namespace
}  // namespace Quorvel::DebugEx
