#include "driver/driver.h"
#include "driver/finger.h"
#include "driver/lines/lines.h"
#include "engine/canvas/button.h"
#include "engine/canvas/input.h"
#include "engine/canvas/reach.h"
#include "engine/core/random.h"
#include "engine/render/display.h"

namespace Lines {
namespace {

// It has a generator of its own, so that it takes no draw away from the game.
class RandomPlayer {
 public:
  explicit RandomPlayer(Driver& driver) : driver(driver), random(~driver.Seed() ^ driver.Elapsed()) {}

  void Act() {
    const int roll = random.Next(100);
    if (roll < 55) {
      Finger::Tap(driver, OnSomeButton());
    } else if (roll < 65) {
      Finger::Tap(driver, Anywhere());
    } else if (roll < 77) {
      DoubleTap();
    } else if (roll < 90) {
      Drag();
    } else if (roll < 97) {
      Input::Back();
    } else {
      Pause();
    }
    driver.RunFrames(random.Next(1, 30));
  }

 private:
  Vec2 Anywhere() {
    const double x = random.NextDouble();
    const double y = random.NextDouble();
    return Vec2(x, y) * Display::WindowSize();
  }

  Vec2 OnSomeButton() {
    const std::vector<Ref<Button>> buttons = Reach::Buttons();
    if (buttons.empty()) return Anywhere();
    const Ref<Button>& button = buttons[random.Next(static_cast<int>(buttons.size()))];
    return Display::ToWindow(Reach::TapPoint(*button->GetNode()).value());
  }

  void DoubleTap() {
    const Vec2 point = OnSomeButton();
    Finger::Tap(driver, point);
    driver.RunFrames(random.Next(6));
    Finger::Tap(driver, point);
  }

  void Drag() {
    const Vec2 from = Anywhere();
    const Vec2 to = Anywhere();
    const int moving = random.Next(2, 20);
    const int resting = random.Next(20);
    Finger::Drag(driver, from, to, moving, resting);
  }

  void Pause() {
    driver.SetBackground(true);
    driver.RunFrames(random.Next(Driver::kFramesPerSecond));
    driver.SetBackground(false);
  }

  Driver& driver;
  RandomGenerator random;
};

}  // namespace

Action Monkey(Arguments& arguments) {
  return [seconds = arguments.Seconds()](Driver& driver) {
    driver.RequireForeground();
    driver.IgnoreQuitRequests(true);
    RandomPlayer player(driver);
    for (const int64_t end = driver.Elapsed() + Driver::FramesIn(seconds); driver.Elapsed() < end;) player.Act();
    driver.IgnoreQuitRequests(false);
  };
}

}  // namespace Lines
