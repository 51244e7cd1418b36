#pragma once

#include <string>
#include <vector>

#include "game/battle/modes/game_logic.h"
#include "game/profile/records/battle_info_profile_model.h"
#include "support/game_test.h"

// Base of tests that play a real battle in the booted game, for a player who has played before.
class BattleTest : public GameTest {
 protected:
  BattleTest();

  // These run the battle's first frame. The level's waves and bosses are left out, and so are its start gems.
  void StartCampaign(int chapter = 0);
  void StartTrial(int chapter, int trial);
  // Goes on with the first chapter's saved battle, as the main menu's resume does.
  void ResumeCampaign(const Varrow::BattleInfoProfileModel& saved);

  static Varrow::GameLogic& Logic() { return *Varrow::GameInfo::logic; }
  static Info::PlayerInfo& Player() { return Varrow::GameInfo::Player(); }

  // A standing enemy of the first chapter, that far from the player.
  static Ref<Varrow::EnemyPresenterBase> SpawnEnemy(Vec2 offset, float hp = 10);
  // Adds a file that loaders can find by its id, although the game has booted.
  void WriteIndexedAsset(const std::string& file, std::string_view content);
  static void KillPlayer();
  void SurviveToTheEnd();

  static std::vector<std::string> Popups();  // class names, top first
  // Waits until a button of that name can be reached, and taps it.
  void Tap(std::string_view buttonName);
  void ChooseSupply();
  void CloseResult();  // and waits until the battle screen is gone

 private:
  void Start(Varrow::GameMode mode, Shared<Varrow::GameLogic> logic, bool resume = false);
};
