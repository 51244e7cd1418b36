/*
 * Scrolls the content along one axis by changing its anchored position, within the range that
 * Travel works out anew at each use. A drag sets the offset straight from the finger while
 * OnLateUpdate measures the speed; once the drag ends, Coast runs on with that speed, slows it and
 * brings the content back from past an end. The wheel, Reveal and SetNormalizedPosition set the
 * offset themselves and clear the speed, or Coast would carry on from there. The speed and
 * onScrolled are measured against lastOffset, so it is renewed last in the frame.
 */
#include "engine/canvas/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/fields.h"
#include "engine/canvas/input.h"
#include "engine/canvas/layout.h"

namespace {

// Rates of decay, for each second.
constexpr float kSpringBack = 12;
constexpr float kBrakePastEnd = 30;
constexpr float kSpeedSmoothing = 20;

constexpr float kRestingSpeed = 4;        // layout units a second
constexpr float kSmallestHandle = 0.08f;  // of its track

// Follows the finger less and less, and never by a whole view.
float Stretch(float pull, float viewLength) {
  // With a view of 400, a pull of 400 moves the content by about 142.
  return viewLength > 0 ? Math::Sign(pull) * viewLength * (1 - 1 / (std::abs(pull) * 0.55f / viewLength + 1)) : 0;
}

}  // namespace

void ScrollView::Describe(Fields& fields) {
  fields("content", content).Required();
  fields("handle", handle);
  fields("direction", direction);
  fields("elastic", elastic);
  fields("deceleration", deceleration).Between(0, 1);
  fields("wheelStep", wheelStep);
}

void ScrollView::Check(Problems& problems) const {
  problems.Require(!content || content->GetNode() != GetNode(), "a scroll view needs a child named content");
}

float ScrollView::NormalizedPosition() const {
  const Range travel = Travel();
  if (travel.high <= travel.low) return direction == Axis::Vertical ? 1 : 0;
  // 1 is the top or the right end, 0 the bottom or the left. Past an end it leaves that range.
  return (travel.high - Offset()) / (travel.high - travel.low);
}

void ScrollView::SetNormalizedPosition(float position) {
  content->LayOutNow();
  const Range travel = Travel();
  velocity = Vec2(0);
  MoveNow(Math::Lerp(travel.high, travel.low, position));
}

void ScrollView::Reveal(LayoutRect& item) {
  item.LayOutNow();
  // The rest of a drag under way is ignored, or it would pull the content back to the finger.
  dragging = false;
  velocity = Vec2(0);
  const int axis = Along();
  const Rect view = Viewport()->LocalRect();
  float low = INFINITY;
  float high = -INFINITY;
  for (const Vec3& corner : item.WorldCorners()) {
    const float at = Viewport()->GetNode()->ToLocal(corner)[axis];
    low = std::min(low, at);
    high = std::max(high, at);
  }
  // An item longer than the view shows its start: its top, or its left end.
  float shift = 0;
  if (axis == 1 ? low < view.min[axis] : high > view.max[axis]) {
    shift = axis == 1 ? view.min[axis] - low : view.max[axis] - high;
  }
  // Checked second so that the start wins: in a view from -100 to 100, an upright item from -350
  // to -50 is first given a shift of 250, which would put its top at 200, and then 150 instead.
  if (axis == 1 ? high + shift > view.max[axis] : low + shift < view.min[axis]) {
    shift = axis == 1 ? view.max[axis] - high : view.min[axis] - low;
  }
  const Range travel = Travel();
  MoveNow(Math::Clamp(Offset() + shift, travel.low, travel.high));
}

bool ScrollView::WantsDrag(Vec2 way) const { return std::abs(way[Along()]) >= std::abs(way[1 - Along()]); }

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  dragging = true;
  velocity = Vec2(0);
  grabbedAt = Viewport()->ScreenToLocal(event.pressPosition)[Along()];
  grabbedOffset = Offset();
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!dragging) return;
  const float wanted = grabbedOffset + Viewport()->ScreenToLocal(event.position)[Along()] - grabbedAt;
  const Range travel = Travel();
  const float inside = Math::Clamp(wanted, travel.low, travel.high);
  SetOffset(elastic ? inside + Stretch(wanted - inside, Viewport()->Size()[Along()]) : inside);
}

void ScrollView::OnEndDrag(const PointerEvent&) {
  dragging = false;
  if (deceleration == 0) velocity = Vec2(0);
}

void ScrollView::OnWheel(Vec2 notches) {
  if (dragging) return;
  // Most mice have one wheel, so it moves a sideways list too.
  const float step = direction == Axis::Vertical ? -notches.y : notches.y - notches.x;
  const Range travel = Travel();
  velocity = Vec2(0);
  SetOffset(Math::Clamp(Offset() + step * wheelStep, travel.low, travel.high));
}

