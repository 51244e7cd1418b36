/*
 * Compares the texts shown to players with the numeric fields of the same definitions. Upgrade
 * rows are formatted and matched to their balance values, weapon cards to the ratio of
 * neighbouring multipliers, and passive cards to one share field per supply. For gear and
 * evolution abilities, Expected rebuilds the whole sentence from the fields, and the test demands
 * an exact match. Several tests also count what they checked, so that a loop which finds nothing
 * cannot pass.
 */
#include <cmath>
#include <functional>
#include <regex>

#include "engine/core/strings.h"
#include "engine/core/type_name.h"
#include "game/data/balance/balance_setting.h"
#include "game/data/balance/default_settings.h"
#include "game/data/balance/player_lookups.h"
#include "game/data/character_config.h"
#include "game/data/config/config.h"
#include "game/data/factory.h"
#include "game/data/items/item_config.h"
#include "game/data/loaders/upgrade_loader.h"
#include "game/data/upgrades/player_upgrade_config.h"
#include "game/supplies/abilities/attack_abilities.h"
#include "game/supplies/abilities/defence_abilities.h"
#include "game/supplies/abilities/enemy_killed_pickup_drop.h"
#include "game/supplies/abilities/healing_abilities.h"
#include "game/supplies/abilities/kill_abilities.h"
#include "game/supplies/abilities/spd_reduction.h"
#include "game/supplies/abilities/speed_abilities.h"
#include "game/supplies/abilities/start_abilities.h"
#include "game/supplies/abilities/stat_abilities.h"
#include "game/supplies/passives/damage_supplies.h"
#include "game/supplies/passives/factor_supplies.h"
#include "game/supplies/passives/health_supplies.h"
#include "game/supplies/passives/roaming_supplies.h"
#include "game/supplies/weapons/weapon_supply_base.h"
#include "support/game_test.h"

// What the cards, the gear and the evolve screen say must be what the numbers behind them do.

