#pragma once

#include "game/data/supplies/ability.h"

namespace Varrow {

// A hit that finds the health at the threshold or below still lands, but turns the player invisible. A hit that finds
// it at the threshold or above arms the ability again.
class InvisibleByHp final : public Ability {
 public:
  void Describe(Fields& fields) override;
  void OnDamageReceived(MessageData::AttackData& hit) override;

  float hpThreshold = 2;
  float invisibleTime = 2;  // seconds

 private:
  bool enable = false;  // it has fired
};

// Softens hits while the health is at the threshold or below.
class DmgBoosterByHp final : public Ability {
 public:
  void Describe(Fields& fields) override;
  void OnDamageReceived(MessageData::AttackData& hit) override;

  float hpThreshold = 0.5f;
  float damageDecreasePercentage = 0.2f;
};

// A hit lands in full, and softens those that follow it for a while.
class ReceivedDmgReduction_Timed final : public Ability {
 public:
  void Describe(Fields& fields) override;
  void OnDamageReceived(MessageData::AttackData& hit) override;
  void Tick(float deltaTime) override;

  float damageDecreasePercentage = 0.2f;
  float durationEffect = 3;  // seconds

 private:
  bool active = false;
  float timer = 0;
};

}  // namespace Varrow
