/*
 * Plays short simulated battles to check what each ability does to the player's stats, attacks,
 * health and surroundings. Abilities are built from JSON and come in by two routes: Attach adds
 * one to a running battle, while StartWith puts it in the campaign config before the battle
 * begins. The tests then deal hits or report kills through Logic(), run frames so that timed
 * effects can act, and read Stats(). The last test instead walks the shipped items, evolutions and
 * modes to see that the listed ability classes can be obtained.
 */
#include <set>

#include "engine/core/type_name.h"
#include "game/battle/arena/playground.h"
#include "game/battle/loaders/factory_creators.h"
#include "game/battle/pickups/diamond.h"
#include "game/data/config/config.h"
#include "game/data/factory.h"
#include "game/data/items/item_config.h"
#include "game/data/loaders/upgrade_loader.h"
#include "game/data/upgrades/player_upgrade_config.h"
#include "game/profile/profile.h"
#include "game/supplies/weapons/kunai/supply_kunai.h"
#include "support/supply_test.h"

using namespace Varrow;

namespace {

class AbilitiesTest : public SupplyTest {
 protected:
  // The ability has to be in the config before StartBattle, because the battle hands out the
  // default abilities as it starts.
  void StartWith(const std::string& json) {
    Config::Instance().campaignMode.defaultPlayersAbilities.push_back(MakeAbility(json));
    StartBattle();
  }
  // Measures the real change in health, so a reduced hit gives less than the amount dealt and a
  // blocked one gives 0.
  float HealthLostTo(float hit, EntityAttribute source = EntityAttribute::Projectile) {
    const float before = Stats().currentHealth;
    HitPlayer(hit, source);
    return before - Stats().currentHealth;
  }
  // One dummy serves as both sides of the attack, so its type and its attribute can each trigger a
  // bonus. It stays in the scene at x = 30 afterwards, which is also where anything dropped by a
  // kill appears.
  MessageData::AttackData AttackOn(EntityType type, EntityAttribute source = EntityAttribute::Ball) {
    const Ref<DummyEnemy> dummy = AddEnemy({30, 0});
    dummy->type = type;
    dummy->attribute = source;
    return Logic().CalculateAttackData(*dummy, *dummy);
  }
  // Reports the kill directly, with no damage dealt, so a test can choose the victim's type
  // without fighting it.
  void Kill(EntityType type) {
    auto hit = AttackOn(type, EntityAttribute::Collision);
    Logic().OnEntityKilled(hit);
  }
  // Raises the counter in one jump, so abilities see the whole batch at once; the two frames give
  // them time to notice it.
  void CountKills(int count) {
    Stats().enemyKillCount += count;
    RunFrames(2);
  }
  static Ref<Diamond> DropGem(Vec2 position) {
    const Ref<Diamond> gem = Factory::Diamonds::CreateDiamond(1, Playground::Root());
    gem->SetPosition(position);
    gem->Setup();
    GameInfo::diamonds.push_back(gem);
    // A collected gem has to leave the shared list when it deactivates, or later sweeps over the
    // list would meet it again.
    gem->OnDeactive.Subscribe([](Diamond& taken) { std::erase(GameInfo::diamonds, Ref(&taken)); });
    return gem;
  }
};

TEST_F(AbilitiesTest, TheCollectorTakesWhatIsInReachAndAMagnetTheRestOnceEach) {
  StartBattle();
  // A high target keeps the gems from filling the skill bar, so the points simply add up.
  Stats().targetSkillPoint = 1000;
  const float value = DropGem({1, 0})->Value();
  DropGem({10, 0});
  RunSeconds(2);
  EXPECT_EQ(Stats().currentSkillPoint, value);

  // This gem has been within the collector's reach for three frames when the magnet goes off. The
  // total of three values, one per gem dropped, shows that being wanted by both does not pay
  // twice.
  DropGem({0, 1.5f});
  RunFrames(3);
  Logic().CollectMagnet();
  RunSeconds(3);
  EXPECT_EQ(Stats().currentSkillPoint, value * 3);

  const Ref<CollectableBase> card =
      Factory::Environments::CreatePickup(PickupType::DesignCard, Playground::Root())->Get<CollectableBase>();
  // At 8 units the card lies outside the collector's reach, so only the manual collection can
  // bring it in.
  card->SetPosition(Vec2(8, 0));
  Logic().ManualCollectItem(card);
  RunSeconds(4);
  EXPECT_EQ(Stats().grabbedDesignCard, 1);
}

TEST_F(AbilitiesTest, AttackBonusesApplyToTheirOwnHits) {
  StartBattle();
  Attach(R"({"@type": "DmgToBossBooster", "attackPercentage": 0.5})");
  Attach(R"({"@type": "KunaiDmgBooster", "attackPercentage": 3})");
  EXPECT_EQ(AttackOn(EntityType::NormalEnemy).attackValue, kAttack);
  EXPECT_EQ(AttackOn(EntityType::MiniBossEnemy).attackValue, kAttack * 1.5f);
  // Both bonuses apply to this hit and they add up: 1 + 0.5 + 3 = 4.5, where multiplying them
  // would give 1.5 * 4 = 6.
  EXPECT_EQ(AttackOn(EntityType::BossEnemy, EntityAttribute::Kunai).attackValue, kAttack * 4.5f);
}

TEST_F(AbilitiesTest, ChancesAreRolledForEveryAttack) {
  StartBattle();
  Attach(R"({"@type": "CriticalChance", "chance": 0.5, "criticalDamage": 1, "bleedEffect": true, "bleedRate": 2})");
  // If this certain chance still counted, all 1000 attacks would be deadly. About 100 of them are,
  // so the copy attached later decides.
  Attach(R"({"@type": "InstantKillChance", "chance": 1})");
  Attach(R"({"@type": "InstantKillChance", "chance": 0.1})");
  int critical = 0;
  int deadly = 0;
  for (int i = 0; i < 1000; ++i) {
    const auto attack = Logic().CalculateAttackData(Player(), Player());
    critical += attack.attackValue == kAttack * 2;
    deadly += attack.instantKill;
    // The bleed rate comes with every attack, whether or not it was critical.
    ASSERT_EQ(attack.bleedRate, 2);
  }
  // The margins are wide enough for chance: the standard deviation is about 16 for 500 of 1000 and
  // about 9.5 for 100 of 1000, so each allows more than three of them.
  EXPECT_NEAR(critical, 500, 60);
  EXPECT_NEAR(deadly, 100, 35);
}

TEST_F(AbilitiesTest, BossKillRewardsDoNotStackAndEndWithAHit) {
  StartBattle();
  // Two copies of each reward must act as one: the attack doubles once, and 5.1 seconds bring 3
  // health, not 6.
  for (int copies = 0; copies < 2; ++copies) {
    Attach(R"({"@type": "BossKillAtkBooster", "atkMultiplier": 2})");
    Attach(R"({"@type": "BossKillHealer"})");
  }
  HitPlayer(50);
  // A mini boss does not count as a boss here, so the attack stays plain until the next kill.
  Kill(EntityType::MiniBossEnemy);
  EXPECT_EQ(AttackOn(EntityType::NormalEnemy).attackValue, kAttack);
  Kill(EntityType::BossEnemy);
  RunSeconds(5.1);
  EXPECT_EQ(AttackOn(EntityType::NormalEnemy).attackValue, kAttack * 2);
  EXPECT_FLOAT_EQ(Stats().currentHealth, 53);

  // The hit takes the 3 health back and ends both rewards, so the next 5.1 seconds heal nothing
  // and health stays at 50.
  HitPlayer(3);
  RunSeconds(5.1);
  EXPECT_EQ(AttackOn(EntityType::NormalEnemy).attackValue, kAttack);
  EXPECT_FLOAT_EQ(Stats().currentHealth, 50);
}

TEST_F(AbilitiesTest, KillStepsDropTheSurplusAndCapEachStep) {
  StartBattle();
  Attach(R"({"@type": "AtkBoosterByEnemyKilled", "attackPercentage": 0.2, "maxPercentage": 0.3})");
  Attach(R"({"@type": "EnemyKillHeal", "healPercentage": 0.1})");
  HitPlayer(50);
  // A step takes 200 kills. The jump of 450 pays for one step, healing 10 and not 20, and its
  // surplus is dropped, so 199 more do nothing and the one after them completes the next. The
  // attack gains grow from 20 to 30 and then stay at 30, because maxPercentage limits the gain of
  // a step and not the sum, which reaches 80.
  for (const auto& [kills, attack, health] :
       {std::tuple{199, 100, 50}, {1, 120, 60}, {450, 150, 70}, {199, 150, 70}, {1, 180, 80}}) {
    CountKills(kills);
    EXPECT_FLOAT_EQ(Stats().currentAttack, attack);
    EXPECT_FLOAT_EQ(Stats().currentHealth, health);
  }
}

TEST_F(AbilitiesTest, TimedKillRewardsRunOut) {
  StartBattle();
  Attach(R"({"@type": "EnemyKillImmunity", "projectileDamageReductionPercentage": 0.25})");
  Attach(R"({"@type": "EnemyKillSpdBooster", "speedPercentage": 1})");
  CountKills(200);
  // The JSON sets only the projectile share, so a collision is halved by the default, a projectile
  // loses a quarter, and poison is not reduced at all.
  EXPECT_EQ(HealthLostTo(8, EntityAttribute::Collision), 4);
  EXPECT_EQ(HealthLostTo(8, EntityAttribute::Projectile), 6);
  EXPECT_EQ(HealthLostTo(8, EntityAttribute::Poison), 8);
  EXPECT_EQ(Stats().currentSpeed, kSpeed * 2);
  // Both rewards last about a second, so after 1.1 seconds damage and speed are back to normal.
  RunSeconds(1.1);
  EXPECT_EQ(HealthLostTo(8), 8);
  EXPECT_EQ(Stats().currentSpeed, kSpeed);
}

TEST_F(AbilitiesTest, HealthThresholdsSwitchSpeedAndToughness) {
  StartBattle();
  Attach(R"({"@type": "SpdBoosterByHp", "speedIncreasePercentage": 1})");
  Attach(R"({"@type": "DmgBoosterByHp", "damageDecreasePercentage": 0.5})");
  // The hit that brings health down to 50 is still taken in full, since the protection depends on
  // the health before the hit.
  EXPECT_EQ(HealthLostTo(50), 50);
  RunFrames(2);
  EXPECT_EQ(Stats().currentSpeed, kSpeed * 2);
  // At exactly 50 of 100 both abilities are active. This hit leaves 45, which is too low for the
  // speed bonus, so it ends a moment later.
  EXPECT_EQ(HealthLostTo(10), 5);
  RunFrames(2);
  EXPECT_EQ(Stats().currentSpeed, kSpeed);
}

TEST_F(AbilitiesTest, InvisibilityAtLowHealthNeedsArmingAgain) {
  StartBattle();
  Attach(R"({"@type": "InvisibleByHp", "hpThreshold": 0.3, "invisibleTime": 1})");
  for (int round = 0; round < 2; ++round) {
    // Health falls to 20, under the threshold of 30. The next hit still lands and starts the
    // invisibility, and the one after it costs nothing.
    EXPECT_EQ(HealthLostTo(80), 80);
    EXPECT_EQ(HealthLostTo(1), 1);
    EXPECT_EQ(HealthLostTo(1), 0);
    RunSeconds(1.1);
    // Health is still low when the effect runs out, yet both hits land: it does not start again by
    // itself.
    EXPECT_EQ(HealthLostTo(1) + HealthLostTo(1), 2);
    // Healing above the threshold arms the ability again, which the second round proves by
    // repeating the whole sequence.
    Logic().Heal(kHealth);
  }
}

TEST_F(AbilitiesTest, TheFirstHitAfterAQuietTimeLandsInFull) {
  StartBattle();
  Attach(R"({"@type": "ReceivedDmgReduction_Timed"})");
  EXPECT_EQ(HealthLostTo(10), 10);
  RunSeconds(2.9);
  EXPECT_EQ(HealthLostTo(10), 8);
  // The reduced hit does not restart the time. It was 0.2 seconds ago, but the last full hit was
  // 2.9 + 0.2 = 3.1 seconds ago, so this one lands in full.
  RunSeconds(0.2);
  EXPECT_EQ(HealthLostTo(10), 10);
}

TEST_F(AbilitiesTest, FoodBonusesGrowWithEachFoodUpToTheirCap) {
  StartBattle();
  Attach(R"({"@type": "FoodHealBooster", "healPercentagePerLoot": 0.2})");
  Attach(R"({"@type": "FoodSpdBooster", "speedUpPercentagePerLoot": 0.2})");
  HitPlayer(90);
  // A magnet is not food; if it counted, the first meal would already heal 13.
  Logic().CollectMagnet();
  Logic().CollectFood(10);
  Logic().CollectFood(10);
  // The first food heals 10 * 1.2 = 12. The second would reach 1.4 but is held at 1.3, giving 13.
  // The speed gains follow the same pattern, 0.2 and then 0.3, which makes 1.5.
  EXPECT_FLOAT_EQ(Stats().currentHealth, 10 + 12 + 13);
  EXPECT_FLOAT_EQ(Stats().currentSpeed, kSpeed * 1.5f);
}

TEST_F(AbilitiesTest, LevellingAndMovingHeal) {
  StartBattle();
  Attach(R"({"@type": "HealByLevelUp"})");
  Attach(R"({"@type": "HealOnMove", "healPercentage": 0.01, "cooldown": 1})");
  HitPlayer(50);
  Logic().SkillLevelUp();
  // Standing still for two seconds must add nothing, so the 10 gained here come from the level
  // alone.
  RunSeconds(2);
  EXPECT_FLOAT_EQ(Stats().currentHealth, 60);
  Player().Move({1, 0});
  // With a cooldown of 1 second, 2.1 seconds of movement give two heals of 1 percent each.
  RunSeconds(2.1);
  EXPECT_FLOAT_EQ(Stats().currentHealth, 62);
}

TEST_F(AbilitiesTest, StartBonusesSurviveTheStatComputation) {
  StartWith(R"({"@type": "SpdUnitBooster", "speedIncreaseValue": 1})");
  // The bonus goes into the current speed and leaves the base untouched, so later computations
  // start from the same base.
  EXPECT_EQ(Stats().currentSpeed, kSpeed + 1);
  EXPECT_EQ(Stats().baseSpeed, kSpeed);

  // Of the three, only the refresh counts add up. The two factors stay at one copy's value, 1.5
  // and 1.25.
  for (int copies = 0; copies < 2; ++copies) {
    Attach(R"({"@type": "DarkzoneVisionAbility", "percentage": 0.5})");
    Attach(R"({"@type": "HealMultiplierAbility", "percentage": 0.25})");
    Attach(R"({"@type": "RefreshSupplyChoiceAbility"})");
  }
  EXPECT_EQ(GameInfo::level.darkzoneScaleFactor, 1.5f);
  EXPECT_EQ(Stats().healFactor, 1.25f);
  EXPECT_EQ(Stats().supplyRefreshCount, 2);
}

TEST_F(AbilitiesTest, FreeLevelsAndChoicesComeOncePerBattleAndNeverEvolve) {
  auto& abilities = Config::Instance().campaignMode.defaultPlayersAbilities;
  // Seven free levels are more than the five a plain supply can take, so the surplus must be
  // ignored and not turn into an evolution.
  abilities.resize(abilities.size() + 7,
                   MakeAbility(R"({"@type": "SupplyLevelUp", "supplyDefinition": "Supplies/Definitions/kunai"})"));
  StartWith(R"({"@type": "SupplyChoiceAbility"})");
  EXPECT_EQ(Logic().GetSupplyLevel(Definition("kunai")), 5);
  // The free choice comes about two seconds into the battle, and these two runs close in on it
  // from both sides.
  RunSeconds(1.9);
  EXPECT_EQ(Battle().choices.size(), 0u);
  RunSeconds(0.2);
  EXPECT_EQ(Battle().choices.size(), 1u);
  EndBattle();

  // The same abilities are still in the config, but a resumed battle has already had their gifts,
  // so the level stays at 2 and no choice appears.
  ResumeBattle({{"kunai", 2}});
  RunSeconds(3);
  EXPECT_EQ(Logic().GetSupplyLevel(Definition("kunai")), 2);
  EXPECT_EQ(Battle().choices.size(), 0u);
}

TEST_F(AbilitiesTest, AKillExplodesOnceAndOnlyItselfIsCounted) {
  StartBattle({{"kunai"}});
  Attach(R"({"@type": "EnemyKillExplosion", "presenter": "Abilities/Templates/kill_explosion",
             "explosionRange": 2, "explosionAtkMultiplier": 3})");
  AddEnemy({3, 0}, 1)->type = EntityType::MiniBossEnemy;
  // The neighbour stands exactly at the explosion range, 2 units from the victim, and the third
  // enemy 2 units further on. A second blast started by the neighbour would therefore reach the
  // third one.
  const Ref<DummyEnemy> neighbour = AddEnemy({5, 0}, 1);
  const Ref<DummyEnemy> beyond = AddEnemy({7, 0}, 1);
  Logic().GetAbility<SupplyKunai>()->ShootKunai();
  RunSeconds(0.4);

