#pragma once

#include "game/data/supplies/ability.h"

namespace Varrow {

class SupplyDefinition;

// Widens the light in a dark trial. Of several copies the last one counts.
class DarkzoneVisionAbility final : public Ability {
 public:
  void Describe(Fields& fields) override;
  void OnAttach() override;

  float percentage = 0.3f;
};

class RefreshSupplyChoiceAbility final : public Ability {
 public:
  void Describe(Fields& fields) override;
  void OnAttach() override;

  int refreshTime = 1;  // how many more offers the player may have drawn anew
};

// A free supply choice just after the start. A resumed battle has had it.
class SupplyChoiceAbility final : public Ability {
 public:
  void OnGameStart() override;
};

// One level of a supply, but never its evolution. A resumed battle has it among its saved levels.
class SupplyLevelUp final : public Ability {
 public:
  void Describe(Fields& fields) override;
  void OnAttach() override;

  Shared<SupplyDefinition> supplyDefinition;
};

}  // namespace Varrow
