/*
 * Checks the thrown hammer and the storm it evolves into: how a hit limit is used up, how the
 * throw and gravity shape the flight, and how the storm spreads round the circle. The limit cases
 * take a hammer from the supply's own pool and set it down on dummies far from the player, away
 * from the hammers that the weapon throws. The other tests let the weapon throw by itself and read
 * velocities from the physics bodies.
 */
#include "engine/physics/body.h"
#include "game/data/factory.h"
#include "game/supplies/weapons/hammer/hammer_presenter.h"
#include "game/supplies/weapons/hammer/supply_hammer.h"
#include "support/supply_test.h"

using namespace Varrow;

namespace {

class HammerTest : public SupplyTest {
 protected:
  static constexpr Vec2 kFarAway{60, 0};  // where the hammers that it throws by itself never come

  // Serves both the plain and the storm presenters; hammers that have ended are inactive and drop
  // out.
  template <class Presenter>
  static std::vector<Ref<Presenter>> Flying() {
    std::vector<Ref<Presenter>> flying = Scene::FindAll<Presenter>();
    std::erase_if(flying, [](const auto& hammer) { return !hammer->GetNode()->ActiveInHierarchy(); });
    return flying;
  }
};

TEST_F(HammerTest, AHammerEndsAtItsLimitAndSpendsItOnABossBodyAtOnce) {
  struct Case {
    const char* what;
    EntityType type;
    EntityAttribute attribute;
    // Zero or less means no limit.
    int limit;
    int targets;
    int hits;  // in all
    bool flies;
  };
  // An ordinary enemy takes one hit from the limit, so 3 of 4 are struck. A boss body takes all 3
  // by itself, but another part of a boss takes just one and the hammer flies on.
  for (const Case& test : {
           Case{"enemies", EntityType::NormalEnemy, EntityAttribute::Collision, 3, 4, 3, false},
           Case{"a boss body", EntityType::BossEnemy, EntityAttribute::Collision, 3, 1, 3, false},
           Case{"another part of a boss", EntityType::BossEnemy, EntityAttribute::Projectile, 3, 1, 1, true},
           Case{"a boss body, with no limit", EntityType::BossEnemy, EntityAttribute::Collision, 0, 1, 1, true},
           Case{"enemies, with no limit", EntityType::NormalEnemy, EntityAttribute::Collision, -1, 5, 5, true},
       }) {
    SCOPED_TRACE(test.what);
    StartBattle({{"hammer"}});
    const Shared<SupplyHammer> supply = Logic().GetAbility<SupplyHammer>();
    supply->throwingCooldown = 100;
    RunSeconds(0.05);  // past the first throw, which would take the test's hammer from the pool
    std::vector<Ref<DummyEnemy>> targets;
    for (int i = 0; i < test.targets; ++i) {
      // All targets share the hammer's spot, so it touches them at once; which of them are struck
      // is left open and only the sum is checked.
      targets.push_back(AddEnemy(kFarAway));
      targets.back()->type = test.type;
      targets.back()->attribute = test.attribute;
    }
    const Ref<HammerPresenter> hammer = supply->Take(supply->hammerTemplate, kFarAway);
    hammer->SetupWithForce(Vec2(0), 2, test.limit);
    RunSeconds(0.05);
    int hits = 0;
    for (const Ref<DummyEnemy>& target : targets) hits += target->hits;
    EXPECT_EQ(hits, test.hits);
    EXPECT_EQ(hammer->GetNode()->ActiveSelf(), test.flies);
    EndBattle();
  }
}

TEST_F(HammerTest, ThrowsUpwardsInAFanAndGravityBringsItDown) {
  StartBattle({{"hammer"}});
  const Shared<SupplyHammer> supply = Logic().GetAbility<SupplyHammer>();
  supply->throwingAngle = 0;  // straight up
  RunFrames(2);
  const Ref<HammerPresenter> hammer = Flying<HammerPresenter>().at(0);
  const Ref<Body> body = hammer->Get<Body>();
  // The force acts for a single physics step, so the speed is force * step / mass. Gravity has
  // already slowed the hammer a little when it is read, hence the tolerance of a tenth.
  const float speed = supply->throwingForce * Time::kPhysicsStep / body->Mass();
  EXPECT_NEAR(body->Velocity().y, speed, speed * 0.1f);
  EXPECT_NEAR(body->Velocity().x, 0, 1e-4f);
  // The climb against twice the gravity constant ends after speed / (2 * gravity); 0.3 seconds
  // later the hammer must be on its way down.
  RunSeconds(speed / (Physics::kGravity * 2) + 0.3);
  EXPECT_LT(body->Velocity().y, 0) << "falling";
  EXPECT_NEAR(hammer->Position().x, 0, 1e-3f);
}

TEST_F(HammerTest, TheStormStepsRoundTheCircleByWholeDegreesAndPiercesEverything) {
  StartBattle({{"hammer", 5}});
  RunFrames(2);
  const size_t plain = Flying<HammerPresenter>().size();
  ASSERT_GT(plain, 0u);
  const auto asset = Factory::Supplies().GetUpgradeConfig(Definition("hammer")->id, 6).As<SupplyHammerEvolved>();
  // The config has to be changed before level 6 is learnt, so that the new ability starts with
  // seven hammers.
  asset->hammerCount = 7;
  asset->throwingIntervalPerHammer = 0.05f;
  Learn("hammer", 6);
  EXPECT_FALSE(Logic().GetAbility<SupplyHammer>());
  const Shared<SupplyHammerEvolved> storm = Logic().GetAbility<SupplyHammerEvolved>();
  // 360 / 7 is 51.43, cut down to 51.
  EXPECT_EQ(storm->ThrowingAngle(), 51);
  // Seven throws at 0.05 seconds each, with a small margin.
  RunSeconds(0.05 * 7 + 0.01);
  const auto storms = Flying<HammerPresenterEvolved>();
  ASSERT_EQ(storms.size(), 7u);
  for (size_t i = 0; i < storms.size(); ++i) {
    const Vec2 velocity = storms[i]->Get<Body>()->Velocity();
    // The signed angle stays within half a turn either way, so the expected one is wrapped too:
    // the fifth hammer, at 4 * 51 = 204, is expected at -156.
    EXPECT_NEAR(Math::SignedAngle({0, 1}, velocity), Math::DeltaAngle(0, 51.0f * static_cast<float>(i)), 0.5f);
    EXPECT_NEAR(glm::length(velocity), storm->throwingSpeed, 0.01f);
  }

  const std::vector<Ref<DummyEnemy>> crowd = AddRing(12, 3);
  RunSeconds(0.5);
  int hits = 0;
  for (const Ref<DummyEnemy>& enemy : crowd) hits += enemy->hits;
  // All seven are still flying after these hits, so hitting does not use a storm hammer up.
  EXPECT_GE(hits, 7);
  EXPECT_EQ(Flying<HammerPresenterEvolved>().size(), 7u) << "no limit";
  RunSeconds(storm->hammerLifeTime);
  EXPECT_TRUE(Flying<HammerPresenter>().empty());
}

}  // namespace
