/*
 * Follows the roller through a view and walls of the test's own making, then the spikes that its
 * evolved form throws. The fixture creates the camera before the battle starts, and the tests set
 * its size to bring the edges near or keep them far off. Movement and hits are observed in scene
 * time, whereas the spike schedule is stepped by calling Tick by hand. Directions are compared as
 * unit vectors, so a diagonal has components of 1 / sqrt(2).
 */
#include "engine/render/camera.h"
#include "game/battle/arena/playground.h"
#include "game/supplies/weapons/nitro_roller/nitrol_roller_presenter.h"
#include "game/supplies/weapons/nitro_roller/nitrol_roller_spike_presenter.h"
#include "game/supplies/weapons/nitro_roller/supply_nitrol_roller.h"
#include "support/supply_test.h"

using namespace Varrow;

namespace {

class NitroRollerTest : public SupplyTest {
 protected:
  // The view that keeps the roller in, centred on the origin.
  NitroRollerTest() { view = Node::Create("view")->Add<Camera>(); }
  // The camera was made before the battle and outside the arena, so the fixture removes it itself,
  // and at once, to leave no view behind for the next test.
  ~NitroRollerTest() override { view->GetNode()->DestroyImmediately(); }

  static Ref<Node> AddBouncer(Vec2 position, Vec2 size) {
    const Ref<Node> object = Node::Create("bouncer", Playground::Root());
    // The wall test relies on the roller's bouncersLayers covering this layer; the first test
    // empties that set so that the view alone stops the roller.
    object->SetLayer(Layers::Index("ScreenEdge"));
    object->SetPosition(position);
    object->Add<BoxShape>()->SetSize(size);
    return object;
  }

  static std::vector<Ref<NitrolRollerSpikePresenter>> Spikes() { return Scene::FindAll<NitrolRollerSpikePresenter>(); }