namespace {

using namespace Varrow;

// Rounds to the nearest whole percent, so 0.125 becomes "13", and a product that falls just short
// of a whole number because of float error is not cut down to the number below.
std::string Percent(float share) { return std::to_string(std::lround(share * 100)); }
std::string Seconds(float seconds) { return Format("{0}", seconds); }

class Descriptions : public GameTest {};

TEST_F(Descriptions, TheEvolveScreenNamesTheStatThatEachUpgradeRaisesAndItsAmount) {
  const auto& rows = BalanceKit::BalanceUtils::DefaultSettings().basicEvolves;
  ASSERT_FALSE(rows.empty());
  for (int u = 0; u < std::ssize(rows); ++u) {
    const BalanceKit::CharacterUpgradeBalanceModel& row = rows[u];
    // The lookup gives the first of these that the row raises.
    const std::pair<int, const char*> raised[] = {
        {row.armor, "Armor +"}, {row.healValue, "Healing +"}, {row.attack, "Attack +"}, {row.HP, "Health +"}};
    // The order of the array matters when a row raises several stats: with armor 0, healValue 0,
    // attack 5 and HP 10 the expected text is "Attack +5". Amounts below 1 count as not raised.
    const auto stat = std::ranges::find_if(raised, [](const auto& kind) { return kind.first >= 1; });
    // This must stop the test, because stat is dereferenced below and would point past the end of
    // the array.
    ASSERT_NE(stat, std::end(raised)) << "row " << u << " raises nothing";
    const auto value = BalanceKit::BalanceUtils::Player::GetUpgradeCostValue(u).value;
    // The configured upgradeName is a format pattern. The value from the cost lookup fills it, so
    // this line checks that the name and the looked-up value both belong to row u.
    const std::string shown = Format(Factory::UpgradeLoader().GetPlayerUpgradeConfig(u)->upgradeName, value);
    EXPECT_EQ(shown, stat->second + std::to_string(stat->first)) << "row " << u;
  }
}

TEST_F(Descriptions, EveryDamageStepThatACardStatesIsTheStepOfItsMultiplier) {
  // Matches "Damage +20%" as well as "damage +20%" and captures the digits. Only the first such
  // statement on a card is compared.
  const std::regex stated(R"([Dd]amage \+(\d+)%)");
  int checked = 0;
  for (const Shared<SupplyDefinition>& supply : Factory::Supplies().GetAllSupplyDefinitions()) {
    if (supply->IsPassive()) continue;
    // Starts at 2 because each level is measured against the one before it, and runs on through
    // the evolved level.
    for (int level = 2; level <= SupplyUpgradeBase::kEvolvedLevel; ++level) {
      const auto before = Factory::Supplies().GetUpgradeConfig(supply->id, level - 1).As<WeaponSupplyBase>();
      const auto now = Factory::Supplies().GetUpgradeConfig(supply->id, level).As<WeaponSupplyBase>();
      // As gives null for a level that is not a weapon, so both casts are checked before the
      // multipliers are read.
      ASSERT_TRUE(before && now) << supply->Name();
      std::smatch match;
      // A card may describe some other gain, such as one without a damage figure; it is skipped
      // and not counted.
      if (!std::regex_search(now->description, match, stated)) continue;
      // The step is relative to the previous level, not to level 1: going from 1.2 to 1.5 is a
      // step of 25%, not 30%.
      const float step = (now->atkMultiplier / before->atkMultiplier - 1) * 100;
      // Cards state whole percents, so the real step may lie up to half a percent away. The extra
      // 0.001 absorbs float error: a step of 12.5 accepts both 12 and 13.
      EXPECT_NEAR(std::stof(match[1]), step, 0.501) << supply->Name() << " " << level << ": " << now->description;
      ++checked;
    }
  }
  // Guards against a change of wording that would make the pattern match few cards or none and
  // leave the loop with nothing to compare.
  EXPECT_GT(checked, 40);
}

TEST_F(Descriptions, EveryPassiveCardStatesItsLevelsShare) {
  using Share = std::function<float(const SupplyUpgradeBase&)>;
  // Wraps a member pointer in a common function type, so fields of unrelated supply classes fit in
  // one table. The cast is to a reference, so a level of the wrong class throws std::bad_cast
  // instead of yielding a wrong number.
  const auto field = []<class Supply>(float Supply::*share) {
    return Share([share](const SupplyUpgradeBase& level) { return dynamic_cast<const Supply&>(level).*share; });
  };
  // Each row ties a passive supply's name to the field its card must state. A new passive needs a
  // row here, or the assertion below stops the test.
  const std::pair<const char*, Share> cases[] = {
      {"might", field(&SupplyMight::damagePercentage)},
      {"combat_helmet", field(&SupplyCombatHelmet::damageReductionRate)},
      {"cyber_bracer", field(&SupplyCyberBracer::durationIncreasePercentage)},
      {"energy_booster", field(&SupplyEnergyBooster::reductionCooldownPercentage)},
      {"exp_orb", field(&SupplyEXPOrb::percentage)},
      {"nitrous_oxide", field(&SupplyNitrousOxide::percentage)},
      {"oil_coupon", field(&SupplyOilCoupon::percentage)},
      {"sabot", field(&SupplySabot::percentage)},
      {"healer", field(&SupplyHealer::healPercentage)},
      {"max_hp", field(&SupplyMaxHP::percentage)},
      {"magnet", field(&SupplyMagnet::collectRangeMultiplier)},
      {"roller_skate", field(&SupplyRollerSkate::percentage)},
  };
  int passives = 0;
  for (const Shared<SupplyDefinition>& supply : Factory::Supplies().GetAllSupplyDefinitions()) {
    if (!supply->IsPassive()) continue;
    ++passives;
    const auto row = std::ranges::find(cases, supply->Name(), [](const auto& entry) { return entry.first; });
    ASSERT_NE(row, std::end(cases)) << supply->Name() << " has no row here";
    for (int level = 1; level <= SupplyUpgradeBase::kTopLevel; ++level) {
      const Shared<SupplyUpgradeBase> card = Factory::Supplies().GetUpgradeConfig(supply->id, level);
      // The number is computed from this level's own field, so a share of 0.3 requires "30%" in
      // the text. The rest of the wording is free.
      EXPECT_THAT(card->description, testing::HasSubstr(Percent(row->second(*card)) + "%"))
          << supply->Name() << " " << level;
      // The first-aid kit heals at a pace of its own, which its card names too.
      if (const auto healer = card.As<SupplyHealer>()) {
        EXPECT_THAT(card->description, testing::HasSubstr(Format("every {0} seconds", healer->restoreRate)));
      }
    }
  }
  // Every passive has found a row by now, so equal counts also show that no row is left over for a
  // supply that no longer exists.
  EXPECT_EQ(passives, std::ssize(cases));
}

// Each ability that states a figure, with the text its fields call for.
std::string Expected(const Ability& ability, float baseSpeed) {
  // The first cast that succeeds decides the text, and dynamic_cast also accepts derived classes.
  // If one listed ability derives from another, the derived one has to be tested first.
  if (auto a = dynamic_cast<const AtkBooster*>(&ability)) return "Attack +" + Percent(a->attackPercentage) + "%";
  if (auto a = dynamic_cast<const HpBooster*>(&ability)) return "Health +" + Percent(a->healthPercentage) + "%";
  // Speed is stored as an absolute amount, so the percentage depends on the base speed: 0.5 on a
  // base of 5 reads as "Speed +10%".
  if (auto a = dynamic_cast<const SpeedBoosterAbility*>(&ability))
    return "Speed +" + Percent(a->speedIncreaseValue / baseSpeed) + "%";
  if (auto a = dynamic_cast<const SpdUnitBooster*>(&ability))
    return "Speed +" + Percent(a->speedIncreaseValue / baseSpeed) + "%";
  // criticalDamage is the extra on top of a normal hit, so 0.5 is shown as 1.5× damage.
  if (auto a = dynamic_cast<const CriticalChance*>(&ability))
    return Format("{0}% chance of {1}× damage", Percent(a->chance), 1 + a->criticalDamage);
  if (auto a = dynamic_cast<const DmgToBossBooster*>(&ability))
    return "Boss damage +" + Percent(a->attackPercentage) + "%";
  // Here attackPercentage holds the full multiplier, unlike the field of the same name in
  // AtkBooster: 1.2 stands for +20%, so 1 is taken off. The atkMultiplier of BossKillAtkBooster is
  // handled the same way.
  if (auto a = dynamic_cast<const KunaiDmgBooster*>(&ability))
    return "Kunai damage +" + Percent(a->attackPercentage - 1) + "%";
  if (auto a = dynamic_cast<const InstantKillChance*>(&ability))
    return Percent(a->chance) + "% chance of an instant kill";
  if (auto a = dynamic_cast<const BossKillAtkBooster*>(&ability))
    return "Attack +" + Percent(a->atkMultiplier - 1) + "% after a boss kill, until hit";
  if (auto a = dynamic_cast<const HealByLevelUp*>(&ability))
    return "Heal " + Percent(a->percentage) + "% at each level up";
  if (auto a = dynamic_cast<const HealMultiplierAbility*>(&ability))
    return "Pizza heals +" + Percent(a->percentage) + "%";
  if (auto a = dynamic_cast<const FoodHealBooster*>(&ability))
    return Format("Each pizza heals {0}% more, up to +{1}%", Percent(a->healPercentagePerLoot),
                  Percent(a->maxPercentage));
  if (auto a = dynamic_cast<const BossKillHealer*>(&ability)) {
    // A cooldown of exactly one reads "a second"; any other value is spelled out, such as "every 2
    // s".
    const std::string pace = a->healCooldown == 1 ? "a second" : "every " + Seconds(a->healCooldown) + " s";
    return Format("After a boss kill, heal {0}% {1} until hit", Percent(a->healPercentage), pace);
  }
  if (auto a = dynamic_cast<const HealOnMove*>(&ability))
    return Format("Heal {0}% every {1} s on the move", Percent(a->healPercentage), Seconds(a->cooldown));
  if (auto a = dynamic_cast<const EnemyKillHeal*>(&ability))
    return Format("Heal {0}% every {1} kills", Percent(a->healPercentage), a->enemyKillCount);
  if (auto a = dynamic_cast<const InvisibleByHp*>(&ability))
    return Format("Vanish for {0} s when health drops to {1}%", Seconds(a->invisibleTime), Percent(a->hpThreshold));
  if (auto a = dynamic_cast<const DmgBoosterByHp*>(&ability))
    return Format("Damage taken -{0}% below {1}% health", Percent(a->damageDecreasePercentage),
                  Percent(a->hpThreshold));
  if (auto a = dynamic_cast<const ReceivedDmgReduction_Timed*>(&ability))
    return Format("Damage taken -{0}% for {1} s after a hit", Percent(a->damageDecreasePercentage),
                  Seconds(a->durationEffect));
  if (auto a = dynamic_cast<const EnemyKillImmunity*>(&ability)) {
    // The sentence has one figure for both kinds of damage, so it can only be true when the two
    // reductions are equal.
    EXPECT_EQ(a->collisionDamageReductionPercentage, a->projectileDamageReductionPercentage);
    return Format("Damage taken -{0}% for {1} s every {2} kills", Percent(a->collisionDamageReductionPercentage),
                  Seconds(a->duration), a->enemyKillCount);
  }
  // The text names the kill count but no amount, so the size of the attack gain is not covered by
  // this comparison.
  if (auto a = dynamic_cast<const AtkBoosterByEnemyKilled*>(&ability))
    return Format("Attack up every {0} kills, more each time", a->enemyKillCount);
  if (auto a = dynamic_cast<const EnemyKillSpdBooster*>(&ability))
    return Format("Speed +{0}% for {1} s every {2} kills", Percent(a->speedPercentage), Seconds(a->duration),
                  a->enemyKillCount);
  if (auto a = dynamic_cast<const SpdBoosterByHp*>(&ability))
    return Format("Speed +{0}% while health is {1}% or more", Percent(a->speedIncreasePercentage),
                  Percent(a->hpThreshold));
  if (auto a = dynamic_cast<const FoodSpdBooster*>(&ability))
    return Format("Pizza adds speed for good, {0}% more each time", Percent(a->speedUpPercentagePerLoot));
  if (auto a = dynamic_cast<const SpdReduction*>(&ability))
    return "Enemies near you move " + Percent(a->slowdownPercentage) + "% slower";
  if (auto a = dynamic_cast<const EnemyKilledPickupDrop*>(&ability))
    return Format("A pizza drops every {0} kills", a->enemyKillCount);
  if (auto a = dynamic_cast<const DarkzoneVisionAbility*>(&ability))
    return "See " + Percent(a->percentage) + "% further in the dark";
  // Returning the ability's own text makes the comparison succeed, so an ability class that gains
  // a figure needs a branch above before that figure is checked.
  return ability.description;  // says no figure
}

TEST_F(Descriptions, EveryGearAndEvolutionAbilityStatesTheFiguresOfItsFields) {
  // Speed percentages are relative to character 0 at level 1. Expected divides by this value,
  // hence the assertion that it is positive.
  const float baseSpeed = static_cast<float>(Factory::CharacterLoader().LoadCharacterConfig(0)->GetSpeed(1));
  ASSERT_GT(baseSpeed, 0);
  int checked = 0;
  const auto check = [&](const Ability& ability, const std::string& where) {
    if (ability.description.empty()) return;  // a higher grade keeps what a lower one told
    // The failure message names the ability's class and the item or step that carries it, since
    // many definitions pass through this one check.
    EXPECT_EQ(ability.description, Expected(ability, baseSpeed)) << SimpleName(typeid(ability)) << " on " << where;
    ++checked;
  };
  for (const Shared<ItemConfig>& item : Factory::Items().GetAll())
    for (const Shared<Ability>& ability : item->Abilities()) check(*ability, item->Name());
  // Not every level has an evolution step; the lookup gives null for those, and the condition
  // skips them.
  for (int level = 1; level <= Config::Instance().meta.player.maxLevelNumber; ++level)
    if (const Shared<PlayerEvolveConfig> step = Factory::UpgradeLoader().GetPlayerEvolveConfig(level))
      for (const Shared<Ability>& ability : step->abilities) check(*ability, step->title);
  EXPECT_GT(checked, 100);
}

}  // namespace
