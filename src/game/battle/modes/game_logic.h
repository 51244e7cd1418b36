#pragma once

#include <functional>
#include <memory>
#include <typeinfo>

#include "engine/core/event.h"
#include "engine/core/random.h"
#include "game/battle/entities/entity.h"
#include "game/data/coin_item_type.h"
#include "game/data/info/game_info.h"
#include "game/data/pickup_type.h"

namespace Varrow {

class BattlePopups;
class Bomb;
class CameraSystem;
class DamageNotifySystem;

// Runs one battle: whoever starts it hands it to GameInfo::Reset and calls StartGame, and everything in the battle
// reaches it as `GameInfo::logic`. It pauses the battle with the global time scale.
class GameLogic : public Tracked {
 public:
  GameLogic();
  ~GameLogic() override;

  // The course of the battle.

  virtual bool IsGameProgressing() const;
  virtual void StartGame();  // a mode builds its level and its players' objects first
  virtual void SetupCameraSystem();
  virtual void SetupDamageNotifySystem();
  // The battle screen calls these three.
  virtual void OnGameStarted();
  virtual void Update();
  virtual void FixedUpdate();

  // `resumeCallback` learns whether the player chose to leave the battle.
  virtual void GamePaused(std::function<void(bool exit)> resumeCallback);
  virtual bool CheckWinCondition() = 0;  // true when it finished the battle
  // Must answer, now or later, with the share of health to revive the player with, or with 0.
  virtual void PreLose(Info::PlayerInfo& player, std::function<void(float)> onRevive) = 0;
  virtual void GameFinished(GameFinishState state);  // only the first call counts
  virtual void ComputeResults() = 0;
  virtual void DisplayResult(std::function<void()> nextTask);
  virtual void Destroy();

  // Popups. They open one at a time, in the order asked for, and for a dead player only after the revive.

  virtual void OpenSupplyChoice(Info::PlayerInfo& player, std::function<void()> onBack = {});
  void OpenLuckyTrain(Info::PlayerInfo& player);
  void OpenGoldChest(Info::PlayerInfo& player);
  // Runs the battle again, unless a popup, a death, the result or the first battle's wait still holds it.
  void ResumeTime();

  // Fighting.

  virtual void Attack(IAttacker& sender, IDamageable& receiver);
  virtual void PlayerDied(Info::PlayerInfo& player);
  virtual void PlayerSkillLevelUp(Info::PlayerInfo& player);
  virtual void EnemyScreenOut(EnemyPresenterBase& /*enemy*/) {}
  Info::PlayerInfo& GetRandomPlayer();

  // What pickups do.

  virtual void CollectFood(Info::PlayerInfo& player);
  virtual void CollectBomb(Info::PlayerInfo& player, Bomb& bomb);
  virtual void CollectSkillChest(Info::PlayerInfo& player);
  virtual void CollectGoldChest(Info::PlayerInfo& player);
  virtual void CollectCoin(Info::PlayerInfo& player, CoinItemType type);
  virtual void CollectCoin(Info::PlayerInfo& player, int amount);
  virtual void CollectItem(Info::PlayerInfo& player, int itemId);
  virtual void CollectDesign(Info::PlayerInfo& player, int count);
  virtual void CollectDiamond(Info::PlayerInfo& player, float value, bool byMagnet);
  virtual void CollectMagnet(Info::PlayerInfo& player);

  // The system of exactly that type, which lives as long as the controller; null when there is none.
  // Ask for the damage notification as `IDamageNotifySystem`.
  template <class T>
  T* TryGetSystem() {
    return static_cast<T*>(FindSystem(typeid(T)));
  }

  Event<Info::PlayerInfo&> OnDiamondCollected;
  Event<Info::PlayerInfo&> OnCoinCollected;
  Event<Info::PlayerInfo&, float> OnPlayerHeal;
  Event<Info::PlayerInfo&> OnPlayerSkillLevelUp;  // its supply choice has closed
  Event<Info::PlayerInfo&> OnBombExplode;
  Event<> OnLuckyTrainOpened;
  Event<> OnLuckyTrainClosed;

  float deltaTime = 0;
  float fixedDeltaTime = 0;

 protected:
  virtual void* FindSystem(const std::type_info& type);
  // A mode's share of GameFinished: before the result is shown, and after the teardown.
  virtual void ReportResult() {}
  virtual void OpenMenus() {}
  static void DropPickup(PickupType type, Vec3 position);

  std::unique_ptr<CameraSystem> cameraSystem;
  std::unique_ptr<DamageNotifySystem> damageNotifySystem;
  RandomGenerator random;

 private:
  void ReviveDecided(Info::PlayerInfo& player, float healthShare);
  void LeaveBattle();

  std::unique_ptr<BattlePopups> popups;
};

}  // namespace Varrow
