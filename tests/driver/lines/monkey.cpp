#include <fmt/format.h>

#include "driver/driver.h"
#include "driver/finger.h"
#include "driver/lines/lines.h"
#include "engine/canvas/button.h"
#include "engine/canvas/input.h"
#include "engine/canvas/reach.h"
#include "engine/core/random.h"
#include "engine/render/display.h"
#include "game/framework/states/game_manager.h"
#include "game/screens/navigator/navigator.h"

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

// However it was played, a menu with nothing open over it soon takes taps on its tabs again, at full speed. The check
// sequence, a tutorial's delay and a change of tab hold the tabs for a second or two at most.
class MenuWatch {
 public:
  void Look() {
    if (!MenuHeld()) {
      heldSince = -1;
      return;
    }
    if (heldSince < 0) heldSince = Time::FrameCount();
    if (Time::FrameCount() - heldSince <= Driver::FramesIn(kPatience)) return;
    throw LineError(fmt::format("the tabs of {} have ignored taps, or its time has been scaled by {}, for {} s",
                                Quorvel::GameManager::CurrentState()->ClassName(), Time::Scale(), kPatience));
  }

 private:
  static constexpr double kPatience = 5;

  static bool MenuHeld() {
    using Quorvel::GameManager;
    const Ref<Quorvel::GameState> screen = GameManager::CurrentState();
    const auto* menu = screen ? screen->Cast<Varrow::INavigatorProperty>() : nullptr;
    if (!menu || !menu->CanShowNavigator() || !GameManager::Popups().empty()) return false;
    return !Varrow::Navigator::Interactable() || Time::Scale() != 1;
  }

  int64_t heldSince = -1;
};

// A player who cannot get off a screen or a popup is stuck, however long each visit lasts: on the main menu without
// the energy for a battle, a monkey still opens the other tabs, the energy offer and the settings. So the monkey fails
// when nothing it did has changed the screen or the popups for kPatience of its play, which a random player who can
// reach any way out takes in a few seconds. The count goes on over the monkey's lines in one process, since a script
// may play it in short stretches with states between them.
class PlaceWatch {
 public:
  void Begin(const Driver& driver) { lookedAt = driver.Elapsed(); }

  void Look(const Driver& driver) {
    const std::string now = Place();
    if (now != place) {
      place = now;
      framesThere = 0;
    } else {
      framesThere += driver.Elapsed() - lookedAt;
    }
    lookedAt = driver.Elapsed();
    if (framesThere <= Driver::FramesIn(kPatience)) return;
    throw LineError(fmt::format("nothing the monkey did has left {} for {} s", place, kPatience));
  }

 private:
  static constexpr double kPatience = 180;

  static std::string Place() {
    using Quorvel::GameManager;
    const Ref<Quorvel::GameState> screen = GameManager::CurrentState();
    std::string place(screen ? screen->ClassName() : "no screen");
    const std::vector<Ref<Quorvel::GameState>> popups = GameManager::Popups();
    for (auto popup = popups.rbegin(); popup != popups.rend(); ++popup) place += " > " + (*popup)->ClassName();
    return place;
  }

  std::string place;
  int64_t framesThere = 0;
  int64_t lookedAt = 0;
};

PlaceWatch& Places() {
  static PlaceWatch watch;
  return watch;
}

}  // namespace

Action Monkey(Arguments& arguments) {
  return [seconds = arguments.Seconds()](Driver& driver) {
    driver.RequireForeground();
    driver.IgnoreQuitRequests(true);
    RandomPlayer player(driver);
    MenuWatch watch;
    Places().Begin(driver);
    for (const int64_t end = driver.Elapsed() + Driver::FramesIn(seconds); driver.Elapsed() < end;) {
      player.Act();
      watch.Look();
      Places().Look(driver);
    }
    // Then it lets the game be, but for the back key on whatever is open, and watches the screen it is left on.
    for (int presses = 0; presses < 20 && !Quorvel::GameManager::Popups().empty(); ++presses) {
      Input::Back();
      driver.RunSeconds(1);
    }
    for (int frame = 0; frame <= Driver::FramesIn(6); ++frame) {
      driver.RunFrames();
      watch.Look();
    }
    driver.IgnoreQuitRequests(false);
  };
}

}  // namespace Lines
