/*
 * Turns values into text for log lines and draws boxes as wireframes. Text is built by recursion:
 * GetStringDebug collects a record's members and calls RecordText, which runs each member's dump
 * with one level less until none is left. The drawing functions break their shapes into single
 * edges that all pass through Line, so replacing the one shared sink redirects every one of them.
 */
#include "game/debug/debug_ex.h"

#include "engine/render/graphics.h"

namespace Quorvel::DebugEx {
namespace {

constexpr size_t kLongestOnItsLine = 100;

LineSink& Sink() {
  static LineSink sink;
  return sink;
}

void Line(Vec3 from, Vec3 to, Color color) {
  // Without a sink only x and y are kept, so an edge along z shrinks to a point.
  if (Sink()) return Sink()(from, to, color);
  Graphics::DebugLine(Vec2(from), Vec2(to), color);
}

// A blank ends each item; only a trailing blank goes.
std::string Closed(std::string text) {
  // "{a b " becomes "{a b}", and a lone "{" becomes "{}".
  if (!text.empty() && text.back() == ' ') text.pop_back();
  return text + "}";
}

// A direction of 1e-5 or less counts as none.
Vec3 Unit(Vec3 direction) {
  const float length = glm::length(direction);
  return length > 1e-5f ? direction / length : Vec3(0);
}

}  // namespace

std::string Dumped(std::string_view text) {
  if (text.size() == 1 && text[0] == '\0') return "[null]";
  return "[" + std::string(text) + "]";
}

std::string Enclosed(const std::vector<std::string>& items) {
  std::string text = "{";
  for (const std::string& item : items) text += item + " ";
  return Closed(std::move(text));
}

std::string RecordText(const Members& members, int memberTypes, int levels) {
  // This ends the recursion: with levels 1 a record shows its plain members, while a nested record
  // is dumped at 0 and gives "{}".
  if (levels <= 0) return "{}";
  std::string text = "{";
  // Looping over the kinds first puts properties ahead of fields, whatever order the list mixes
  // them in.
  for (const MemberType kind : {MemberType::Property, MemberType::Field}) {
    if ((memberTypes & static_cast<int>(kind)) == 0) continue;
    for (const Members::Member& member : members.list) {
      if (member.kind != kind) continue;
      try {
        // The whole item is built before it is appended, so a read that throws leaves no
        // half-written name in the text.
        text += member.name + member.dump(memberTypes, levels - 1) + " ";
      } catch (...) {  // a property that cannot be read is left out
      }
    }
  }
  text = Closed(std::move(text));
  return text.size() > kLongestOnItsLine ? "\n" + text : text;
}

// Corners are stored relative to the centre, with the front on the side of smaller z.
Box::Box(Vec3 origin, Vec3 halfExtents)
    : origin(origin),
      localFrontTopLeft(-halfExtents.x, halfExtents.y, -halfExtents.z),
      localFrontTopRight(halfExtents.x, halfExtents.y, -halfExtents.z),
      localFrontBottomLeft(-halfExtents.x, -halfExtents.y, -halfExtents.z),
      localFrontBottomRight(halfExtents.x, -halfExtents.y, -halfExtents.z) {}

Box::Box(Vec3 origin, Vec3 halfExtents, Quat orientation) : Box(origin, halfExtents) { Rotate(orientation); }

void Box::Rotate(Quat orientation) {
  // Turning the front corners is enough, as the back ones are computed as their negatives. A
  // further call adds to the turn already made.
  for (Vec3* corner : {&localFrontTopLeft, &localFrontTopRight, &localFrontBottomLeft, &localFrontBottomRight}) {
    *corner = RotatePointAroundPivot(*corner, Vec3(0), orientation);
  }
}

Vec3 RotatePointAroundPivot(Vec3 point, Vec3 pivot, Quat rotation) { return pivot + rotation * (point - pivot); }

Vec3 CastCenterOnCollision(Vec3 origin, Vec3 direction, float hitDistance) {
  // Only the heading of the direction counts: from the origin along (0, 0, 5) with distance 2 the
  // centre is (0, 0, 2).
  return origin + Unit(direction) * hitDistance;
}

void SetLineSink(LineSink sink) { Sink() = std::move(sink); }

void DrawBox(const Box& box, Color color) {
  // Four edges of the front face, four of the back, then four that join them.
  Line(box.frontTopLeft(), box.frontTopRight(), color);
  Line(box.frontTopRight(), box.frontBottomRight(), color);
  Line(box.frontBottomRight(), box.frontBottomLeft(), color);
  Line(box.frontBottomLeft(), box.frontTopLeft(), color);
  Line(box.backTopLeft(), box.backTopRight(), color);
  Line(box.backTopRight(), box.backBottomRight(), color);
  Line(box.backBottomRight(), box.backBottomLeft(), color);
  Line(box.backBottomLeft(), box.backTopLeft(), color);
  Line(box.frontTopLeft(), box.backTopLeft(), color);
  Line(box.frontTopRight(), box.backTopRight(), color);
  Line(box.frontBottomRight(), box.backBottomRight(), color);
  Line(box.frontBottomLeft(), box.backBottomLeft(), color);
}

void DrawBox(Vec3 origin, Vec3 halfExtents, Quat orientation, Color color) {
  DrawBox(Box(origin, halfExtents, orientation), color);
}

void DrawBoxCastBox(Vec3 origin, Vec3 halfExtents, Quat orientation, Vec3 direction, float distance, Color color) {
  const Vec3 way = Unit(direction);
  const Box start(origin, halfExtents, orientation);
  const Box end(origin + way * distance, halfExtents, orientation);
  // These eight lines trace the path of each corner from the start box to the end box.
  Line(start.backTopLeft(), end.backTopLeft(), color);
  Line(start.backTopRight(), end.backTopRight(), color);
  Line(start.backBottomLeft(), end.backBottomLeft(), color);
  Line(start.backBottomRight(), end.backBottomRight(), color);
  Line(start.frontTopLeft(), end.frontTopLeft(), color);
  Line(start.frontTopRight(), end.frontTopRight(), color);
  Line(start.frontBottomLeft(), end.frontBottomLeft(), color);
  Line(start.frontBottomRight(), end.frontBottomRight(), color);
  DrawBox(start, color);
  DrawBox(end, color);
}

void DrawBoxCastOnHit(Vec3 origin, Vec3 halfExtents, Quat orientation, Vec3 direction, float hitDistance, Color color) {
  DrawBox(Box(CastCenterOnCollision(origin, direction, hitDistance), halfExtents, orientation), color);
}

}  // namespace Quorvel::DebugEx
