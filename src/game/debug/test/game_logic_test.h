#pragma once

#include <memory>

#include "game/battle/modes/game_logic.h"
#include "game/battle/systems/battle_systems.h"

namespace Varrow {

class State_Game;

namespace Test {
class UiTest_EnemyPanel;
}

// The sandbox battle of the test dashboard: the selected chapter's arena with no waves, no bosses, no end by time, no
// rewards, no revive and no analytics of its own. Whatever fights in it, the tester spawns.
class GameLogic_Test final : public GameLogic, protected BattleSystems {
 public:
  GameLogic_Test();
  ~GameLogic_Test() override;

  // Resets the battle-wide state with a new test controller and starts it; spends no energy.
  static void Start();

  void StartGame() override;
  void Update() override;
  void FixedUpdate() override;
  bool CheckWinCondition() override { return false; }
  void PreLose(Info::PlayerInfo& player, std::function<void(float)> onRevive) override;
  void ComputeResults() override;
  void EnemyScreenOut(EnemyPresenterBase& enemy) override;
  void Destroy() override;

  State_Game& Screen() const { return *uiPanel; }

 protected:
  void* FindSystem(const std::type_info& type) override;
  void OpenMenus() override;

 private:
  void BuildLevel();
  void CreatePlayer();
  void CreateSystems();
  bool DropsDiamonds() const;
  bool DropsSkillChests() const;
  void DropNear(PickupType type, Vec3 bossPosition);
  Vec3 BossAlertPosition() const;

  Ref<State_Game> uiPanel;
  Ref<Test::UiTest_EnemyPanel> enemyPanel;  // its toggles decide the drops
};

}  // namespace Varrow
