/*
 * Puts every weapon in the table of rows through the same two trials, so that a new weapon is
 * covered by adding a row. The first trial fights a fixed crowd at each level and compares the
 * damage with the level before, with what the dummies took and with the statistics popup, then
 * checks that nothing is left in the scene. The second reaches the evolution through real offers,
 * once for each supply that can trigger it. A last check makes sure that no weapon definition
 * lacks a row.
 */
#include <numeric>

#include "engine/canvas/text.h"
#include "game/battle/offers/supply_choice_logic.h"
#include "game/battle/popups/popup_game_stats.h"
#include "game/data/factory.h"
#include "game/data/supplies/supply_upgrade_base.h"
#include "game/framework/states/game_manager.h"
#include "support/supply_test.h"
#include "support/weapon_rows.h"

using namespace Varrow;

// GoogleTest finds this function by its name and uses it to show a parameter as the weapon's name
// instead of its raw bytes.
void PrintTo(const WeaponRow& row, std::ostream* out) { *out << row.name; }

namespace {

class EveryWeaponTest : public SupplyTest, public testing::WithParamInterface<WeaponRow> {
 protected:
  static constexpr double kSecondsAtEachLevel = 10;

  // The same for every weapon: rings of dummies that never die, near and far, all round the player.
  std::vector<Ref<DummyEnemy>> AddCrowd() {
    std::vector<Ref<DummyEnemy>> crowd;
    for (const auto& [count, radius] : {std::pair{8, 2.0f}, {12, 4.0f}, {16, 6.0f}, {20, 9.0f}}) {
      std::ranges::copy(AddRing(count, radius), std::back_inserter(crowd));
    }
    return crowd;
  }

  static float DamageTaken(const std::vector<Ref<DummyEnemy>>& crowd) {
    return std::accumulate(crowd.begin(), crowd.end(), 0.0f,
                           [](float sum, const Ref<DummyEnemy>& dummy) { return sum + dummy->damageTaken; });
  }

  // A weapon that evolves with another weapon, rather than with a passive, needs that one at level 5 to evolve, and
  // takes its place as it does. None for the others.
  static Shared<SupplyDefinition> WeaponPartnerOf(const SupplyDefinition& weapon) {
    const Shared<SupplyDefinition>& partner = weapon.evolveSupply1;
    return partner && !partner->IsPassive() ? partner : nullptr;
  }

  // The copies of its levels that the player holds.
  static std::vector<Shared<SupplyUpgradeBase>> LevelsHeld(const SupplyDefinition& weapon) {
    std::vector<Shared<SupplyUpgradeBase>> held;
    for (const Shared<Ability>& ability : Logic().Abilities()) {
      if (const auto level = ability.As<SupplyUpgradeBase>(); level && level->id == weapon.id) held.push_back(level);
    }
    return held;
  }

