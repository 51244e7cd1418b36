/*
 * Starts battles with chosen supplies learned, fills the level's pool by name and checks what the
 * choice logic then offers. Weighted draws, uniform draws and the lucky train are reduced to names
 * so that matchers can compare them. The pool, the config and the definitions are global state
 * that the tests edit in place.
 */
#include "game/battle/offers/supply_choice_logic.h"
#include "game/data/config/config.h"
#include "game/data/factory.h"
#include "support/supply_test.h"

using namespace Varrow;
using namespace Varrow::SupplyChoiceLogic;
using namespace testing;

namespace {

class SupplyOffersTest : public SupplyTest {
 protected:
  using Names = std::vector<std::string>;

  static void SetPool(const Names& names) {
    GameInfo::level.supplyChoicePool.clear();
    for (const std::string& name : names) GameInfo::level.supplyChoicePool.push_back(Definition(name));
  }
  static Names NamesOf(const SupplyDefinitions& supplies) {
    Names names;
    for (const auto& supply : supplies) names.push_back(supply->Name());
    return names;
  }
  static Offer Draw(int count = 3) { return GetWeightedSupplyDefinitionList(GameInfo::Player(), count); }
  static Names Offered(int count = 3) { return NamesOf(Draw(count).supplies); }
  static LuckyTrainOffer Train() { return GetSupplyBasedOnPlayerSupplies(GameInfo::Player(), 3); }
};

TEST_F(SupplyOffersTest, AWeaponIsOfferedOnceAndOnlyToItsHolder) {
  StartBattle();
  SetPool({"kunai", "magnet"});
  EXPECT_THAT(Offered(), ElementsAre("magnet"));
  Learn("kunai");
  EXPECT_THAT(Offered(), UnorderedElementsAre("kunai", "magnet"));
  // The held weapon is still offered when the pool does not list it; above, where it was both held
  // and pooled, it came once.
  SetPool({"magnet"});
  EXPECT_THAT(Offered(), UnorderedElementsAre("kunai", "magnet"));
  EXPECT_FALSE(Draw().coinItem);
}

TEST_F(SupplyOffersTest, AnEvolutionNeedsItsPartnerComesFirstAndComesOnce) {
  StartBattle({{"kunai", 5}});
  SetPool({"kunai", "magnet", "sabot", "healer"});
  EXPECT_THAT(Offered(9), Not(Contains("kunai")));
  Learn("might");
  for (int draw = 0; draw < 10; ++draw) EXPECT_THAT(Offered(), ElementsAre("kunai", Ne("kunai"), Ne("kunai")));
  // An evolution is added even when no ordinary supply is asked for.
  EXPECT_THAT(Offered(0), ElementsAre("kunai"));

  Definition("kunai")->forbiddenSuppiesInEvolve = {Definition("magnet")};
  EXPECT_THAT(Offered(9), Contains("magnet"));
  // The ban on magnet takes effect once kunai is evolved. kunai has no level left, and might, held
  // but not pooled, does not appear, which leaves two names.
  Learn("kunai", 6);
  EXPECT_THAT(Offered(9), UnorderedElementsAre("sabot", "healer"));
}

TEST_F(SupplyOffersTest, FullSlotsLeaveOnlyWhatIsHeldAndThenCoinsAndFood) {
  Definition("sabot")->type = SupplyType::Active;
  StartBattle({{"kunai", 5}, {"magnet", 4}});
  SetPool({"sabot", "magnet", "healer"});
  Model::Gameplay& rules = Config::Instance().gameplay;
  // kunai fills the single active slot, so sabot, made Active above, drops out; the passive limit
  // below removes healer in the same way, because magnet fills it.
  rules.maxActiveSupplyCount = 1;
  EXPECT_THAT(Offered(), UnorderedElementsAre("magnet", "healer"));
  rules.maxPassiveSupplyCount = 1;
  EXPECT_THAT(Offered(), ElementsAre("magnet"));
  EXPECT_THAT(NamesOf(GetRandomlySupplyDefinitionList(GameInfo::Player(), 3).supplies), ElementsAre("magnet"));

  // With magnet at its top level nothing can be raised. The draw falls back to coins and adds food
  // once the player is hurt; the train gives its count of 3 to coins at full health and to food
  // after the hit.
  Learn("magnet", 5);
  EXPECT_THAT(Draw(), FieldsAre(IsEmpty(), true, false));
  EXPECT_THAT(Train(), FieldsAre(IsEmpty(), IsEmpty(), 3, 0));
  HitPlayer(1);
  EXPECT_THAT(Draw(), FieldsAre(IsEmpty(), true, true));
  EXPECT_THAT(Train(), FieldsAre(IsEmpty(), IsEmpty(), 0, 3));
}

TEST_F(SupplyOffersTest, TheSkillLevelsBandWeighsTheKinds) {
  StartBattle({{"kunai"}});
  SetPool({"magnet"});
  // Level 2 falls in the first band, where a weapon weighs 1.5 against 0.004. Level 3 opens the
  // second, with 0.2 against 0.8, and level 50 lies past the last band and still uses it. Over 500
  // draws a share of 0.2 has a standard deviation of about 0.018, so 0.06 leaves room for chance.
  Config::Instance().gameplay.supplyChoiceChances = {{{0.6f, 2.5f}, 1.5f, 0.004f}, {{3, 4}, 0.2f, 0.8f}};
  for (const auto& [skillLevel, share] : {std::pair{2, 0.99}, {3, 0.2}, {50, 0.2}}) {
    Stats().skillLevel = skillLevel;
    int weapons = 0;
    for (int draw = 0; draw < 500; ++draw) weapons += Offered(1).at(0) == "kunai";
    EXPECT_NEAR(weapons / 500.0, share, 0.06) << "at skill level " << skillLevel;
  }
}

TEST_F(SupplyOffersTest, TheUniformOfferRepeatsNothing) {
  StartBattle();
  const Names all = NamesOf(GetRandomlySupplyDefinitionList(GameInfo::Player(), 12).supplies);
  EXPECT_EQ(std::set(all.begin(), all.end()).size(), 12u);
}

TEST_F(SupplyOffersTest, TheLuckyTrainListsHeldSuppliesWithEvolutionsFirst) {
  StartBattle({{"might", 2}, {"magnet", 5}, {"kunai", 5}});
  SetPool({"sabot"});
  // magnet at level 5 has nothing left to gain, and sabot is pooled but not held, so the train
  // lists neither.
  EXPECT_THAT(NamesOf(Train().supplies), ElementsAre("kunai", "might"));
  EXPECT_THAT(Train().evolvableSupplyIds, ElementsAre(Definition("kunai")->id));

  // Unlike a banned supply that is not held, one the player already has can still be raised.
  Definition("kunai")->forbiddenSuppiesInEvolve = {Definition("might")};
  Learn("kunai", 6);
  EXPECT_THAT(NamesOf(Train().supplies), ElementsAre("might"));
}

}  // namespace