  Ref<Camera> view;
};

TEST_F(NitroRollerTest, WithoutBouncersItRunsUpAndRightIntoTheCornerOfTheView) {
  view->SetSize(5);
  StartBattle({{"nitro_roller"}});
  const Shared<SupplyNitrolRoller> roller = Logic().GetAbility<SupplyNitrolRoller>();
  roller->bouncersLayers = {};
  const Ref<NitrolRollerPresenter> presenter = roller->Presenter();
  EXPECT_EQ(presenter->MovingDirection(), Math::Normalized(Vec2(1, 1)));
  RunSeconds(0.5);
  // On a diagonal each axis gets 1 / sqrt(2) of the speed.
  EXPECT_NEAR(presenter->Position().x, roller->movingSpeed * 0.5f / std::sqrt(2.0f), 0.2f);
  RunSeconds(5);
  // Put back at each physics step, it may run up to two frames' way out in between.
  const float frame = roller->ActualSpeed() * 2 / 60;
  // The view's size is half its height, so with 5 the corner lies at (5 * aspect, 5).
  EXPECT_NEAR(presenter->Position().x, 5 * view->Aspect(), frame);
  EXPECT_NEAR(presenter->Position().y, 5, frame);
}

TEST_F(NitroRollerTest, ItBouncesOffAWallAndHeadsForThePlayerWhenItSticksInOne) {
  // A view this large keeps its edges out of reach, so the walls alone turn the roller.
  view->SetSize(40);
  StartBattle({{"nitro_roller"}});
  const Ref<NitrolRollerPresenter> presenter = Logic().GetAbility<SupplyNitrolRoller>()->Presenter();
  AddBouncer({3, 0}, {1, 40});
  RunSeconds(0.5);
  // The wall is 1 wide and centred on x = 3, so its near face is at 2.5. Bouncing there reverses
  // x, while the way up goes on.
  EXPECT_LT(presenter->MovingDirection().x, 0);
  EXPECT_GT(presenter->MovingDirection().y, 0);

  // Inside a wide bouncer it turns towards the player after 0.2 s, and leaves the next one along a diagonal.
  AddBouncer({20, 0}, {10, 10});
  AddBouncer({10, 0}, {1, 40});
  presenter->SetPosition(Vec2(20, 0));
  RunSeconds(0.3);
  // Seen from (20, 0), the player at the origin lies straight to the left.
  EXPECT_NEAR(presenter->MovingDirection().x, -1, 0.01f);
  RunSeconds(1.4);
  // Going straight left it meets the face at x = 10.5 head on, where neither diagonal away from
  // the wall is nearer than the other.
  EXPECT_NEAR(presenter->MovingDirection().x, 1 / std::sqrt(2.0f), 1e-3f);
  EXPECT_NEAR(presenter->MovingDirection().y, -1 / std::sqrt(2.0f), 1e-3f);  // down-right wins the tie
}

TEST_F(NitroRollerTest, TheEvolvedRollerThrowsItsSpikesOneByOneRoundTheClock) {
  StartBattle({{"nitro_roller", 5}});
  const Ref<NitrolRollerPresenter> plain = Logic().GetAbility<SupplyNitrolRoller>()->Presenter();
  Learn("nitro_roller", SupplyUpgradeBase::kEvolvedLevel);
  RunFrames();
  EXPECT_FALSE(plain);
  EXPECT_FALSE(Logic().GetAbility<SupplyNitrolRoller>());
  const Shared<SupplyNitrolRollerEvolved> roller = Logic().GetAbility<SupplyNitrolRollerEvolved>();
  roller->spikeCount = 8;
  roller->singleSpikeInterval = 1;
  roller->throwingSpikeCooldown = 1;
  roller->spikeLifeTime = 100;

  // Second by second from the attach.
  for (const size_t thrown : {0u, 1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u, 8u, 9u}) {
    // The first tick fills the cooldown, ticks 2 to 9 throw one spike each, tick 10 fills the next
    // cooldown and tick 11 opens the second throw. The spike life of 100 s keeps the earlier ones
    // in the count.
    roller->Tick(1);
    EXPECT_EQ(Spikes().size(), thrown);
  }
  RunSeconds(0.1);
  const Vec2 from = roller->Presenter()->Position();
  std::vector<Ref<NitrolRollerSpikePresenter>> spikes = Spikes();
  // Sorting by height puts the highest spike last, whatever order the scene lists them in.
  std::ranges::sort(spikes, {}, [](const auto& spike) { return spike->Position().y; });
  EXPECT_GT(spikes.back()->Position().y, from.y);  // the first of each throw flies straight up
}

TEST_F(NitroRollerTest, RollerAndSpikesEachHitWithTheirOwnMultiplierAndPush) {
  view->SetSize(40);
  StartBattle({{"nitro_roller", 5}});
  Learn("nitro_roller", SupplyUpgradeBase::kEvolvedLevel);
  const Shared<SupplyNitrolRollerEvolved> roller = Logic().GetAbility<SupplyNitrolRollerEvolved>();
  const Ref<DummyEnemy> onTheWay = AddEnemy({2, 2});
  RunSeconds(0.2);
  ASSERT_EQ(onTheWay->hits, 1);
  EXPECT_FLOAT_EQ(onTheWay->lastHit.attackValue, kAttack * roller->atkMultiplier);
  EXPECT_NEAR(glm::length(onTheWay->lastHit.force), roller->force, 0.01f);

  const Vec2 from = roller->Presenter()->Position();
  // Angle 0 points straight up, so the enemy placed 3 units above the start is in the spike's way.
  // The start is saved first because the roller itself moves on.
  roller->SpawnSpike(from, 0);
  const Ref<DummyEnemy> above = AddEnemy(from + Vec2(0, 3));
  RunSeconds(0.5);
  ASSERT_EQ(above->hits, 1);
  EXPECT_FLOAT_EQ(above->lastHit.attackValue, kAttack * roller->spikeAttackMultiplier);
  EXPECT_NEAR(glm::length(above->lastHit.force), roller->spikeForce, 0.01f);
}

}  // namespace
