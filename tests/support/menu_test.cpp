/*
 * Boots the game into its menus and drives them as a finger would. Top names the popup or screen
 * in front; Await steps frames until that name matches, and Tap until the target can be hit. Both
 * throw with the current top in the message when time runs out.
 */
#include "support/menu_test.h"

#include "engine/canvas/input.h"
#include "engine/canvas/reach.h"
#include "engine/render/display.h"
#include "game/framework/states/game_manager.h"
#include "game/meta/feature_unlock_logic.h"
#include "game/profile/profile.h"

using Quorvel::GameManager;
using Varrow::GameFeature;

MenuTest::MenuTest() { Display::SetWindowSize(720, 1280); }

void MenuTest::BootToMenu() {
  // Subscribed before Boot, so that the handler is in place if the profile announces a first
  // session during the start.
  Profile::OnFirstSession.Subscribe([] {
    Profile::SetBattleCount(IntResult::Set(1));
    for (const GameFeature feature : {GameFeature::Evolve, GameFeature::ChapterChest, GameFeature::Battle}) {
      UnlockQuietly(feature);
    }
  });
  Boot();
  Await("State_Main");
  RunSeconds(1);
}

void MenuTest::UnlockQuietly(GameFeature feature) {
  Profile::Feature::AddUnique(feature);
  Profile::Feature::SetTutorialEnable(feature, false);
}

std::string MenuTest::Top() {
  const Ref<Quorvel::GameState> top =
      GameManager::CurrentPopup() ? GameManager::CurrentPopup() : GameManager::CurrentState();
  return top ? top->ClassName() : "";
}

void MenuTest::Await(std::string_view className, double seconds) {
  for (int frames = 0; Top() != className; ++frames) {
    if (frames > seconds * 60) throw std::runtime_error(fmt::format("{} is on top, not {}", Top(), className));
    RunFrames();
  }
}

void MenuTest::Tap(std::string_view path) {
  // A target that is absent or out of reach costs one round, up to 300 tries; continue still runs
  // the RunFrames in the loop header.
  for (int frames = 0; frames < 5 * 60; ++frames, RunFrames()) {
    const Ref<Node> target = Scene::Find(path);
    const std::optional<Vec2> point = target ? Reach::TapPoint(*target) : std::nullopt;
    if (!point) continue;
    Input::Press(Display::ToWindow(*point));
    Input::Release();
    return RunFrames();
  }
  throw std::runtime_error(fmt::format("{} is out of reach, with {} on top", path, Top()));
}

void MenuTest::PressBack() {
  Input::Back();
  RunFrames();
}
