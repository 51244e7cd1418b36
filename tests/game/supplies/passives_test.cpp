/*
 * Compares what each passive supply does with the percentage printed on its level card, so the
 * text and the numbers cannot drift apart. Effects() pairs a supply with a function that measures
 * its effect as a share, and Promised() reads the expected share from the card. The comparison
 * runs while levels are learned one by one, after a resume, and after raising a resumed supply.
 */
#include "game/battle/pickups/collector_presenter.h"
#include "game/data/factory.h"
#include "support/supply_test.h"

using namespace Varrow;

namespace {

class PassiveSuppliesTest : public SupplyTest {
 protected:
  struct Effect {
    std::string supply;
    std::function<float()> measure;
  };

  // The first number on the level's card, as a share.
  static float Promised(const std::string& name, int level) {
    const std::string& card = Factory::Supplies().GetUpgradeConfig(Definition(name)->id, level)->description;
    // std::stof stops at the first character that is not part of a number, so "12% more" gives
    // 0.12. A card without a digit makes substr throw, which fails the test.
    return std::stof(card.substr(card.find_first_of("0123456789"))) / 100;
  }

  // Each measures its supply's effect as a share.
  std::vector<Effect> Effects() {
    // Each function subtracts the neutral value, so no effect measures as 0; cooldowns shrink, so
    // theirs is subtracted from 1.
    return {
        {"cyber_bracer", [] { return Stats().durationIncreaseFactor - 1; }},
        {"energy_booster", [] { return 1 - Stats().cooldownFactor; }},
        {"nitrous_oxide", [] { return Stats().projectileRangeFactor - 1; }},
        {"oil_coupon", [] { return Stats().goldGainFactor - 1; }},
        {"sabot", [] { return Stats().projectileSpeedFactor - 1; }},
        {"roller_skate", [] { return Stats().currentSpeed / kSpeed - 1; }},
        {"magnet", [] { return Scene::FindFirst<CollectorPresenter>()->Get<CircleShape>()->Radius() / 2 - 1; }},
        {"might", [] { return Logic().CalculateAttackData(Player(), Player()).attackValue / kAttack - 1; }},
        {"exp_orb",
         [] {
           // Starting from zero, a diamond worth 1 gives 1 plus the bonus, so 1.08 points mean
           // 0.08.
           Stats().currentSkillPoint = 0;
           Logic().CollectDiamond(1);
           return Stats().currentSkillPoint - 1;
         }},
        {"combat_helmet",
         [this] {
           // The hit would leave 899 without a helmet. Whatever is left above that was spared: 907
           // means 8 of 100, or 0.08.
           Stats().currentHealth = 1000;
           HitPlayer(101);  // rounded down, a share of it is that share of 100
           return (Stats().currentHealth - 899) / 100;
         }},
        {"healer",
         [this] {
           // Nearly empty health leaves room for the heal, which the maximum would otherwise cut
           // off.
           Stats().currentHealth = 1;
           RunSeconds(5.1);
           return (Stats().currentHealth - 1) / kHealth;
         }},
    };
  }
};

TEST_F(PassiveSuppliesTest, EachLevelDoesWhatItsCardSays) {
  for (const Effect& effect : Effects()) {
    StartBattle();
    // Levels are raised within one battle, and a card states the whole effect, so each level has
    // to replace the previous one and not add to it.
    for (int level = 1; level <= 5; ++level) {
      Learn(effect.supply, level);
      EXPECT_NEAR(effect.measure(), Promised(effect.supply, level), 1e-4f) << effect.supply << " " << level;
    }
    EXPECT_THAT(Logic().Abilities().back()->ToString(), testing::HasSubstr(": level: 5, "));
    EndBattle();

    ResumeBattle({{effect.supply, 3}});
    EXPECT_NEAR(effect.measure(), Promised(effect.supply, 3), 1e-4f) << effect.supply << " resumed";
    // Raising a resumed supply must remove level 3's effect first, just as in an unbroken battle.
    Learn(effect.supply, 4);
    EXPECT_NEAR(effect.measure(), Promised(effect.supply, 4), 1e-4f) << effect.supply << " raised after resuming";
    EndBattle();
  }
}

TEST_F(PassiveSuppliesTest, MaxHealthCompoundsKeepsTheShareAndSurvivesAResume) {
  StartBattle();
  HitPlayer(kHealth / 2);
  float expected = kHealth;
  // Each level takes its share of the maximum already raised and rounds the gain up. With shares
  // of 10 percent, 100 would become 110, 121 and then 134.
  for (int level = 1; level <= 3; ++level) expected += std::ceil(expected * Promised("max_hp", level));
  Learn("max_hp", 3);
  EXPECT_EQ(Stats().maxHealth, expected);
  // The player was at half health and stays there as the maximum grows; the margin of 2 allows for
  // rounding.
  EXPECT_NEAR(Stats().currentHealth, expected / 2, 2);
  EndBattle();

  // The resume must arrive at the same maximum without compounding twice, and here the player
  // starts with full health.
  ResumeBattle({{"max_hp", 3}});
  EXPECT_EQ(Stats().maxHealth, expected);
  EXPECT_EQ(Stats().currentHealth, expected);
}

}  // namespace
