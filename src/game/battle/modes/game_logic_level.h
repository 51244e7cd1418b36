#pragma once

#include <string>

#include "game/battle/modes/game_logic.h"
#include "game/battle/systems/battle_systems.h"

namespace Model {
struct ReviveConfig;
}

namespace Varrow {

class State_Game;

// What campaign and trial battles share: a level from the balance tables, played with gems, waves, bosses and alerts.
class GameLogic_Level : public GameLogic, protected BattleSystems {
 public:
  GameLogic_Level();
  ~GameLogic_Level() override;

  void StartGame() override;
  void OnGameStarted() override;
  void Update() override;
  void FixedUpdate() override;
  bool CheckWinCondition() override;
  void PreLose(Info::PlayerInfo& player, std::function<void(float)> onRevive) override;
  void EnemyScreenOut(EnemyPresenterBase& enemy) override;
  void Destroy() override;

 protected:
  virtual int LevelNumber() const = 0;   // of a battle that is not resumed
  virtual int ChapterIndex() const = 0;  // this and the rest can rely on `GameInfo::level.number`
  virtual void SetupLevel() = 0;         // what only this mode puts into GameInfo
  virtual void PlaceStartPickups() {}
  virtual void DropBossRewards(Vec3 position);
  virtual const Model::ReviveConfig& ReviveRules() const = 0;
  virtual int MaxRevives() const = 0;
  virtual std::string AnalyticsLevel() const = 0;

  void* FindSystem(const std::type_info& type) override;
  void ReportResult() override;
  Vec3 BossDropPosition(Vec3 bossPosition);

 private:
  void BuildLevel();
  void CreatePlayer();
  std::unique_ptr<EnemySystem> CreateEnemySystem();
  std::unique_ptr<WaveSystem> CreateWaveSystem();
  std::unique_ptr<BossSystem> CreateBossSystem();
  std::unique_ptr<AlertSystem> CreateAlertSystem();

  Ref<State_Game> uiPanel;
};

}  // namespace Varrow