  static std::string Label(const Ref<Node>& row, std::string_view name) {
    return row->FindDescendant(name)->Get<Text>()->PlainText();
  }
};

TEST_P(EveryWeaponTest, GrowsStrongerAtEachLevelAndEvolvesIntoOneForm) {
  const std::string name(GetParam().name);
  const Shared<SupplyDefinition> weapon = Definition(name);
  // Counted before the first battle, as the baseline that the scene must return to after each
  // level.
  const int objects = Scene::ObjectCount();
  float before = 0;
  for (int level = 1; level <= SupplyUpgradeBase::kEvolvedLevel; ++level) {
    SCOPED_TRACE(fmt::format("{} at level {}", name, level));
    const Shared<SupplyDefinition> partner = WeaponPartnerOf(*weapon);
    if (partner && level == SupplyUpgradeBase::kEvolvedLevel) {
      // The order matters: the partner must already be held at level 5 when the weapon arrives at
      // its evolved level, or there is nothing to absorb.
      StartBattle({{partner->Name(), SupplyUpgradeBase::kTopLevel}, {name, level}});  // absorbed before it fires
      EXPECT_EQ(Logic().GetSupplyLevel(partner), 0);
    } else {
      StartBattle({{name, level}});
    }
    const std::vector<Ref<DummyEnemy>> crowd = AddCrowd();
    RunSeconds(kSecondsAtEachLevel);

    const float damage = DamageDealtBy(name);
    EXPECT_GT(damage, 0);
    // Equal damage passes, so a level that gains nothing against this crowd is accepted, while a
    // drop is not.
    EXPECT_GE(damage, before) << "weaker than the level before";
    before = damage;

    const auto held = LevelsHeld(*weapon);
    ASSERT_EQ(held.size(), 1u) << "one form at a time";
    EXPECT_EQ(held[0]->level, level);

    // The statistics tell what the crowd took, and this weapon's share of it all.
    EXPECT_NEAR(DamageTaken(crowd), damage, damage * 1e-5f);
    EXPECT_FLOAT_EQ(Stats().TotalEnemyDamagedValue(), damage);
    const Ref<Popup_GameStats> popup = Quorvel::GameManager::OpenPopup<Popup_GameStats>()->Setup();
    // This weapon is the only one that dealt damage, so its row comes first and has the whole
    // share.
    const Ref<Node> row = popup->GetNode()->FindDescendant("body")->Child(0);
    EXPECT_EQ(Label(row, "damageValueText"), fmt::format("{:.0f}", Math::Round(damage)));
    EXPECT_EQ(Label(row, "damagePercentText"), "100%");
    Quorvel::GameManager::ClosePopup(true);

    EndBattle();
    RunSeconds(1);  // for the popup, which goes on unscaled time
    EXPECT_EQ(Scene::ObjectCount(), objects) << "left behind";
  }
}

TEST_P(EveryWeaponTest, EvolvesThroughAnOfferOnceAPartnerIsHeld) {
  const Shared<SupplyDefinition> weapon = Definition(std::string(GetParam().name));
  std::vector<Shared<SupplyDefinition>> partners;
  for (const Shared<SupplyDefinition>& supply : Factory::Supplies().GetAllSupplyDefinitions()) {
    // The link is followed backwards, from each supply that names this weapon in either of its
    // evolution fields.
    if (supply->evolveSupply1 == weapon || supply->evolveSupply2 == weapon) partners.push_back(supply);
  }
  // Without a partner the loop below would not run and the test would pass having checked nothing.
  ASSERT_FALSE(partners.empty());
  for (const Shared<SupplyDefinition>& partner : partners) {
    SCOPED_TRACE(partner->Name());
    StartBattle({{weapon->Name(), SupplyUpgradeBase::kTopLevel}});
    const auto lonely = SupplyChoiceLogic::GetWeightedSupplyDefinitionList(GameInfo::Player(), 3).supplies;
    EXPECT_EQ(std::ranges::count(lonely, weapon), 0) << "not without a partner";
    // A passive counts as a partner from level 1, but a weapon only at its top level.
    Learn(partner->Name(), partner->IsPassive() ? 1 : SupplyUpgradeBase::kTopLevel);
    const auto offer = SupplyChoiceLogic::GetWeightedSupplyDefinitionList(GameInfo::Player(), 3).supplies;
    ASSERT_FALSE(offer.empty());
    // Of two weapons that evolve together, either may offer their evolution first.
    if (partner->IsPassive()) {
      EXPECT_EQ(offer[0], weapon);
    } else {
      EXPECT_THAT(offer[0], testing::AnyOf(weapon, partner));
    }
    // Taking the card leaves one form, the evolved one.
    Logic().LearnNextLevel(offer[0]);
    // The card taken may be the partner's, so the levels are counted for the supply that was
    // offered and not for the weapon under test.
    const auto held = LevelsHeld(*offer[0]);
    ASSERT_EQ(held.size(), 1u);
    EXPECT_EQ(held[0]->level, SupplyUpgradeBase::kEvolvedLevel);
    // Ends the battle so that the next partner starts without this one held.
    EndBattle();
  }
}

// The row name becomes part of the test name, so it must be unique and made of letters, digits and
// underscores only.
INSTANTIATE_TEST_SUITE_P(Weapons, EveryWeaponTest, testing::ValuesIn(kWeaponRows),
                         [](const testing::TestParamInfo<WeaponRow>& row) { return std::string(row.param.name); });

// Has no parameter, because the table is checked once as a whole and not once for each row.
class EveryWeaponRows : public SupplyTest {};

// A weapon without a row would otherwise be passed over in silence by both trials. Passives need
// none.
TEST_F(EveryWeaponRows, NameEveryWeaponThatHasADefinition) {
  for (const Shared<SupplyDefinition>& supply : Factory::Supplies().GetAllSupplyDefinitions()) {
    if (supply->IsPassive()) continue;
    EXPECT_TRUE(std::ranges::any_of(kWeaponRows, [&](const WeaponRow& row) { return row.name == supply->Name(); }))
        << supply->Name() << " needs a row in tests/support/weapon_rows.h";
  }
}

}  // namespace
