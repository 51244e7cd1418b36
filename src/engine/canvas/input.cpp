/*
 * Queues what a shell reports and plays it back at one point of the frame as finger movements and
 * events. The reporting calls append closures, apart from Steer, which sets the direction at once.
 * Deliver clears the marks of the last frame, runs the closures in order and then brings the
 * steering finger in line with the direction. The queue, both fingers and the events share one
 * State, from which Pointer answers too.
 */
#include "engine/canvas/input.h"

#include <functional>
#include <utility>

#include "engine/canvas/display_list.h"
#include "engine/canvas/finger.h"
#include "engine/canvas/reach.h"
#include "engine/render/display.h"

namespace {

struct State {
  std::vector<std::function<void()>> queue;
  Finger finger;
  Finger steeringFinger;
  Vec2 steering{0};
  Vec2 wheel{0};
  bool back = false;
  Event<std::string_view> onTyped;
  Event<Input::Key> onKey;
  Event<Vec2> onPressed;
};

State& GetState() {
  // Never deleted, so code that runs during static destruction can still reach it.
  static State& state = *new State;
  return state;
}

void Later(std::function<void()> action) { GetState().queue.push_back(std::move(action)); }

void PressAt(Vec2 point) {
  State& state = GetState();
  state.finger.Lift(false);
  // Raised before the hit test, so whatever the listeners show or hide already counts for it.
  state.onPressed.RaiseGuarded(point);
  const Ref<Node> hit = Pointer::HitTest(point);
  // The real finger takes over a joystick that the steering finger holds.
  if (hit && hit == state.steeringFinger.Touched()) state.steeringFinger.Lift(false);
  state.finger.Press(point, hit);
}

void TurnWheel(Vec2 notches) {
  // Turns of 1 and 2 in one frame add up to 3 here, while the handlers get each turn by itself.
  GetState().wheel += notches;
  const Ref<Node> receiver = ReceiverOf<IWheelHandler>(Pointer::HitTest(Pointer::Position()));
  if (!receiver) return;
  for (const Ref<IWheelHandler>& handler : HandlersOn<IWheelHandler>(*receiver)) {
    if (handler) handler->OnWheel(notches);
  }
}

// The first joystick that a real finger could press and is not pressing, where a thumb would rest on it.
void PressJoystick() {
  const DisplayList list;
  for (const DisplayList::Entry& entry : list.Entries()) {
    const Ref<Node> node = &entry.GetNode();
    if (HandlersOn<ISteeringArea>(*node).empty() || node == GetState().finger.Touched()) continue;
    const Rect area = entry.VisibleRect();
    // For an area from (0, 0) to (200, 100) this is (100, 20). Another point is looked for when
    // something else is hit there.
    const Vec2 thumb = area.min + area.Size() * Vec2(0.5f, 0.2f);
    const std::optional<Vec2> point = list.HitTest(thumb) == node.Get() ? thumb : Reach::TapPoint(*node);
    if (point) return GetState().steeringFinger.Press(*point, node);
  }
}

void SteerJoystick() {
  const Vec2 way = GetState().steering;
  Finger& finger = GetState().steeringFinger;
  const Ref<Node> held = finger.Touched();
  // If the joystick was hidden while a direction is held, lifting here lets the lines below press
  // another in the same frame.
  if (way == Vec2(0) || !held || !held->ActiveInHierarchy()) finger.Lift(false);
  if (way == Vec2(0)) return;
  if (!finger.IsDown()) PressJoystick();
  if (const Ref<Node> area = finger.Touched()) {
    const LayoutRect& rect = *area->Get<LayoutRect>();
    const float reach = area->Get<ISteeringArea>()->SteeringReach();
    // Measured from the press and not from the last position, so repeated frames do not add up. A
    // reach of 50 and the direction (1, 0) hold the finger 50 of the area's own units to the
    // right.
    finger.Move(rect.LocalToScreen(rect.ScreenToLocal(finger.PressPosition()) + way * reach));
  }
}

}  // namespace

namespace Input {

void Press(Vec2 windowPoint) {
  Later([=] { PressAt(Display::FromWindow(windowPoint)); });
}

void Move(Vec2 windowPoint) {
  Later([=] { GetState().finger.Move(Display::FromWindow(windowPoint)); });
}

void Release() {
  Later([] { GetState().finger.Lift(true); });
}

void Cancel() {
  Later([] { GetState().finger.Lift(false); });
  // This takes effect at once, ahead of the queued lift, but the steering finger goes up at the
  // end of the next Deliver.
  Steer(Vec2(0));
}

void Wheel(Vec2 notches) {
  Later([=] { TurnWheel(notches); });
}

void Steer(Vec2 direction) { GetState().steering = Math::Normalized(direction); }

void Back() {
  Later([] { GetState().back = true; });
}

void Type(std::string text) {
  // The closure owns the text, since listeners get just a view of it.
  Later([text = std::move(text)] { OnTyped().RaiseGuarded(text); });
}

void PressKey(Key key) {
  Later([=] { OnKey().RaiseGuarded(key); });
}

bool BackPressed() { return GetState().back; }
bool TakeBack() { return std::exchange(GetState().back, false); }
Event<std::string_view>& OnTyped() { return GetState().onTyped; }
Event<Key>& OnKey() { return GetState().onKey; }
Event<Vec2>& OnPressed() { return GetState().onPressed; }

void Deliver() {
  State& state = GetState();
  state.back = false;
  state.wheel = Vec2(0);
  // The queue is emptied before its actions run, so input that an action reports waits for the
  // next Deliver and does not disturb this loop.
  for (const std::function<void()>& action : std::exchange(state.queue, {})) Guarded(action);
  Guarded(SteerJoystick);
}

}  // namespace Input

namespace Pointer {

// Each call makes a display list of its own, so testing many points this way repeats that work.
Ref<Node> HitTest(Vec2 screenPoint) { return DisplayList().HitTest(screenPoint); }
Vec2 Position() { return GetState().finger.Position(); }
bool IsDown() { return GetState().finger.IsDown(); }
Vec2 Wheel() { return GetState().wheel; }
void DropDrag() { GetState().finger.DropDrag(); }

}  // namespace Pointer