namespace {

// Covers each weapon as soon as it has a definition: every partner that names it opens its evolution in a real offer.
TEST_F(SupplyOffersTest, EveryWeaponEvolvesWithEachOfItsPartners) {
  const SupplyDefinitions& all = Factory::Supplies().GetAllSupplyDefinitions();
  for (const Shared<SupplyDefinition>& weapon : all) {
    if (weapon->IsPassive()) continue;
    int partners = 0;
    for (const Shared<SupplyDefinition>& partner : all) {
      if (partner->evolveSupply1 != weapon && partner->evolveSupply2 != weapon) continue;
      SCOPED_TRACE(fmt::format("{} with {}", weapon->Name(), partner->Name()));
      ++partners;
      StartBattle({{weapon->Name(), 5}});
      GameInfo::level.supplyChoicePool.clear();
      EXPECT_THAT(Offered(), Not(Contains(weapon->Name())));
      if (partner->IsPassive()) {
        Learn(partner->Name());
        EXPECT_EQ(Offered().at(0), weapon->Name());
      } else {  // two weapons that evolve together, each at level 5: either may offer it first
        Learn(partner->Name(), SupplyUpgradeBase::kTopLevel);
        EXPECT_THAT(Offered().at(0), AnyOf(weapon->Name(), partner->Name()));
      }
      Learn(weapon->Name(), SupplyUpgradeBase::kEvolvedLevel);
      EXPECT_EQ(Logic().GetSupplyLevel(weapon), SupplyUpgradeBase::kEvolvedLevel);
      EndBattle();
    }
    // A weapon that no partner names would skip the inner checks and pass, so the count has to be
    // tested.
    EXPECT_GT(partners, 0) << weapon->Name();
  }
}

}  // namespace
