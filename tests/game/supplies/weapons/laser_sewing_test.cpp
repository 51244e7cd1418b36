/*
 * Casts both forms of the laser weapon and follows their parts by position. The plain form sends
 * out four lasers that cross the middle and then zigzag; the evolved form sets a ring of parts
 * that closes on the point of the cast. Settings are overwritten right after the battle starts,
 * before time runs, so the first cast already uses them. Expected places and times are worked out
 * from those settings.
 */
#include "game/supplies/weapons/laser_sewing/laser_sewing_presenter.h"
#include "game/supplies/weapons/laser_sewing/laser_sewing_presenter_evolved.h"
#include "game/supplies/weapons/laser_sewing/supply_laser_sewing.h"
#include "support/supply_test.h"

using namespace Varrow;

namespace {

class LaserSewingTest : public SupplyTest {
 protected:
  static std::vector<Ref<LaserSewingPresenter>> Lasers() { return Scene::FindAll<LaserSewingPresenter>(); }
};

TEST_F(LaserSewingTest, FourLasersLeaveTheCornersAndStitchZigzagsOnTheirWayUpOrDown) {
  StartBattle({{"laser_sewing"}});
  const Shared<SupplyLaserSewing> laser = Logic().GetAbility<SupplyLaserSewing>();
  laser->range = {2, 1};
  laser->speed = 10;
  laser->lifeTime = 1;
  Stats().projectileRangeFactor = 2;
  // The range {2, 1} times the range factor 2.
  const Vec2 box{4, 2};

  laser->Tick(0);
  std::vector<Ref<LaserSewingPresenter>> lasers = Lasers();
  ASSERT_EQ(lasers.size(), 4u);
  const std::array<Vec2, 4> corners{Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)};
  for (size_t i = 0; i < corners.size(); ++i) {
    // A laser starts on the side opposite its target: for the corner (-1, -1) it begins right of
    // and above the player and heads for (-4, -2).
    EXPECT_EQ(Vec2(lasers[i]->Position()), -laser->initRange * box * corners[i]);
    EXPECT_EQ(lasers[i]->Target(), box * corners[i]);
  }

  // The first leg is 1.7 boxes across; then back the other way, one half-box further on.
  const Ref<LaserSewingPresenter> first = lasers[0];
  // A box of (4, 2) has a diagonal of 4.47, so 1.7 of it at speed 10 takes 0.76 s; the other 0.03
  // s lets the laser arrive and turn.
  RunSeconds(glm::length(1.7f * box) / 10 + 0.03);
  EXPECT_NEAR(first->Target().x, 0, LaserSewingPresenter::kArrival);
  EXPECT_NEAR(first->Target().y, -4, LaserSewingPresenter::kArrival);

  RunSeconds(0.7);
  EXPECT_TRUE(Lasers().empty());
}

TEST_F(LaserSewingTest, CastsOnItsFirstTickThenOncePerCooldownAndHitsWhatItCrosses) {
  StartBattle({{"laser_sewing"}});
  const Shared<SupplyLaserSewing> laser = Logic().GetAbility<SupplyLaserSewing>();
  laser->range = {3, 3};
  laser->speed = 6;
  laser->lifeTime = 0.5f;
  laser->cooldown = 2;
  // On the diagonal from the right-top corner towards the left-bottom one, which only the first laser takes.
  const Ref<DummyEnemy> enemy = AddEnemy({1, 1});
  // The first lasers are gone after 0.5 s. The checks at 0.6 s and 1.9 s fall before the second
  // cast at 2 s, the one at 2.4 s after it.
  RunSeconds(0.6);
  EXPECT_EQ(enemy->hits, 1);
  EXPECT_FLOAT_EQ(enemy->lastHit.attackValue, kAttack * laser->atkMultiplier);
  EXPECT_EQ(enemy->lastHit.force, Vec2(0));
  RunSeconds(1.3);
  EXPECT_EQ(enemy->hits, 1);
  RunSeconds(0.5);
  EXPECT_EQ(enemy->hits, 2);
}

TEST_F(LaserSewingTest, TheRingClosesWhereThePlayerStoodHittingUntilItHasClosed) {
  StartBattle({{"laser_sewing", 5}});
  Learn("laser_sewing", SupplyUpgradeBase::kEvolvedLevel);
  EXPECT_FALSE(Logic().GetAbility<SupplyLaserSewing>());
  const Shared<SupplyLaserSewingEvolve> ring = Logic().GetAbility<SupplyLaserSewingEvolve>();
  ASSERT_TRUE(ring);
  // Longer than the whole test, so that no second ring mixes with the first.
  ring->cooldown = 10;

  ring->Tick(0);
  const Ref<LaserSewingPresenterEvolved> cast = Scene::FindFirst<LaserSewingPresenterEvolved>();
  ASSERT_TRUE(cast);
  const std::vector<Ref<LaserSewingPart>>& parts = cast->Lasers();
  for (const Ref<LaserSewingPart>& part : parts) {
    EXPECT_NEAR(glm::length(Vec2(part->Position())), ring->ActualRadius(), 1e-3f);
  }
  Player().SetPosition(Vec2(5, 5));  // the ring stays where it was cast

  // A crowd halfway in: the closing ring sweeps over it once.
  const std::vector<Ref<DummyEnemy>> crowd = AddRing(12, ring->ActualRadius() / 2);
  RunSeconds(1.3);  // the template closes in 1.2 s
  EXPECT_FALSE(cast->Gathering());
  int hits = 0;
  for (const Ref<DummyEnemy>& enemy : crowd) hits += enemy->hits;
  EXPECT_GE(hits, 12);
  // Measured from the origin, where the player stood at the cast, and not from (5, 5).
  for (const Ref<LaserSewingPart>& part : parts) EXPECT_LT(glm::length(Vec2(part->Position())), 0.2f);

  RunSeconds(0.6);
  EXPECT_FALSE(cast);
}

}  // namespace
