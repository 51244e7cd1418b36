/*
 * Checks the base that supplies share, through two small classes of its own: cloning for an owner,
 * comparing by class, and the levels at which a supply upgrades or evolves. A clone takes over the
 * asset's tuning and starts with fresh state.
 */
#include "engine/assets/types.h"
#include "game/data/info/player_info.h"
#include "game/data/supplies/supply_upgrade_base.h"
#include "support/engine_test.h"

namespace {

using namespace Varrow;

class SampleSupply : public SupplyUpgradeBase {
 public:
  // Stands for running state: set to 9 on the asset, it is 0 again in the clone.
  int shotsFired = 0;
};
// Adds nothing, so a comparison can tell it from its base by class alone.
class SampleSupplyEvolved final : public SampleSupply {};

using Abilities = EngineTest;

TEST_F(Abilities, ACloneHasTheTuningAndItsOwnOwnerAndState) {
  Types::Register<SampleSupply>();
  SampleSupply asset;
  asset.description = "Pew";
  asset.level = 3;
  asset.shotsFired = 9;

  auto player = MakeShared<Info::PlayerInfo>();
  const Shared<SampleSupply> clone = asset.Clone<SampleSupply>(*player);
  EXPECT_EQ(clone->description, "Pew");
  EXPECT_EQ(clone->level, 3);
  EXPECT_EQ(clone->shotsFired, 0);
  EXPECT_EQ(clone->ToString(), "SampleSupply");
  EXPECT_EQ(&clone->Owner(), player.get());
  EXPECT_FALSE(asset.HasOwner());
  // An asset cannot be cloned as a class it is not; the answer is null.
  EXPECT_FALSE(asset.Clone<SampleSupplyEvolved>(*player));

  // The clone does not keep its owner alive: once the last reference goes, it has none.
  player = nullptr;
  EXPECT_FALSE(clone->HasOwner());
}

TEST_F(Abilities, OnlyTheExactClassMatches) {
  const SampleSupply plain;
  const SampleSupplyEvolved evolved;
  EXPECT_TRUE(plain.CompareWith(SampleSupply()));
  EXPECT_FALSE(plain.CompareWith(evolved));
  EXPECT_FALSE(evolved.CompareWith<SampleSupply>());
  EXPECT_TRUE(evolved.CompareWith<SampleSupplyEvolved>());
}

TEST_F(Abilities, ASupplyEvolvesAtLevelFiveAndThenStops) {
  SampleSupply supply;
  for (const auto& [level, upgrades, evolves] : {std::tuple{4, true, false}, {5, false, true}, {6, false, false}}) {
    supply.level = level;
    EXPECT_EQ(supply.CheckUpgradableCondition(), upgrades);
    EXPECT_EQ(supply.CheckUnupgradableCondition(), !upgrades);
    EXPECT_EQ(supply.CheckEvolveCondition(), evolves);
  }
}

}  // namespace