  EXPECT_EQ(neighbour->damageTaken, kAttack * 3);
  EXPECT_EQ(beyond->hits, 0);
  EXPECT_EQ(Stats().miniBossKillCount, 1);
  // The blast dealt damage to the neighbour, yet the count holds just the kunai's own victim.
  EXPECT_EQ(Stats().KillCount(), 1);
}

TEST_F(AbilitiesTest, EverySoManyKillsDropAPickup) {
  StartBattle();
  // The template path is taken from the loader, so the test does not depend on where the gem asset
  // is kept.
  const std::string gem = Factory::DiamondLoader().LoadFromFile(1).GetAsset()->Path();
  Attach(R"({"@type": "EnemyKilledPickupDrop", "enemyKillCount": 2, "pickupTemplate": ")" + gem + "\"}");
  for (const EntityType type : {EntityType::NormalEnemy, EntityType::BossEnemy, EntityType::Box}) Kill(type);
  // Fewer than two of these three kills may count, or a gem would already be lying here. The two
  // kills that follow complete one drop, not two.
  EXPECT_FALSE(Scene::FindFirst<Diamond>());
  Kill(EntityType::MiniBossEnemy);
  Kill(EntityType::NormalEnemy);
  ASSERT_EQ(Scene::FindAll<Diamond>().size(), 1u);
  EXPECT_EQ(Scene::FindFirst<Diamond>()->Position(), Vec3(30, 0, 0));
}

