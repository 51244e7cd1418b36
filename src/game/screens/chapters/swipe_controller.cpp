/*
 * Turns a free scroll into one that settles on an item. Letting go starts a watch on the speed,
 * and once the content is slow enough OnUpdate finds the nearest item and has Snap ease to it and
 * raise OnSnapItem. A new press cancels both the watch and a running snap, so an interrupted snap
 * raises no event. Calls to ScrollTo from outside take the same path and end in the same event.
 */
#include "game/screens/chapters/swipe_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/scroll_view.h"
#include "engine/scene/scene.h"

namespace Varrow {
namespace {

constexpr float kSnapSeconds = 0.3f;
constexpr float kSnapBelowSpeed = 100;  // layout units a second

}  // namespace

int SwipeController::GetIndexItem(float xPos, float itemWidth, int itemCount) {
  // The content moves left as the index grows, and the half width rounds to the nearest: at a
  // width of 400, -500 gives 1.75 and so item 1, while -700 gives 2.25 and so item 2.
  const int nearest = static_cast<int>(std::floor((itemWidth * 0.5f - xPos) / itemWidth));
  // The lower bound is applied last, so an empty list gives 0 and not -1.
  return std::max(0, std::min(nearest, itemCount - 1));
}

void SwipeController::Describe(Fields& fields) {
  fields("scrollRect", scrollRect).Required();
  fields("centerPoint", centerPoint).Required();
  fields("itemScale", itemScale);
  fields("itemWidth", itemWidth).Positive();
}

void SwipeController::Setup() {
  const std::vector<Node*>& children = scrollRect->Content()->GetNode()->Children();
  items.assign(children.begin(), children.end());
  // Items start at the far scale, because ScaleItems leaves those out of range untouched.
  for (const Ref<Node>& item : items) item->SetLocalScale(itemScale.x);
}

void SwipeController::ScrollTo(int itemIndex) {
  // Two snaps at once would pull the content to different places.
  snapRoutine.Stop();
  snapRoutine = Run(Snap(itemIndex));
}

void SwipeController::OnPointerDown(const PointerEvent&) {
  Log::Info("Scroll : OnPointerDown");
  checkingVelocity = false;
  snapRoutine.Stop();
  OnPointerDownAction.RaiseGuarded();
}

void SwipeController::OnPointerUp(const PointerEvent&) {
  Log::Info("Scroll : OnPointerUp");
  checkingVelocity = true;
}

void SwipeController::OnUpdate() {
  if (checkingVelocity && glm::length(scrollRect->Velocity()) < kSnapBelowSpeed) {
    // What is left of the coasting must not work against the snap.
    scrollRect->SetVelocity(Vec2(0));
    checkingVelocity = false;
    ScrollTo(GetIndexItem(scrollRect->Content()->AnchoredPosition().x, itemWidth, static_cast<int>(items.size())));
  }
  ScaleItems();
}

void SwipeController::ScaleItems() {
  for (const Ref<Node>& item : items) {
    const float distance = std::abs(item->Position().x - centerPoint->Position().x);
    // With the default scale, an item 350 away is halfway through the range of 700 and gets 0.75.
    if (distance <= itemScale.z) item->SetLocalScale(Math::Lerp(itemScale.x, itemScale.y, 1 - distance / itemScale.z));
  }
}

Routine SwipeController::Snap(int itemIndex) {
  const Ref<LayoutRect> content = scrollRect->Content();
  const Vec2 from = content->AnchoredPosition();
  const Vec2 to(-itemWidth * static_cast<float>(itemIndex), 0);
  // The last step goes past 1, where smoothstep stays at 1, so the content ends exactly on its
  // target.
  for (float progress = 0; progress <= 1;) {
    progress += Time::Delta() / kSnapSeconds;
    content->SetAnchoredPosition(Math::Lerp(from, to, glm::smoothstep(0.0f, 1.0f, progress)));
    co_await NextFrame();
  }
  OnSnapItem.Raise(itemIndex);
}

}  // namespace Varrow