void ScrollView::OnCreate() {
  lastOffset = Offset();
  // A touch stops it, also one that a button inside takes.
  Input::OnPressed().Subscribe(this, [this](Vec2 point) {
    if (velocity == Vec2(0)) return;
    const Ref<Node> hit = Pointer::HitTest(point);
    if (hit && hit->IsWithin(*GetNode())) velocity = Vec2(0);
  });
}

void ScrollView::OnEnable() {
  if (content) content->SetShownChildrenOnly(true);
}

void ScrollView::OnDisable() {
  if (content) content->SetShownChildrenOnly(false);
  dragging = false;
  velocity = Vec2(0);
}

void ScrollView::OnLateUpdate() {
  // Until its first layout the content has no size to go by.
  if (!std::exchange(laidOut, true)) content->LayOutNow();
  const float seconds = Time::UnscaledDelta();
  if (!dragging) {
    Coast(seconds);
  } else if (seconds > 0) {
    // At 60 frames a second a third of the new speed is mixed in. A finger held still lets the
    // speed fade, so letting go then does not fling the content.
    velocity[Along()] = Math::Lerp(velocity[Along()], (Offset() - lastOffset) / seconds, seconds * kSpeedSmoothing);
  }
  PlaceHandle();
  if (std::exchange(lastOffset, Offset()) != Offset()) onScrolled.Raise();
}

ScrollView::Range ScrollView::Travel() const {
  const int axis = Along();
  const Rect view = Viewport()->LocalRect();
  const Rect own = content->LocalRect();
  const float scale = content->GetNode()->LocalScale()[axis];
  const float anchor =
      view.min[axis] +
      view.Size()[axis] * Math::Lerp(content->AnchorMin()[axis], content->AnchorMax()[axis], content->Pivot()[axis]);
  // Low lines up the top or right edges, high the bottom or left. For a view from -200 to 200 and
  // unscaled content 1000 tall with pivot and anchors at 1, they are 0 and 600.
  const Range travel{view.max[axis] - own.max[axis] * scale - anchor, view.min[axis] - own.min[axis] * scale - anchor};
  if (travel.low <= travel.high) return travel;
  // Content that fits rests where its pivot says.
  const float rest = Math::Lerp(travel.high, travel.low, content->Pivot()[axis]);
  // A height of 300 there gives low 0 and high -100, and pivot 1 picks 0, so the tops meet.
  return {rest, rest};
}

void ScrollView::SetOffset(float offset) {
  Vec2 position = content->AnchoredPosition();
  position[Along()] = offset;
  content->SetAnchoredPosition(position);
}

// For a call after the frame's layout: the rows that come into view are laid out at once.
void ScrollView::MoveNow(float offset) {
  SetOffset(offset);
  Layout::Settle(*content);
}

void ScrollView::Coast(float seconds) {
  float& speed = velocity[Along()];
  velocity[1 - Along()] = 0;
  // The deceleration is the share of the speed left after one second, at any frame rate.
  speed *= std::pow(deceleration, seconds);
  const float offset = Offset() + speed * seconds;
  const Range travel = Travel();
  const float inside = Math::Clamp(offset, travel.low, travel.high);
  float past = offset - inside;
  if (past != 0) {
    speed = elastic ? speed * std::exp(-kBrakePastEnd * seconds) : 0;
    // At 60 frames a second, 20 past the end becomes about 16.4. Within 0.1 it snaps to the end,
    // as the decay alone would only creep closer.
    past = elastic && std::abs(past) > 0.1f ? past * std::exp(-kSpringBack * seconds) : 0;
  }
  if (std::abs(speed) < kRestingSpeed) speed = 0;
  if (inside + past != Offset()) SetOffset(inside + past);
}

void ScrollView::PlaceHandle() {
  if (!handle) return;
  const int axis = Along();
  const Range travel = Travel();
  const float view = Viewport()->Size()[axis];
  handle->SetActive(travel.high - travel.low > 1);
  if (view <= 0) return;
  const float length = std::max(view / (view + travel.high - travel.low), kSmallestHandle);
  Vec2 min = handle->AnchorMin();
  Vec2 max = handle->AnchorMax();
  // View 400 and travel 600 make the handle 0.4 long; position 0.25 then puts it from 0.15 to
  // 0.55. The clamp holds it on its track while the content is past an end.
  min[axis] = Math::Clamp01(NormalizedPosition()) * (1 - length);
  max[axis] = min[axis] + length;
  handle->SetAnchors(min, max);
}
