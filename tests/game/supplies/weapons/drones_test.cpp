/*
 * Checks the black and white drones and the evolved drone that either can become: their shooting
 * phases, the flight and blast of their missiles, which of the two offers the evolution, and how
 * damage is credited. Ticking a drone by zero begins its shooting phase, and ticking it by its
 * launch interval then launches. The evolution tests hold both drones at the top level with known
 * damage totals, evolve one, and check that the other is gone and its total moved. A drone's
 * answer about evolving depends on earlier questions, so the order of those calls is part of what
 * is tested.
 */
#include "game/battle/offers/supply_choice_logic.h"
#include "game/supplies/weapons/drones/drone_missile_presenter.h"
#include "game/supplies/weapons/drones/drone_presenter.h"
#include "game/supplies/weapons/drones/supply_drones.h"
#include "support/supply_test.h"

using namespace Varrow;

namespace {

class DronesTest : public SupplyTest {
 protected:
  static std::vector<Ref<DroneMissilePresenter>> Missiles() { return Scene::FindAll<DroneMissilePresenter>(); }

  // Both plain drones at level 5, each with a damage total of its own.
  void HoldBothAtTheTop() {
    Learn("drone_black", SupplyUpgradeBase::kTopLevel);
    Learn("drone_white", SupplyUpgradeBase::kTopLevel);
    // The two totals differ and add up to 500, the sum that ExpectAbsorbedInto looks for.
    Stats().enemyDamageValue[Definition("drone_black")->id] = 300;
    Stats().enemyDamageValue[Definition("drone_white")->id] = 200;
  }

