#pragma once

#include "game/data/supplies/ability.h"

namespace Varrow {

// These three only change the message, so the equipment screen can ask the assets themselves.

class AtkBooster final : public Ability {
 public:
  void Describe(Fields& fields) override;
  void ComputeStats(MessageData::ComputeStats& stats) override;

  float attackPercentage = 0.1f;
};

class HpBooster final : public Ability {
 public:
  void Describe(Fields& fields) override;
  void ComputeStats(MessageData::ComputeStats& stats) override;

  float healthPercentage = 0.1f;
};

class SpeedBoosterAbility final : public Ability {
 public:
  void Describe(Fields& fields) override;
  void ComputeStats(MessageData::ComputeStats& stats) override;

  float speedIncreaseValue = 0.2f;  // units a second
};

}  // namespace Varrow
