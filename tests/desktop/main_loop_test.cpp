/*
 * Feeds SDL events to the desktop main loop, on SDL's dummy video driver, and checks what a
 * component in the scene hears of them. `Heard` runs two turns, then returns the witness's notes
 * and clears them, so each expectation covers only what came since the last call. The call in the
 * constructor drops whatever start-up caused.
 */
#include "desktop/main_loop.h"

#include <SDL.h>

#include <chrono>
#include <csignal>

#include "desktop/window.h"
#include "engine/assets/types.h"
#include "engine/canvas/input.h"
#include "engine/canvas/layout_rect.h"
#include "engine/canvas/pointer.h"
#include "engine/runtime/application.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A joystick that notes all that reaches the game.
class Witness final : public UiComponent, public IPressHandler, public IDragHandler, public ISteeringArea {
 public:
  std::vector<std::string> heard;

 private:
  float SteeringReach() const override { return 100; }
  void OnPointerDown(const PointerEvent& event) override {
    heard.push_back(fmt::format("down {} {}", event.position.x, event.position.y));
  }
  void OnDrag(const PointerEvent& event) override {
    const Vec2 way = event.position - event.pressPosition;
    // Whole degrees from the press point, counter-clockwise from the right: up is 90, and up with
    // left is 135.
    heard.push_back(fmt::format("drag {}", Math::RoundToInt(Math::AngleOf(way))));
  }
  void OnPointerUp(const PointerEvent&) override { heard.emplace_back("up"); }
  void OnPointerClick(const PointerEvent&) override { heard.emplace_back("click"); }
  void OnUpdate() override {
    if (Input::BackPressed()) heard.emplace_back("back");
  }
  void OnApplicationPause(bool paused) override { heard.emplace_back(paused ? "pause" : "resume"); }
  void OnApplicationQuit() override { heard.emplace_back("quit"); }
};

class DesktopLoop : public EngineTest {
 protected:
  DesktopLoop() {
    // Has to be set before the window is made, which then needs no display.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    Types::Register<Witness>();
    witness = Spawn(R"({"Canvas": {}, "children": {"pad": {"Witness": {}}}})")->GetInChildren<Witness>();
    window.emplace(glm::ivec2(180, 320));
    loop.emplace(*window);
    Heard();
  }

  std::vector<std::string> Heard() {
    for (int turn = 0; turn < 2; ++turn) EXPECT_TRUE(loop->Turn());
    return std::exchange(witness->heard, {});
  }

  static void Push(SDL_Event event) { SDL_PushEvent(&event); }
  // SDL counts y from the top and the game from the bottom: 20 in a window 320 high is heard as
  // 300.
  static void Mouse(Uint32 type, Uint8 button) { Push({.button = {.type = type, .button = button, .x = 30, .y = 20}}); }
  static void Key(Uint32 type, SDL_Scancode code, Uint8 repeat = 0) {
    Push({.key = {.type = type, .repeat = repeat, .keysym = {code, SDL_GetKeyFromScancode(code)}}});
  }
  static void WindowEvent(Uint8 event) { Push({.window = {.type = SDL_WINDOWEVENT, .event = event}}); }

  Ref<Witness> witness;
  std::optional<Window> window;
  std::optional<MainLoop> loop;
};

TEST_F(DesktopLoop, TheLeftButtonIsTheFingerAndEscapeIsOneBackKey) {
  Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT);
  Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT);
  Mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT);
  Key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE);
  EXPECT_THAT(Heard(), ElementsAre("down 30 300", "up", "click", "back"));
  // A key held down sends repeats, which are no new press.
  Key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE, /*repeat=*/1);
  EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(DesktopLoop, LettersAndArrowsSteerTogether) {
  Key(SDL_KEYDOWN, SDL_SCANCODE_W);
  Key(SDL_KEYDOWN, SDL_SCANCODE_UP);
  Key(SDL_KEYDOWN, SDL_SCANCODE_LEFT);
  EXPECT_EQ(Heard().back(), "drag 135");
  Key(SDL_KEYUP, SDL_SCANCODE_LEFT);
  Key(SDL_KEYUP, SDL_SCANCODE_W);
  // W and the up arrow mean the same way, so with W lifted the arrow still holds it.
  EXPECT_EQ(Heard().back(), "drag 90");
  Key(SDL_KEYUP, SDL_SCANCODE_UP);
  EXPECT_THAT(Heard(), ElementsAre("up"));
}

TEST_F(DesktopLoop, LosingTheFocusStopsTheFramesAndLiftsTheFinger) {
  Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT);
  Heard();
  const int frame = Time::FrameCount();
  WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  WindowEvent(SDL_WINDOWEVENT_MINIMIZED);
  Key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE);
  WindowEvent(SDL_WINDOWEVENT_RESTORED);
  // Two causes of a pause are heard as one, and restoring the window without the focus does not
  // resume. The Escape pressed meanwhile is dropped: it is not heard after the resume either.
  EXPECT_THAT(Heard(), ElementsAre("pause"));
  EXPECT_EQ(Time::FrameCount(), frame);

  WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  // The finger pressed before the pause is lifted without a click, so nothing gets activated by
  // it.
  EXPECT_THAT(Heard(), ElementsAre("resume", "up"));
}

TEST_F(DesktopLoop, FramesComeNoFasterThanSixtyASecondWhateverTheGameAsks) {
  Time::SetTargetFrameRate(240);
  const auto start = std::chrono::steady_clock::now();
  for (int turn = 0; turn < 13; ++turn) ASSERT_TRUE(loop->Turn());
  // Thirteen turns have twelve waits between them, about 12 * 16.7 = 200 ms at sixty a second; 195
  // leaves a little slack.
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(195));
}

TEST_F(DesktopLoop, ClosingTheWindowQuits) {
  Push({.type = SDL_QUIT});
  loop->Run();
  // Read directly, as `Heard` would run more turns and expect each to go on.
  EXPECT_THAT(witness->heard, ElementsAre("quit"));
}

TEST_F(DesktopLoop, ASignalQuitsEvenInAPause) {
  WindowEvent(SDL_WINDOWEVENT_MINIMIZED);
  EXPECT_THAT(Heard(), ElementsAre("pause"));
  // No frames run in a pause, so the loop has to notice the signal without them, or `Run` would
  // not return.
  std::raise(SIGTERM);
  loop->Run();
  EXPECT_THAT(witness->heard, ElementsAre("quit"));
}

}  // namespace