TEST_F(AbilitiesTest, TheSlowZoneFollowsThePlayerAndMoreSourcesSlowMore) {
  StartBattle();
  // The two slowdowns add up inside the zone: 1 - (0.5 + 0.25) = 0.25, where multiplying them
  // would leave 0.375. Outside the zone this factor has no effect either, so the share returns to
  // 1.
  Stats().enemySlowdownFactor = 0.5f;
  Attach(R"({"@type": "SpdReduction", "presenterTemplate": "Abilities/Templates/slow_down_zone",
             "slowdownPercentage": 0.25, "range": 3})");
  const Ref<DummyEnemy> here = AddEnemy({2, 0});
  const Ref<DummyEnemy> there = AddEnemy({22, 0});
  RunFrames(3);
  EXPECT_EQ(here->speedShare, 0.25f);
  Player().SetPosition(Vec2(20, 0));
  RunFrames(4);
  EXPECT_EQ(here->speedShare, 1);
  EXPECT_EQ(there->speedShare, 0.25f);
  EndBattle();
  EXPECT_FALSE(Scene::Find("slow_down_zone"));
}

TEST_F(AbilitiesTest, EveryAbilityClassReachesThePlayerThroughShippedContentAndSaysWhatItDoes) {
  std::set<std::string> shipped;
  // Records the class of a shipped ability and demands a description, since that is the text that
  // tells a player what it does.
  const auto take = [&](const Shared<Ability>& ability, const std::string& where) {
    shipped.insert(SimpleName(typeid(*ability)));
    EXPECT_FALSE(ability->description.empty()) << ability->ToString() << " on " << where;
  };
  // An item's grade says what it brings; the higher grades keep it without saying it again.
  for (const Shared<ItemConfig>& common : Factory::Items().GetItemsByClass(ItemClassEnum::Common)) {
    size_t told = 0;
    for (const Shared<ItemConfig>& item : Factory::Items().GetItemsByName(common->Name())) {
      const std::vector<Shared<Ability>>& abilities = item->Abilities();
      // Abilities already seen on a lower grade are skipped. If a grade has one ability and the
      // next has three, only the last two are taken. This relies on grades arriving in ascending
      // order and listing inherited abilities first.
      for (size_t k = told; k < abilities.size(); ++k) take(abilities[k], item->Name());
      told = std::max(told, abilities.size());
    }
  }
  for (int level = 1; level <= Config::Instance().meta.player.maxLevelNumber; ++level)
    if (const Shared<PlayerEvolveConfig> step = Factory::UpgradeLoader().GetPlayerEvolveConfig(level))
      for (const Shared<Ability>& ability : step->abilities) take(ability, "an evolution");
  for (const Shared<Ability>& ability : Config::Instance().campaignMode.defaultPlayersAbilities)
    take(ability, "a mode");
  for (const Shared<Ability>& ability : Config::Instance().trialMode.defaultPlayersAbilities) take(ability, "a mode");

  // These must match the C++ class names, so renaming a class means renaming it here. A shipped
  // class that is missing from the list goes unnoticed, so new ones have to be added by hand.
  for (const char* name : {"Ability_Collector",
                           "EnemyKillExplosion",
                           "SpdReduction",
                           "EnemyKilledPickupDrop",
                           "AtkBooster",
                           "HpBooster",
                           "SpeedBoosterAbility",
                           "SpdUnitBooster",
                           "SpdBoosterByHp",
                           "CriticalChance",
                           "InstantKillChance",
                           "DmgToBossBooster",
                           "KunaiDmgBooster",
                           "BossKillAtkBooster",
                           "AtkBoosterByEnemyKilled",
                           "InvisibleByHp",
                           "DmgBoosterByHp",
                           "ReceivedDmgReduction_Timed",
                           "EnemyKillImmunity",
                           "HealByLevelUp",
                           "HealMultiplierAbility",
                           "BossKillHealer",
                           "EnemyKillHeal",
                           "FoodHealBooster",
                           "HealOnMove",
                           "EnemyKillSpdBooster",
                           "FoodSpdBooster",
                           "DarkzoneVisionAbility",
                           "RefreshSupplyChoiceAbility",
                           "SupplyChoiceAbility",
                           "SupplyLevelUp"})
    EXPECT_TRUE(shipped.contains(name)) << name << " is on no item, evolution or mode";
}

}  // namespace
