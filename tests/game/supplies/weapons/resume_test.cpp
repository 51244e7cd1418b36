#include "game/data/factory.h"
#include "support/supply_test.h"

using namespace Varrow;

namespace {

class ResumedWeaponsTest : public SupplyTest {};

// Covers each weapon as soon as it has a definition: a battle that goes on holds the level it was left with, and
// fights.
TEST_F(ResumedWeaponsTest, EveryWeaponFightsAtTheLevelItWasLeftWith) {
  const int objects = Scene::ObjectCount();
  for (const Shared<SupplyDefinition>& weapon : Factory::Supplies().GetAllSupplyDefinitions()) {
    if (weapon->IsPassive()) continue;
    for (const int level : {SupplyUpgradeBase::kTopLevel, SupplyUpgradeBase::kEvolvedLevel}) {
      SCOPED_TRACE(fmt::format("{} at level {}", weapon->Name(), level));
      ResumeBattle({{weapon->Name(), level}});
      const size_t attached = Logic().Abilities().size();
      for (const float radius : {2.0f, 4.0f}) AddRing(static_cast<int>(radius * 4), radius);
      RunSeconds(6);
      EXPECT_EQ(Logic().GetSupplyLevel(weapon), level);
      EXPECT_EQ(Logic().Abilities().size(), attached);
      EXPECT_GT(DamageDealtBy(weapon->Name()), 0);
      EndBattle();
      EXPECT_EQ(Scene::ObjectCount(), objects);
    }
  }
}

}  // namespace
