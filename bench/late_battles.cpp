/*
 * Resumes a saved battle and lets the bot steer and answer popups until the game reports a finish
 * or the frame limit is reached. Each frame's processor time is kept, and the frames untouched by
 * popups are kept a second time on their own. The popups left at the end are then closed by their
 * buttons, so that the next battle can start from the menus.
 */
#include "late_battles.h"

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "driver/bot/answers.h"
#include "driver/bot/steering.h"
#include "engine/assets/fields.h"
#include "engine/canvas/input.h"
#include "engine/render/graphics.h"
#include "engine/runtime/application.h"
#include "game/battle/entities/enemy_presenter_base.h"
#include "game/battle/modes/game_logic.h"
#include "game/data/config/config.h"
#include "game/data/info/game_info.h"
#include "game/framework/states/game_manager.h"
#include "game/profile/profile.h"
#include "game/screens/main/battle_start.h"
#include "meter.h"

using namespace Varrow;
using Quorvel::GameManager;

namespace {

constexpr int kFramesPerMove = 5;
constexpr int kFramesPerAnswer = 20;  // for a popup to come to rest, as the bot waits
constexpr int kLongestBattle = 10 * 60 * 60;
constexpr int kFramesToLeave = 5 * 60;

void RunFrame(bool paced) {
  const auto wallStart = std::chrono::steady_clock::now();
  Application::RunFrame(1.0 / 60);
  Graphics::DrawFrameDry();
  // A frame that overran its 16,666 microseconds is not held back. The sleep uses no processor
  // time, so pacing does not swell the thread's figure.
  if (paced) std::this_thread::sleep_until(wallStart + std::chrono::microseconds(1'000'000 / 60));
}

void LayOver(const std::filesystem::path& file) {
  std::ostringstream text;
  text << std::ifstream(file).rdbuf();
  // A file that cannot be opened leaves the text empty too, so both cases end here, before the
  // profile is touched.
  if (text.str().empty()) throw std::runtime_error(file.string() + " cannot be read");
  FromJson(Json::Parse(text.str()), Profile::Data());
}

}  // namespace

LateBattle PlayLateBattle(const std::filesystem::path& profile, bool paced) {
  LayOver(profile);
  const bool keptGodMode = Config::GodMode();
  // CrowdBattle leaves god mode on, and with it the player could not lose.
  Config::SetGodMode(false);
  RandomGenerator answers(3);
  LateBattle battle;
  Vec2 heading{0};
  int waited = 0;
  // Frame 0 runs without a look at the finish state, which may still be that of the battle before:
  // the new one starts only inside that frame.
  for (int frame = 0; frame == 0 || (frame < kLongestBattle && GameInfo::finishState == GameFinishState::None);
       ++frame) {
    if (GameManager::CurrentPopup()) {
      heading = Vec2(0);
      // One answer for every 20 frames under popups, a third of a second.
      if (++waited == kFramesPerAnswer) {
        waited = 0;
        if (const Ref<Button> answer = Bot::ChooseAnswer(answers)) answer->Click();
      }
    } else if (frame > 0 && frame % kFramesPerMove == 0) {
      waited = 0;
      heading = Bot::ChooseDirection(heading);
    }
    Input::Steer(heading);
    const bool popupBefore = GameManager::CurrentPopup() != nullptr;
    const double start = Meter::ThreadMs();
    // Inside the timed span, so that the cost of resuming lands in the first entry of `frameMs`.
    if (frame == 0) BattleStart::StartUnfinishedBattle();
    RunFrame(paced);
    battle.frameMs.push_back(Meter::ThreadMs() - start);
    if (frame > 0 && !popupBefore && !GameManager::CurrentPopup()) battle.plainMs.push_back(battle.frameMs.back());
    int enemies = 0;
    for (const Ref<EnemyPresenterBase>& enemy : GameInfo::enemies) enemies += enemy->IsAlive();
    battle.mostEnemies = std::max(battle.mostEnemies, enemies);
  }
  battle.won = GameInfo::finishState == GameFinishState::Win;
  Input::Steer(Vec2(0));

  // The result, and back to the menus.
  if (GameInfo::finishState == GameFinishState::None) GameInfo::logic->GameFinished(GameFinishState::Pause);
  for (int frame = 0; frame < kFramesToLeave && GameManager::CurrentPopup(); ++frame) {
    // Clicks at frames 19, 39 and so on, and looks the button up anew each time, as one popup may
    // follow another.
    if (frame % kFramesPerAnswer == kFramesPerAnswer - 1) {
      const Ref<Node> close = GameManager::CurrentPopup()->GetNode()->FindDescendant("closeButton");
      if (const Ref<Button> button = close ? close->Get<Button>() : nullptr) button->Click();
    }
    RunFrame(false);
  }
  // Before the check below, so that the setting is restored even when it throws.
  Config::SetGodMode(keptGodMode);
  if (GameManager::CurrentPopup()) throw std::runtime_error("the result of a late battle would not close");
  return battle;
}