  // The caller must have set the totals to 300 and 200 and added no enemies, since damage dealt
  // during the frames run here would spoil the sum. Both plain abilities must be gone, whichever
  // drone evolved.
  void ExpectAbsorbedInto(const std::string& evolved, const std::string& absorbed) {
    EXPECT_EQ(Logic().GetSupplyLevel(Definition(evolved)), SupplyUpgradeBase::kEvolvedLevel);
    EXPECT_EQ(Logic().GetSupplyLevel(Definition(absorbed)), 0);
    EXPECT_FALSE(Logic().GetAbility<SupplyDrone_Black>());
    EXPECT_FALSE(Logic().GetAbility<SupplyDrone_White>());
    EXPECT_TRUE(Logic().GetAbility<SupplyDroneEvolved>());
    RunFrames();
    EXPECT_EQ(Scene::FindAll<DronePresenter>().size(), 1u);
    // The totals are moved, not copied, so that the shares of the statistics add up.
    EXPECT_EQ(Stats().enemyDamageValue.ValueOf(Definition(evolved)->id), 500);
    EXPECT_EQ(Stats().enemyDamageValue.ValueOf(Definition(absorbed)->id), 0);
    EXPECT_EQ(Stats().TotalEnemyDamagedValue(), 500);
  }
};

TEST_F(DronesTest, ShootsAtOnceAndEachMissileBurstsOnItsPointAfterItsFlightTime) {
  StartBattle({{"drone_black"}});
  const Shared<SupplyDrone_Black> drone = Logic().GetAbility<SupplyDrone_Black>();
  drone->missileDestinationNoise = 0;
  drone->launchInterval = 10;  // one missile only
  drone->missileAtkRadius = 0.6f;
  Stats().projectileSpeedFactor = 2;
  const std::vector<Ref<DummyEnemy>> ring = AddRing(12, drone->range);  // more than the blast apart

  drone->Tick(0);
  EXPECT_TRUE(drone->IsShooting());
  EXPECT_TRUE(Missiles().empty());
  // Entering the phase launches nothing by itself; the first missile needs a full interval.
  drone->Tick(drone->launchInterval);
  ASSERT_EQ(Missiles().size(), 1u);
  const Ref<DroneMissilePresenter> missile = Missiles()[0];
  EXPECT_NEAR(glm::length(missile->Destination()), drone->ActualRange(), 1e-3f);

  // The missile speed counts flights per second rather than units, so a speed of 0.5 with the
  // factor of 2 takes 1 / (0.5 * 2) = 1 second whatever the distance.
  const float flight = 1 / (drone->missileSpeed * 2);
  // The two checks bracket the burst, from 0.03 seconds before it to 0.02 after.
  RunSeconds(flight - 0.03);
  int hits = 0;
  for (const Ref<DummyEnemy>& enemy : ring) hits += enemy->hits;
  EXPECT_EQ(hits, 0);
  RunSeconds(0.05);
  // The sum can go on in the same counter because it was just found to be 0.
  for (const Ref<DummyEnemy>& enemy : ring) hits += enemy->hits;
  EXPECT_GE(hits, 1);
  EXPECT_LE(hits, 2);  // the dummies within the blast, one attack each
  EXPECT_FALSE(missile->GetNode()->ActiveSelf());
  EXPECT_EQ(DamageDealtBy("drone_black"), hits * kAttack * drone->atkMultiplier);
}

TEST_F(DronesTest, AShootingPhaseSweepsOnceRoundThenCoolsDown) {
  StartBattle({{"drone_white"}});
  const Shared<SupplyDrone_White> drone = Logic().GetAbility<SupplyDrone_White>();
  drone->Tick(0);
  // The starting angle is read rather than assumed; only the turn from it is checked.
  const float base = drone->CurrentRangeAngle();
  drone->Tick(drone->duration / 4);
  EXPECT_NEAR(drone->CurrentRangeAngle(), base + 90, 1e-3f);
  // Together with the quarter before, this stops 0.001 seconds short of the full duration, so the
  // phase must still be on.
  drone->Tick(drone->duration * 3 / 4 - 0.001f);
  EXPECT_TRUE(drone->IsShooting());
  drone->Tick(drone->launchInterval);  // a phase ends at a launch
  EXPECT_FALSE(drone->IsShooting());
  EXPECT_FALSE(drone->Presenter()->Launching());
  drone->Tick(drone->ActualCooldown());
  EXPECT_TRUE(drone->IsShooting());
}

// Asking is not a plain query: the black drone answers no and later yes with nothing but questions
// in between. Each pair of calls stands for one offer, and adding, dropping or swapping a call
// changes the later answers.
TEST_F(DronesTest, AtTheTopOnlyOneDroneOffersTheEvolutionInAnyOffer) {
  StartBattle();
  HoldBothAtTheTop();
  const Shared<SupplyDrone_Black> black = Logic().GetAbility<SupplyDrone_Black>();
  const Shared<SupplyDrone_White> white = Logic().GetAbility<SupplyDrone_White>();

  // The white drone asked first offers it; the black drone then holds back.
  EXPECT_TRUE(white->CheckEvolveCondition());
  EXPECT_FALSE(black->CheckEvolveCondition());
  // Right after that, with the black drone asked first, neither does.
  EXPECT_FALSE(black->CheckEvolveCondition());
  EXPECT_FALSE(white->CheckEvolveCondition());
  // From then on the black drone offers it, and the white one never again.
  for (int offer = 0; offer < 2; ++offer) {
    EXPECT_TRUE(black->CheckEvolveCondition());
    EXPECT_FALSE(white->CheckEvolveCondition());
  }
}

TEST_F(DronesTest, ARealOfferEvolvesOneDroneAndThenOffersNeither) {
  StartBattle();
  HoldBothAtTheTop();
  // With a pool of three, an offer of three cards could hold them all, so a missing drone was held
  // back and not merely left undrawn.
  GameInfo::level.supplyChoicePool = {Definition("drone_black"), Definition("drone_white"), Definition("magnet")};
  // Never both in one offer; once the flags have settled, always the black one.
  for (int draw = 0; draw < 5; ++draw) {
    const SupplyDefinitions offered =
        SupplyChoiceLogic::GetWeightedSupplyDefinitionList(GameInfo::Player(), 3).supplies;
    EXPECT_LE(offered.size(), 2u);
    // The first two draws may still go either way while the drones settle which of them offers.
    if (draw >= 2) {
      EXPECT_EQ(offered, (SupplyDefinitions{Definition("drone_black"), Definition("magnet")}));
    }
  }
  Logic().LearnNextLevel(Definition("drone_black"));
  // The black drone has no level left and the absorbed white one does not come back, so the offer
  // is shorter than the three asked for.
  EXPECT_EQ(SupplyChoiceLogic::GetWeightedSupplyDefinitionList(GameInfo::Player(), 3).supplies,
            SupplyDefinitions{Definition("magnet")});
}

TEST_F(DronesTest, EvolvingOnEitherDroneAbsorbsTheOtherAndMovesItsDamage) {
  for (const auto& [evolving, other] : {std::pair{"drone_black", "drone_white"}, {"drone_white", "drone_black"}}) {
    SCOPED_TRACE(evolving);
    StartBattle();
    HoldBothAtTheTop();
    Learn(evolving, SupplyUpgradeBase::kEvolvedLevel);
    ExpectAbsorbedInto(evolving, other);
    // Each direction needs a battle of its own, as the first evolution uses up both drones.
    EndBattle();
  }
}

// Here both levels come from the resumed battle instead of being learnt in it; the absorption must
// not depend on that.
TEST_F(DronesTest, AnEvolutionLaterInAResumedBattleAbsorbsAsWell) {
  ResumeBattle({{"drone_black", 5}, {"drone_white", 5}});
  ASSERT_TRUE(Logic().GetAbility<SupplyDrone_Black>());
  ASSERT_TRUE(Logic().GetAbility<SupplyDrone_White>());
  Stats().enemyDamageValue[Definition("drone_black")->id] = 300;
  Stats().enemyDamageValue[Definition("drone_white")->id] = 200;
  Learn("drone_black", SupplyUpgradeBase::kEvolvedLevel);
  ExpectAbsorbedInto("drone_black", "drone_white");
}

TEST_F(DronesTest, RestoringTheEvolvedDroneOrEvolvingWithoutThePartnerRemovesNothing) {
  // Restoring level 6 directly must leave an unrelated weapon and its level alone.
  ResumeBattle({{"kunai", 1}, {"drone_white", 6}});
  EXPECT_TRUE(Logic().GetAbility<SupplyDroneEvolved>());
  EXPECT_EQ(Logic().GetSupplyLevel(Definition("drone_white")), 6);
  EXPECT_EQ(Logic().GetSupplyLevel(Definition("kunai")), 1);
  EndBattle();

  StartBattle({{"drone_black", 5}});
  Learn("drone_black", 6);
  EXPECT_TRUE(Logic().GetAbility<SupplyDroneEvolved>());
  // With no white drone held there is nothing to absorb, and the plain black ability stays beside
  // the evolved one.
  EXPECT_TRUE(Logic().GetAbility<SupplyDrone_Black>());
}

TEST_F(DronesTest, TheEvolvedDroneFiresTwoMirroredStreamsThatKeepTheirLook) {
  StartBattle();
  HoldBothAtTheTop();
  Learn("drone_black", 6);
  const Shared<SupplyDroneEvolved> drone = Logic().GetAbility<SupplyDroneEvolved>();
  drone->missileDestinationNoise = 0;
  drone->Tick(0);
  drone->Tick(drone->launchInterval);
  std::vector<Ref<DroneMissilePresenter>> missiles = Missiles();
  ASSERT_EQ(missiles.size(), 2u);
  // The two streams mirror each other across the horizontal axis: the same x and opposite y. The
  // comparison needs the noise at 0.
  EXPECT_NEAR(missiles[0]->Destination().x, missiles[1]->Destination().x, 1e-3f);
  EXPECT_NEAR(missiles[0]->Destination().y, -missiles[1]->Destination().y, 1e-3f);
  // The first missile carries the white attribute although it was the black drone that evolved.
  EXPECT_EQ(missiles[0]->Attribute(), EntityAttribute::WhiteDrone);

  drone->Tick(drone->ActualDuration());
  EXPECT_FALSE(drone->IsShooting());
  // Unlike a plain drone, whose presenter stops launching when its phase ends, the evolved one
  // keeps this on through the cooldown.
  EXPECT_TRUE(drone->Presenter()->Launching());
}

// With factors of 2 and 3, a multiplier that leaked to the other drone would turn both damages
// into 6 times the attack.
TEST_F(DronesTest, EachDroneMultipliesOnlyTheHitsOfItsOwnColour) {
  StartBattle({{"drone_black"}, {"drone_white"}});
  const Shared<SupplyDrone_Black> black = Logic().GetAbility<SupplyDrone_Black>();
  const Shared<SupplyDrone_White> white = Logic().GetAbility<SupplyDrone_White>();
  black->atkMultiplier = 2;
  white->atkMultiplier = 3;
  for (const Shared<SupplyDroneBase>& drone : std::initializer_list<Shared<SupplyDroneBase>>{black, white}) {
    drone->missileDestinationNoise = 0;
    // A blast this wide reaches the enemy at the centre wherever the missile bursts, and the long
    // interval keeps each drone to one missile.
    drone->missileAtkRadius = 100;
    drone->launchInterval = 10;
    drone->Tick(0);
    drone->Tick(drone->launchInterval);
  }
  const Ref<DummyEnemy> enemy = AddEnemy({0, 0});
  RunSeconds(1);
  EXPECT_EQ(enemy->hits, 2);
  EXPECT_EQ(DamageDealtBy("drone_black"), kAttack * 2);
  EXPECT_EQ(DamageDealtBy("drone_white"), kAttack * 3);
}

}  // namespace
