#pragma once

#include <memory>
#include <typeinfo>

namespace Varrow {

class AlertSystem;
class BossSystem;
class DiamondSystem;
class EnemySystem;
class WaveSystem;

// The systems of a battle with gems, waves, enemies, bosses and alerts, and the one order that they tick in and are
// torn down in. A controller that has them derives from this as well; it makes them and wires their events itself.
class BattleSystems {
 protected:
  BattleSystems();
  ~BattleSystems();

  void TickSystems(float deltaTime);
  void FixedTickSystems(float step);
  void DestroySystems();  // the alert system has no teardown
  void* FindOwnSystem(const std::type_info& type) const;

  std::unique_ptr<DiamondSystem> diamondSystem;
  std::unique_ptr<EnemySystem> enemySystem;
  std::unique_ptr<WaveSystem> waveSystem;
  std::unique_ptr<BossSystem> bossSystem;
  std::unique_ptr<AlertSystem> alertSystem;
};

}  // namespace Varrow
