/*
 * Tests the arrow supply in both forms: timed rings of bouncing arrows, and the seeker that
 * replaces them at level 6. The fixture starts a battle with the arrow, silences its automatic
 * rings and fixes the interval, so a test decides when CreateArrows begins a ring. From there the
 * tests follow the presenters in the scene as time runs: their number, direction, hits and
 * removal.
 */
#include "game/battle/arena/playground.h"
#include "game/supplies/weapons/arrow/arrow_presenter.h"
#include "game/supplies/weapons/arrow/supply_arrow.h"
#include "support/supply_test.h"

using namespace Varrow;

namespace {

class ArrowTest : public SupplyTest {
 protected:
  ArrowTest() {
    StartBattle({{"arrow"}});
    arrow = Logic().GetAbility<SupplyArrow>();
    arrow->throwingInterval = 0.5f;
    // A cooldown this long keeps the supply from starting a second ring in the middle of a test.
    arrow->cooldown = 100;
    arrow->arrowCount = 0;  // the ring of the first tick has none
    RunFrames();
  }

  // Spent arrows are switched off and can remain in the scene, so only those active in the
  // hierarchy count as flying.
  static std::vector<Ref<ArrowPresenter>> Flying() {
    std::vector<Ref<ArrowPresenter>> flying;
    for (const Ref<ArrowPresenter>& presenter : Scene::FindAll<ArrowPresenter>()) {
      if (presenter->GetNode()->ActiveInHierarchy()) flying.push_back(presenter);
    }
    return flying;
  }

