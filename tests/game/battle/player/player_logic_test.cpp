/*
 * Plays the player's side of a battle through its logic: starting supplies, computed stats,
 * learning, damage, revival, skill levels and kill counts. A test that needs its own mode or items
 * sets them between PrepareBattle and BeginBattle, because the start of the battle turns them into
 * supplies and stats. Others use StartBattle and drive the logic directly.
 */
#include "game/data/balance/gameplay_lookups.h"
#include "game/data/config/config.h"
#include "game/profile/inventory/item.h"
#include "game/profile/profile.h"
#include "game/supplies/weapons/kunai/supply_kunai.h"
#include "support/allocations.h"
#include "support/fake_phone.h"
#include "support/supply_test.h"

using namespace Varrow;
using BalanceKit::BalanceUtils::Gameplay::RequiredSkillPointForNextSkill;
using testing::ElementsAre;

namespace {

constexpr int kKunaiItem = 101;

using PlayerLogicTest = SupplyTest;

TEST_F(PlayerLogicTest, DefaultSuppliesAreTheModesAndOnlyForAPlayerWithoutAny) {
  Config::Instance().campaignMode.defaultPlayersSupplies = {Definition("magnet")};
  // A supply code is the id followed by the level: 561 is supply 56 at level 1. Trial gives the
  // kunai, 111, despite the configured default.
  for (const auto& [mode, code] : {std::pair{GameMode::Test, 561}, {GameMode::Campaign, 561}, {GameMode::Trial, 111}}) {
    PrepareBattle();
    GameInfo::mode = mode;
    BeginBattle();
    EXPECT_THAT(Stats().supplies, ElementsAre(code));
    EXPECT_EQ(Logic().WeaponSupply(), mode == GameMode::Trial ? Definition("kunai") : nullptr);
    EndBattle();
  }

  PrepareBattle();
  // The item brings its own weapon, so the player no longer counts as having none and the default
  // magnet is not added.
  GameInfo::Player().model.items = {MakeShared<Item>(kKunaiItem, 1)};
  BeginBattle();
  EXPECT_THAT(Stats().supplies, ElementsAre(111));
}

TEST_F(PlayerLogicTest, StatsAddUpgradesAndItemsBeforeTheFactorsWithoutAllocating) {
  auto& abilities = Config::Instance().campaignMode.defaultPlayersAbilities;
  abilities.push_back(MakeAbility(R"({"@type": "AtkBooster", "attackPercentage": 0.25})"));
  // Two boosters of 0.25 add up to a factor of 1.5; multiplied one after the other they would give
  // 1.5625.
  abilities.push_back(abilities.back());
  abilities.push_back(MakeAbility(R"({"@type": "HpBooster", "healthPercentage": 1})"));
  abilities.push_back(MakeAbility(R"({"@type": "SpeedBoosterAbility", "speedIncreaseValue": 2})"));
  Profile::SetHeadPlayerUpgradeIndex(3);
  const auto item = MakeShared<Item>(kKunaiItem, 1);
  PrepareBattle();
  GameInfo::Player().model.items = {item};
  BeginBattle();

  // Without real upgrades the sums below would hold even if the upgrades were left out.
  ASSERT_GT(Stats().upgradeHealth, 0);
  ASSERT_GT(Stats().upgradeAttack, 0);
  EXPECT_FLOAT_EQ(Stats().currentAttack, (kAttack + Stats().upgradeAttack + item->Value().value) * 1.5f);
  EXPECT_FLOAT_EQ(Stats().currentHealth, (kHealth + Stats().upgradeHealth) * 2);
  EXPECT_FLOAT_EQ(Stats().currentSpeed, kSpeed + 2);
  EXPECT_EQ(Stats().currentArmor, Stats().upgradeArmor);
  EXPECT_EQ(CountAllocations([] { Logic().ComputeStats(); }), 0u);
}

TEST_F(PlayerLogicTest, AResumedBattleHasItsSavedStateAndRaisesNoItemSupplyAgain) {
  BattleInfoProfileModel& saved = Profile::UnfinishedBattle();
  saved.playerSupplies = {562, 114};
  saved.playerSkillLevel = 7;
  saved.currentSkillPoint = 3;
  saved.grabbedCoin = 40;
  saved.enemyKillCount = 300;
  saved.miniBossKillCount = 20;
  saved.bossKillCount = 1;
  PrepareBattle();
  GameInfo::loadFromProfile = true;
  // In a fresh battle this item would add 111; here the saved 114 has to stay the single kunai
  // entry.
  GameInfo::Player().model.items = {MakeShared<Item>(kKunaiItem, 1)};
  BeginBattle();

  EXPECT_THAT(Stats().supplies, ElementsAre(562, 114));
  EXPECT_EQ(Logic().GetAbility<SupplyKunai>()->level, 4);
  EXPECT_EQ(Stats().skillLevel, 7);
  EXPECT_EQ(Stats().currentSkillPoint, 3);
  EXPECT_EQ(Stats().targetSkillPoint, RequiredSkillPointForNextSkill(7));
  EXPECT_EQ(Stats().grabbedCoin, 40);
  EXPECT_EQ(Stats().KillCount(), 321);
}

TEST_F(PlayerLogicTest, ALevelReplacesTheOneBeforeAndRemovalForgetsTheSupply) {
  StartBattle({{"kunai", 1}, {"might", 1}});
  const size_t attached = Logic().Abilities().size();
  Learn("kunai", 3);
  EXPECT_EQ(Logic().Abilities().size(), attached);
  const LearnedSupplies learned = Logic().Supplies();
  ASSERT_EQ(learned.size(), 2u);
  EXPECT_EQ(learned[0].upgrade, Logic().GetAbility<SupplyKunai>());
  EXPECT_EQ(learned[0].upgrade->level, 3);
  // The lookup goes by exact type, so asking for the base finds nothing.
  EXPECT_FALSE(Logic().GetAbility<WeaponSupplyBase>());

  // Adding a supply that is already held leaves its level alone.
  Logic().AddSupply(Definition("kunai"), nullptr);
  EXPECT_EQ(Logic().GetSupplyLevel(Definition("kunai")), 3);

  Logic().RemoveSupply(Definition("kunai"));
  EXPECT_THAT(Stats().supplies, ElementsAre(581));
  EXPECT_FALSE(Logic().GetAbility<SupplyKunai>());
}

TEST_F(PlayerLogicTest, ArmorSoftensHitsAndZeroHealthKillsOnce) {
  StartBattle();
  Stats().currentArmor = 10;
  // A hit weaker than the armor is cut to zero rather than healing, yet the phone still vibrates.
  HitPlayer(4);
  EXPECT_EQ(Stats().currentHealth, kHealth);
  EXPECT_EQ(Phone().vibrations.size(), 1u);

  Config::SetGodMode(true);
  HitPlayer(1000);
  Config::SetGodMode(false);
  EXPECT_EQ(Stats().currentHealth, kHealth);

  // After 10 of armor this takes exactly kHealth, so death has to come at zero and not below it.
  // The second hit finds a dead player and adds no death.
  HitPlayer(kHealth + 10);
  HitPlayer(50);
  EXPECT_TRUE(Stats().isDead);
  EXPECT_EQ(Stats().currentHealth, 0);
  EXPECT_EQ(Battle().deaths, 1);
}

TEST_F(PlayerLogicTest, AReviveHealsAndShieldsForTwoSeconds) {
  StartBattle();
  HitPlayer(1000);
  Logic().Revive(0.5f);
  EXPECT_EQ(Stats().reviveCount, 1);
  // The hit at 1.9 seconds is shielded and the one at 2.1 is not, so health goes from 50 to 40.
  RunSeconds(1.9);
  HitPlayer(10);
  EXPECT_EQ(Stats().currentHealth, 50);
  RunSeconds(0.2);
  HitPlayer(10);
  EXPECT_EQ(Stats().currentHealth, 40);

  Logic().Heal(1000);
  Logic().SpeedUp(-1000);
  EXPECT_EQ(Stats().currentHealth, kHealth);
  EXPECT_EQ(Stats().currentSpeed, 0);
}

TEST_F(PlayerLogicTest, PointsForThreeLevelsOpenThreeChoicesOneAfterTheOther) {
  StartBattle();
  Logic().CollectDiamond(RequiredSkillPointForNextSkill(1) + RequiredSkillPointForNextSkill(2));
  Logic().CollectDiamond(RequiredSkillPointForNextSkill(3) + 1);
  for (size_t opened = 1; opened <= 3; ++opened) {
    ASSERT_EQ(Battle().choices.size(), opened);
    EXPECT_TRUE(Stats().isSkillLevelUping);
    // The callback is copied before the call because answering one choice appends the next, and
    // growing the list could move the callable while it runs.
    std::function<void()>(Battle().choices.back())();
  }
  EXPECT_EQ(Battle().choices.size(), 3u);
  EXPECT_FALSE(Stats().isSkillLevelUping);
  EXPECT_EQ(Stats().skillLevel, 4);
  EXPECT_EQ(Stats().currentSkillPoint, 1);
}

TEST_F(PlayerLogicTest, OnlyEnemyBodiesCountAsKills) {
  StartBattle();
  const Ref<DummyEnemy> victim = AddEnemy({5, 0});
  // The record refers to the victim, so changing its type and attribute changes what each report
  // says. A count of 1 per kind means that just one of the two attributes counts.
  auto hit = Logic().CalculateAttackData(Player(), *victim);
  for (const EntityAttribute attribute : {EntityAttribute::Collision, EntityAttribute::Projectile}) {
    for (const EntityType type : EnumValues<EntityType>()) {
      victim->type = type;
      victim->attribute = attribute;
      Logic().OnEntityKilled(hit);
    }
  }
  EXPECT_EQ(Stats().enemyKillCount, 1);
  EXPECT_EQ(Stats().miniBossKillCount, 1);
  EXPECT_EQ(Stats().bossKillCount, 1);
}

}  // namespace
