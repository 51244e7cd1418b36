/*
 * Plays a running battle for a given time as a player would. Each act looks at the game's present
 * state and does one thing: it answers a popup, gives a fresh touch or steers, and lets the frames
 * for it pass. The loop ends when the time is up or the battle is decided.
 */
#include "driver/bot/answers.h"
#include "driver/bot/steering.h"
#include "driver/driver.h"
#include "driver/finger.h"
#include "driver/lines/lines.h"
#include "engine/canvas/button.h"
#include "engine/canvas/input.h"
#include "engine/canvas/reach.h"
#include "engine/core/random.h"
#include "engine/render/display.h"
#include "game/data/info/game_info.h"
#include "game/framework/states/game_manager.h"

using Quorvel::GameManager;
using namespace Varrow;

namespace Lines {
namespace {

constexpr int kFramesPerMove = 5;
constexpr int kFramesPerAnswer = 20;  // time for a popup to come to rest

// It has a generator of its own, so that it takes no draw away from the game.
class BattlePlayer {
 public:
  // The elapsed frames are mixed in so that two autoplay lines in one process draw differently,
  // while a repeated run draws the same.
  BattlePlayer(Driver& driver, bool still) : driver(driver), still(still), random(~driver.Seed() ^ driver.Elapsed()) {}
  // Lets go of the joystick even when an act throws, so that no push outlasts the line.
  ~BattlePlayer() { Input::Steer(Vec2(0)); }

  void Act() {
    if (GameManager::CurrentPopup()) {
      // Standing still also clears `direction`, so after the popup no old direction counts in the
      // steering.
      Steer(Vec2(0), kFramesPerAnswer);
      AnswerPopup();
    } else if (!GameInfo::playerIsProgressing) {
      // The first battle waits for a fresh touch.
      Steer(Vec2(0), 1);
      Steer(Vec2(0, 1), 1);
    } else {
      Steer(still ? Vec2(0) : Bot::ChooseDirection(direction), kFramesPerMove);
    }
  }

 private:
  void Steer(Vec2 way, int frames) {
    direction = way;
    Input::Steer(way);
    driver.RunFrames(frames);
  }

  void AnswerPopup() {
    if (const Ref<Button> answer = Bot::ChooseAnswer(random)) Tap(*answer);
  }

  void Tap(const Button& button) { Finger::Tap(driver, Display::ToWindow(Reach::TapPoint(*button.GetNode()).value())); }

  Driver& driver;
  bool still;  // answers the popups, and never moves
  RandomGenerator random;
  Vec2 direction{0};
};

}  // namespace

Action Autoplay(Arguments& arguments) {
  const double seconds = arguments.Seconds();
  // Whatever follows the seconds is taken for `still` here and checked on the next line.
  const bool still = !arguments.AtEnd();
  if (still && arguments.Word("still") != "still") throw LineError("autoplay takes SECONDS, and then only \"still\"");
  return [seconds, still](Driver& driver) {
    driver.RequireForeground();
    if (!BattleRunning()) throw LineError("no battle is running");
    PlayBattle(driver, seconds, still);
  };
}

bool BattleRunning() { return GameInfo::logic && GameInfo::Player().presenter; }

void PlayBattle(Driver& driver, double seconds, bool still) {
  BattlePlayer player(driver, still);
  // Only tested between acts, and an act runs all its frames, so one begun just before the end
  // runs past it.
  const int64_t end = driver.Elapsed() + Driver::FramesIn(seconds);
  while (driver.Elapsed() < end && GameInfo::finishState == GameFinishState::None) player.Act();
}

}  // namespace Lines