  Shared<SupplyArrow> arrow;
};

TEST_F(ArrowTest, ARingFiresItsWholeArrowsEvenlyOneByOneAndGoesOnInAPause) {
  // The angle uses the fractional count while only whole arrows are fired: 360 / 2.5 = 144 degrees
  // with two arrows, and 0.5 fires none.
  for (const auto& [count, fired, apart] : {std::tuple{4.0f, 4u, 90.0f}, {2.5f, 2u, 144.0f}, {0.5f, 0u, 0.0f}}) {
    SCOPED_TRACE(count);
    arrow->arrowCount = count;
    arrow->CreateArrows();
    RunSeconds(0.25);  // halfway to the first
    std::vector<Ref<ArrowPresenter>> ring;
    // Each check falls a quarter of a second after a shot is due, clear of the moment itself. One
    // round more than there are arrows shows that no extra one follows.
    for (size_t i = 1; i <= fired + 1; ++i) {
      RunSeconds(0.5);
      for (const Ref<ArrowPresenter>& shot : Flying()) {
        // Keeping arrows in the order they first appeared lets the angle be measured between
        // neighbours in the ring.
        if (std::ranges::find(ring, shot) == ring.end()) ring.push_back(shot);
      }
      EXPECT_EQ(ring.size(), std::min<size_t>(i, fired));
      if (i == 2) Time::SetScale(0);  // the rest come in the pause, where they stand still
    }
    for (size_t i = 1; i < ring.size(); ++i) {
      EXPECT_NEAR(Math::SignedAngle(ring[i - 1]->Direction(), ring[i]->Direction()), apart, 0.01f);
    }
    if (fired > 2) {
      // Fired while the time scale is 0, the last arrow has not moved from the player, which shows
      // that the ring runs on without scaled time.
      EXPECT_EQ(ring.back()->Position(), Vec3(0));
    }
    Time::SetScale(1);
    // The paused arrows have aged only since the scale was restored, so a full lifetime has to
    // pass before all are gone.
    RunSeconds(arrow->lifetime + 0.1);
    EXPECT_TRUE(Flying().empty());
  }
}

TEST_F(ArrowTest, ArrowsBounceOffTheEdgesAndPierceEnemiesUntilTheirLifeEnds) {
  arrow->arrowCount = 1;
  arrow->lifetime = 3;
  const Ref<DummyEnemy> enemy = AddEnemy({3, 0});
  const Ref<Node> edge = Node::Create("edge", Playground::Root());
  // Arrows turn back at colliders on this layer. The box is 1 wide, so its near side is at x =
  // 5.5.
  edge->SetLayer(Layers::Index("ScreenEdge"));
  edge->SetPosition({6, 0});
  edge->Add<BoxShape>()->SetSize({1, 40});
  // Takes one arrow directly from the supply, so its start and direction are known and no ring is
  // involved.
  const Ref<ArrowPresenter> shot = arrow->Take(arrow->presenterTemplate, {0, 0});
  shot->Setup({1, 0});

  // Enough time for 6 units, so the arrow has met the edge; 3 more units take it back past the
  // enemy at x = 3.
  RunSeconds(6.0 / arrow->speed);
  EXPECT_LT(shot->Direction().x, 0) << "bounced";
  RunSeconds(3.0 / arrow->speed);
  EXPECT_EQ(enemy->hits, 2) << "on the way out and back";
  EXPECT_EQ(enemy->lastHit.force, Vec2(0));
  EXPECT_FLOAT_EQ(enemy->lastHit.attackValue, kAttack * arrow->atkMultiplier);
  RunSeconds(3);
  EXPECT_FALSE(shot->GetNode()->ActiveSelf());
}

TEST_F(ArrowTest, ArrowsAreClearedWithTheArenaAndARingStopsWhenTheBattleEnds) {
  arrow->arrowCount = 8;
  arrow->CreateArrows();
  // With an interval of 0.5 seconds only the first of eight arrows is out, and seven are still to
  // come.
  RunSeconds(0.6);
  ASSERT_EQ(Flying().size(), 1u);
  EXPECT_EQ(Flying()[0]->GetNode()->Parent(), Playground::Root());
  Logic().GameFinished();  // the player stays, but its ring ends
  RunSeconds(arrow->lifetime + 0.1);
  EXPECT_TRUE(Scene::FindAll<ArrowPresenter>().empty());
}

TEST_F(ArrowTest, TheSeekerReplacesTheRingsAndHuntsTheEnemyNearestToThePlayer) {
  const Ref<DummyEnemy> far = AddEnemy({0, 8});
  // Distances count from the player at the origin, so 5 units to the left beat 8 units up.
  const Ref<DummyEnemy> near = AddEnemy({-5, 0});
  arrow->CreateArrows();
  Learn("arrow", 6);
  EXPECT_FALSE(Logic().GetAbility<SupplyArrow>());
  const Ref<ArrowPresenterEvolved> seeker = Scene::FindFirst<ArrowPresenterEvolved>();
  ASSERT_TRUE(seeker);
  EXPECT_EQ(Scene::FindAll<ArrowPresenterEvolved>().size(), 1u);

  RunSeconds(2);
  EXPECT_GT(near->hits, 1) << "it turns back for the same one";
  EXPECT_EQ(far->hits, 0);
  // An inactive enemy is no longer a target, so the seeker has to move on to the far one.
  near->GetNode()->SetActive(false);
  RunSeconds(2);
  EXPECT_GT(far->hits, 0);
  EXPECT_TRUE(Flying().empty()) << "the last ring stopped with its level";

  EndBattle();
  // The reference turns false once the seeker is destroyed, so it must not outlive the battle.
  EXPECT_FALSE(seeker);
}

TEST_F(ArrowTest, ASeekerCirclingItsTargetBreaksAwayForAMomentAndTurnsBack) {
  Learn("arrow", 6);
  const Shared<SupplyArrowEvolved> seeker = Logic().GetAbility<SupplyArrowEvolved>();
  const Ref<DummyEnemy> target = AddEnemy({3, 0});
  // Hides the fixture's arrow, which still holds the supply that level 6 replaced.
  const Ref<ArrowPresenterEvolved> arrow = Scene::FindFirst<ArrowPresenterEvolved>();
  arrow->Get<CircleShape>()->SetEnabled(false);  // so it never reaches the target
  float straight = 0;                            // seconds
  float longest = 0;
  for (int frame = 0; frame < 6 * 60; ++frame) {
    RunFrames();
    // Adds one frame of 1/60 second while the seeker is breaking away and starts over when it
    // turns back, so longest ends up as the longest unbroken stretch.
    straight = arrow->Stucked() ? straight + 1.0f / 60 : 0;
    longest = std::max(longest, straight);
  }
  // The release time, plus the frame that found it stuck and counted it close once more.
  EXPECT_GE(longest, seeker->stuckReleaseTime);
  EXPECT_LE(longest, seeker->stuckReleaseTime + 2.5f / 60);
  // Breaking away must not make it forget its target.
  EXPECT_EQ(arrow->Target(), target->GetNode());
}

}  // namespace
