#pragma once

#include "game/data/supplies/ability.h"

namespace Varrow {

// One level of a supply. Levels 1 to 5 share a class; the evolved form has one of its own.
class SupplyUpgradeBase : public Ability {
 public:
  static constexpr int kTopLevel = 5;
  static constexpr int kEvolvedLevel = 6;

  void Describe(Fields& fields) override;
  void Check(Problems& problems) const override;
  void OnAttach() override;  // removes the previous level; an override calls it first

  // How a level removes the one before it from its player. The battle's player installs it at start-up; before
  // that, attaching a level logs an error and removes nothing.
  static void InstallRemovePrevious(void (*removePrevious)(SupplyUpgradeBase& level));

  virtual bool CheckEvolveCondition() const { return level == kTopLevel; }
  virtual bool CheckUpgradableCondition() const { return level < kTopLevel; }
  virtual bool CheckUnupgradableCondition() const { return level >= kTopLevel; }

  // The loader writes both from the file's ids.
  int id = 0;
  int level = 0;

 protected:
  SupplyUpgradeBase() = default;
};

}  // namespace Varrow
