/*
 * Brings the booted game into a battle and plays it by simulated frames. The constructor gets past
 * the loading cover, then one of the Start or Resume methods must run before anything that uses
 * Logic or Player. From there the helpers change the game's state directly, as SpawnEnemy and
 * KillPlayer do, or press real buttons through Tap.
 */
#include "support/battle_test.h"

#include "engine/canvas/button.h"
#include "engine/canvas/input.h"
#include "engine/canvas/reach.h"
#include "engine/render/display.h"
#include "game/battle/modes/game_logic_campaign.h"
#include "game/battle/modes/game_logic_trial.h"
#include "game/battle/player/player_logic.h"
#include "game/battle/player/player_presenter.h"
#include "game/battle/systems/diamond_system.h"
#include "game/battle/systems/enemy_system.h"
#include "game/framework/states/game_manager.h"
#include "game/framework/storage/resource_files.h"
#include "game/profile/profile.h"

using namespace Varrow;

namespace {

// 1800 frames, or 30 simulated seconds.
constexpr int kPatienceFrames = 60 * 30;

}  // namespace

BattleTest::BattleTest() {
  Boot();
  Profile::Data().battleCount = 1;
  for (int frames = 0; frames < kPatienceFrames && !Popups().empty(); ++frames) RunFrames();  // the loading cover
  RunSeconds(1);
}

void BattleTest::StartCampaign(int chapter) {
  Profile::Data().selectionChapterIndex = static_cast<int16_t>(chapter);
  Start(GameMode::Campaign, MakeShared<GameLogic_Campaign>());
}

void BattleTest::StartTrial(int chapter, int trial) {
  Start(GameMode::Trial, MakeShared<GameLogic_Trial>(chapter, trial));
}

void BattleTest::ResumeCampaign(const BattleInfoProfileModel& saved) {
  // The copy comes first, so the fields set below win over whatever the saved record holds.
  Profile::UnfinishedBattle() = saved;
  Profile::UnfinishedBattle().enable = true;
  Profile::UnfinishedBattle().gameMode = GameMode::Campaign;
  Profile::UnfinishedBattle().levelNumber = 0;
  Profile::Data().selectionChapterIndex = 0;
  Start(GameMode::Campaign, MakeShared<GameLogic_Campaign>(), /*resume=*/true);
}

void BattleTest::Start(GameMode mode, Shared<GameLogic> logic, bool resume) {
  // The resume flag has to be in place before StartGame. Waves, bosses and diamonds are cleared
  // after it but before the first frame, so that no frame runs with them.
  GameInfo::Reset(mode, logic);
  GameInfo::loadFromProfile = resume;
  logic->StartGame();
  GameInfo::waves.clear();
  GameInfo::boss.bossGroups.clear();
  logic->TryGetSystem<DiamondSystem>()->DestroyAllDiamonds();
  RunFrames();
}

Ref<EnemyPresenterBase> BattleTest::SpawnEnemy(Vec2 offset, float hp) {
  const Vec3 position = Player().presenter->Position() + Vec3(offset, 0);
  return Logic().TryGetSystem<EnemySystem>()->SpawnEnemy({.hp = hp, .speed = 0, .diamondDropChance = {}},
                                                         BalanceKit::EnemySpawnType::Solo, position);
}

void BattleTest::WriteIndexedAsset(const std::string& file, std::string_view content) {
  // Writing mounts the assets again, which puts the file in the index. The game's own list was
  // filled at boot, so the entry is added to it by hand; index paths lack the ".json".
  WriteAsset(file, content);
  for (const Assets::IndexEntry& entry : Assets::Index()) {
    if (entry.path + ".json" != file) continue;
    Quorvel::ResourceFiles::Instance().files.push_back({entry.path, entry.folder, entry.name, entry.tags, entry.ids});
  }
}

void BattleTest::KillPlayer() {
  Player().logic->Die();
  Logic().PlayerDied(Player());
}

void BattleTest::SurviveToTheEnd() {
  GameInfo::surviveTimer = static_cast<float>(GameInfo::level.duration) + 0.99f;
  RunFrames();
}

std::vector<std::string> BattleTest::Popups() {
  std::vector<std::string> names;
  for (const auto& popup : Quorvel::GameManager::Popups()) names.push_back(popup->ClassName());
  return names;
}

void BattleTest::Tap(std::string_view buttonName) {
  // Looks every 30 frames, 60 times at most, and throws if nothing turns up. The name is only a
  // beginning, so "card" takes the first reachable button whose name starts with it. Press and
  // release both come before the one frame that follows.
  for (int frames = 0; frames < kPatienceFrames; frames += 30) {
    RunFrames(30);
    for (const Ref<Button>& button : Reach::Buttons()) {
      if (!button->GetNode()->Name().starts_with(buttonName)) continue;
      Input::Press(Display::ToWindow(Reach::TapPoint(*button->GetNode()).value()));
      Input::Release();
      return RunFrames();
    }
  }
  throw std::runtime_error("No reachable button is named " + std::string(buttonName));
}

void BattleTest::ChooseSupply() { Tap("card"); }

void BattleTest::CloseResult() {
  Tap("closeButton");
  RunSeconds(1);
}
