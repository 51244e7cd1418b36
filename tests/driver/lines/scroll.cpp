/*
 * Drags scroll views by finger until a target can be seen. The action waits for a target whose
 * outermost scroll view can be touched, then works through the views around it from the outermost
 * in, since an inner view may have to be brought on screen before a finger can reach it. Each view
 * is dragged in short pulls and left to settle between them, because positions are measured afresh
 * for every pull.
 */
#include <algorithm>

#include "driver/driver.h"
#include "driver/finger.h"
#include "driver/lines/lines.h"
#include "driver/target.h"
#include "engine/canvas/reach.h"
#include "engine/canvas/scroll_view.h"
#include "engine/render/display.h"

namespace Lines {
namespace {

constexpr int kMostDrags = 300;
constexpr float kLongestDrag = 0.45f;  // of the view
constexpr float kShortestDrag = 0.1f;  // so that it is not taken for a tap
constexpr int kMovingFrames = 8;
constexpr int kRestingFrames = 12;

// From the outermost in.
std::vector<Ref<ScrollView>> ViewsAround(const Node& object) {
  std::vector<Ref<ScrollView>> views;
  for (Ref<Node> above = object.Parent(); above; above = above->Parent()) {
    if (const Ref<ScrollView> view = above->Get<ScrollView>()) views.insert(views.begin(), view);
  }
  return views;
}

// A long list switches off the rows that are out of view, so those count too.
Ref<Node> FindScrollable(const Target& target) {
  // An inactive object is taken only when no active one lies in a view within reach.
  for (const Inactive inactive : {Inactive::Skip, Inactive::Include}) {
    for (const Ref<Node>& object : target.Objects(inactive)) {
      const std::vector<Ref<ScrollView>> views = ViewsAround(*object);
      if (!views.empty() && Reach::TapPoint(*views.front()->GetNode())) return object;
    }
  }
  return nullptr;
}

bool IsInView(const Rect& box, const ScrollView& view, const Rect& port) {
  const int axis = static_cast<int>(view.Direction());
  const bool inside = box.min[axis] >= port.min[axis] - 1 && box.max[axis] <= port.max[axis] + 1;
  const bool overMiddle = box.min[axis] <= port.Center()[axis] && port.Center()[axis] <= box.max[axis];
  // An object that sticks out but covers the middle is in view: with a port from 0 to 100, a box
  // from -20 to 130 passes, as 150 > 50.
  if (overMiddle && !inside) return box.Size()[axis] > port.Size()[axis] / 2;
  // A bar may lie over the view's end.
  Vec2 probe = port.Center();
  // The probe lies at the object's middle along the scrolling axis and at the port's middle across
  // it.
  probe[axis] = box.Center()[axis];
  const Ref<Node> hit = Pointer::HitTest(probe);
  return inside && hit && hit->IsWithin(*view.GetNode());
}

void AwaitRest(Driver& driver, const Ref<ScrollView>& view) {
  std::optional<Vec2> last;
  const auto atRest = [&] {
    const Vec2 now = view->Content()->AnchoredPosition();
    // The exchange keeps this position for the next look and gives back the last one. The first
    // look has nothing to compare with, so rest takes at least two.
    const std::optional<Vec2> before = std::exchange(last, now);
    return before && glm::distance(*before, now) < 0.1f;
  };
  driver.RunUntil(atRest, Target::kPatienceSeconds);
}

// Stops early at the content's end.
void DragIntoView(Driver& driver, const Ref<LayoutRect>& object, const Ref<ScrollView>& view) {
  const int axis = static_cast<int>(view->Direction());
  AwaitRest(driver, view);
  for (int drags = 0; drags < kMostDrags; ++drags) {
    const std::optional<Rect> port = Reach::VisibleRect(*view->Viewport()->GetNode());
    const std::optional<Vec2> from = Reach::TapPoint(*view->GetNode());
    const Rect box = object->ScreenRect();
    if (!port || !from || IsInView(box, *view, *port)) return;

    const float way = port->Center()[axis] - box.Center()[axis];
    const float length = port->Size()[axis];
    Vec2 to = *from;
    // The pull covers the distance still to go, within limits: in a port 1000 long, an object 700
    // away is pulled by 450, and one 30 away by 100.
    to[axis] += Math::Sign(way) * Math::Clamp(std::abs(way), kShortestDrag * length, kLongestDrag * length);
    const Vec2 before = view->Content()->AnchoredPosition();
    Finger::Drag(driver, Display::ToWindow(*from), Display::ToWindow(to), kMovingFrames, kRestingFrames);
    AwaitRest(driver, view);
    // The content hardly moved, so more drags would not help.
    if (glm::distance(before, view->Content()->AnchoredPosition()) < 2) return;
  }
}

}  // namespace

Action Scroll(Arguments& arguments) {
  if (arguments.AtPoint()) throw LineError("TARGET must be a caption or a path: a point cannot be scrolled to");
  return [target = Target(arguments)](Driver& driver) {
    driver.RequireForeground();
    Ref<Node> object;
    // The condition also stores what it found, so object is set whenever the wait succeeds.
    if (!driver.RunUntil([&] { return static_cast<bool>(object = FindScrollable(target)); },
                         Target::kPatienceSeconds)) {
      throw LineError("there is no such thing in a scroll view that a finger can reach");
    }
    for (const Ref<ScrollView>& view : ViewsAround(*object)) DragIntoView(driver, object->Get<LayoutRect>(), view);
    // DragIntoView returns without an error when it gets no further, so the outcome is judged
    // here.
    if (!Reach::VisibleRect(*object)) throw LineError(ScriptPath(*object) + " did not come into view");
  };
}

}  // namespace Lines
