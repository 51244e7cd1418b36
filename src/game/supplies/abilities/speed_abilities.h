#pragma once

#include "game/data/supplies/ability.h"

namespace Varrow {

// Raises the current speed, so bonuses that are shares of the base speed leave it out.
class SpdUnitBooster final : public Ability {
 public:
  void Describe(Fields& fields) override;
  void OnReady() override;
  void OnDetach() override;

  float speedIncreaseValue = 0.2f;  // units a second
};

// While the health is at the threshold or above.
class SpdBoosterByHp final : public Ability {
 public:
  void Describe(Fields& fields) override;
  void Tick(float deltaTime) override;

  float hpThreshold = 0.5f;
  float speedIncreasePercentage = 0.2f;  // of the base speed

 private:
  bool isExcecated = false;
};

// Each food adds more speed than the last, for good. The limit is on one step, not on the sum.
class FoodSpdBooster final : public Ability {
 public:
  void Describe(Fields& fields) override;
  void OnItemCollected(MessageData::CollectData& item) override;

  float maxPercentage = 0.3f;
  float speedUpPercentagePerLoot = 0;  // of the base speed

 private:
  int speedCount = 0;
};

}  // namespace Varrow
