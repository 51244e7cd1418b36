/*
 * Covers pickups from placing to payment in a campaign battle. Some tests step a flight by hand
 * through Lerp or call OnCollected directly, others let frames or ticks of the diamond system do
 * it, and the results are read from the player's stats and the shared list of diamonds.
 */
#include "game/battle/pickups/pickups.h"

#include "game/battle/arena/playground.h"
#include "game/battle/entities/enemy_presenter_base.h"
#include "game/battle/loaders/factory_creators.h"
#include "game/battle/pickups/diamond.h"
#include "game/battle/systems/diamond_system.h"
#include "game/data/config/config.h"
#include "game/data/factory.h"
#include "support/allocations.h"
#include "support/battle_test.h"

using namespace Varrow;

namespace {

class PickupsTest : public BattleTest {
 protected:
  PickupsTest() { StartCampaign(); }

  static DiamondSystem& Gems() { return *Logic().TryGetSystem<DiamondSystem>(); }

  static Ref<CollectableBase> Place(PickupType type, Vec2 position = {}) {
    const Ref<Node> pickup = Factory::Environments::CreatePickup(type, Playground::Root());
    pickup->SetPosition(position);
    return pickup->Get<CollectableBase>();
  }
};

TEST_F(PickupsTest, AFlightBacksOffThenLandsOnTheMovingTarget) {
  const Ref<Diamond> gem = Gems().SpawnDiamond(1, {10, 0, 0});
  gem->StartCollecting(Vec3(0), 2, 3);
  // The first step ends the backing off, from 10 to 13 away from the target. The next is 0.3 of
  // the way in with a quadratic start, so x is 13 * (1 - 0.09) = 11.83.
  EXPECT_FALSE(gem->Lerp(Vec3(0), 1.5f));
  EXPECT_EQ(gem->Position(), Vec3(13, 0, 0));
  EXPECT_FALSE(gem->Lerp(Vec3(0), 1));
  const float underWay = gem->Position().x;
  EXPECT_FLOAT_EQ(underWay, 13 * (1 - 0.3f * 0.3f));

  gem->StartCollecting(Vec3(0), 2, 3);  // as a magnet does
  gem->Lerp(Vec3(0), 0);
  EXPECT_EQ(gem->Position().x, underWay);
  gem->Lerp(Vec3(0), 2);
  EXPECT_TRUE(gem->Lerp({0, 4, 0}, 9));
  EXPECT_EQ(gem->Position(), Vec3(0, 4, 0));
  EXPECT_FALSE(gem->Visible());
}

TEST_F(PickupsTest, AFlightOfNoLengthEndsEvenInPausedFrames) {
  const auto bomb = Place(PickupType::Bomb);
  bomb->StartCollecting(Vec3(0), 2, 0);
  bomb->Lerp(Vec3(0), 0);
  // No length and no elapsed time leave nothing to measure progress by, yet the flight has to end,
  // or paused frames would hold it up.
  EXPECT_TRUE(bomb->Lerp(Vec3(0), 0));
  EXPECT_EQ(bomb->Position(), Vec3(0));
}

TEST_F(PickupsTest, ACollectedGemPaysAndIsPlacedAgainWithoutAllocating) {
  const Ref<Diamond> gem = Gems().SpawnDiamond(2, {0.5f, 0, 0});
  gem->collectingByMagnet = true;
  RunSeconds(2);
  EXPECT_EQ(Player().stats.currentSkillPoint, gem->Value());
  EXPECT_THAT(GameInfo::diamonds, testing::IsEmpty());

  Ref<Diamond> again;
  EXPECT_EQ(CountAllocations([&] { again = Gems().SpawnDiamond(2, {0.5f, 0, 0}); }), 0u);
  EXPECT_EQ(again, gem);
  // The reused gem had this flag set in its first life, so spawning has to reset it.
  EXPECT_FALSE(again->collectingByMagnet);
  RunSeconds(2);
  EXPECT_EQ(Player().stats.currentSkillPoint, 2 * gem->Value());
}

TEST_F(PickupsTest, IdleGemsWaitOutABossFight) {
  const Model::IdleDiamondConfig& idle = Config::Gameplay().diamond.levelIdle;
  // The interval is one second short of its end, the 99 seconds of the boss fight do not count,
  // and two halves complete it: the timer is held during the fight, not restarted.
  Gems().Tick(idle.diamondInterval - 1);
  GameInfo::boss.active = true;
  Gems().Tick(99);
  GameInfo::boss.active = false;
  Gems().Tick(0.5f);
  EXPECT_THAT(GameInfo::diamonds, testing::IsEmpty());
  Gems().Tick(0.5f);
  EXPECT_EQ(std::ssize(GameInfo::diamonds), idle.diamondCount);
}

TEST_F(PickupsTest, CoinsPayOnceByTheirSize) {
  int lastPay = 0;
  for (const PickupType type : {PickupType::SingleCoin, PickupType::FewCoin, PickupType::LotsOfCoin}) {
    Player().stats.grabbedCoin = 0;
    const auto coin = Place(type, {9, 9});
    coin->OnCollected(Player());
    const int pay = Player().stats.grabbedCoin;
    // The coin's object outlives its payment until frames run, so a second call in between must
    // add nothing.
    coin->OnCollected(Player());
    EXPECT_EQ(Player().stats.grabbedCoin, pay);
    EXPECT_GT(pay, lastPay);
    lastPay = pay;
    RunFrames();
    EXPECT_FALSE(coin);
  }
}

TEST_F(PickupsTest, ABombHitsEveryoneAndCountsNoKills) {
  Player().stats.currentAttack = 10;
  const auto weak = SpawnEnemy({0, 15}, 666);
  // At attack 10 the bomb deals 666, so 667 health survives with 1; both stand 15 units away on
  // opposite sides.
  const auto strong = SpawnEnemy({0, -15}, 667);
  Place(PickupType::Bomb)->OnCollected(Player());
  EXPECT_TRUE(weak->IsDead());
  EXPECT_EQ(strong->HpLeft(), 1);
  EXPECT_EQ(Player().stats.KillCount(), 0);
}

TEST_F(PickupsTest, ADesignCardComesByItselfAndAnItemIsKept) {
  // Nothing here collects the card: it has to reach the player by itself from 12 units away. The
  // item is collected by hand.
  Place(PickupType::DesignCard, {0, 12});
  Node::Create("item")->Add<EnvironmentItem>()->OnCollected(Player());
  RunSeconds(4);
  EXPECT_EQ(Player().stats.grabbedDesignCard, 1);
  EXPECT_EQ(Player().stats.grabbedItemIds.size(), 1u);
}

}  // namespace
