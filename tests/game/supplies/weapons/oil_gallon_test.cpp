/*
 * Follows oil gallons from the throw to the burning areas they leave where they land. Most tests
 * begin with StartWithThreeGallons and then change single settings before the first frame, because
 * the throw of that frame reads them. Areas are found by searching the scene, and their positions
 * relative to the origin show the pattern of the throw. The evolved weapon is ticked by hand to
 * separate its gallons, after which its areas drift in scene time.
 */
#include "game/battle/arena/playground.h"
#include "game/enemies/add_ons/enemy_damage_zone.h"
#include "game/framework/ext/scene_node_ex.h"
#include "game/supplies/weapons/oil_gallon/oil_area.h"
#include "game/supplies/weapons/oil_gallon/oil_gallon_presenter.h"
#include "game/supplies/weapons/oil_gallon/supply_oil_gallon.h"
#include "support/supply_test.h"

using namespace Varrow;

namespace {

class OilGallonTest : public SupplyTest {
 protected:
  static std::vector<Ref<OilArea>> Areas() { return Scene::FindAll<OilArea>(); }

  // Degrees clockwise from up, of where each area lies from the origin.
  static std::vector<float> AreaBearings() {
    std::vector<float> bearings;
    for (const Ref<OilArea>& area : Areas()) {
      // Turns an angle counted anticlockwise from the right into one counted clockwise from up:
      // straight left is 180, and 90 - 180 + 720 = 630 leaves 270. Adding 720 keeps the value
      // positive, since fmod returns the sign of its first argument.
      bearings.push_back(std::fmod(90 - Math::AngleOf(Vec2(area->Position())) + 720, 360.0f));
    }
    return bearings;
  }

  // Call it before running any frame, as the settings must be in place for the first throw.
  Shared<SupplyOilGallon> StartWithThreeGallons() {
    StartBattle({{"oil_gallon"}});
    const Shared<SupplyOilGallon> oil = Logic().GetAbility<SupplyOilGallon>();
    oil->gallonCount = 3;
    oil->throwingRange = 3;
    oil->throwingSpeed = 2;
    return oil;  // the first throw comes on the first frame, the next after a cooldown longer than any test here
  }
};

TEST_F(OilGallonTest, AFanOfGallonsLandsRoundThePlayerFromTheSameFirstAngleEachBattle) {
  StartWithThreeGallons();
  // The flight takes 1 / (2 * 2) s, so the gallons are still in the air at 0.2 s and down at 0.3
  // s.
  Stats().projectileSpeedFactor = 2;  // a flight of 0.25 s, whatever the distance
  RunSeconds(0.2);
  EXPECT_TRUE(Areas().empty());
  EXPECT_EQ(Scene::FindAll<OilGallonPresenter>().size(), 3u);
  RunSeconds(0.1);
  ASSERT_EQ(Areas().size(), 3u);
  EXPECT_TRUE(Scene::FindAll<OilGallonPresenter>().empty());
  const std::vector<float> first = AreaBearings();
  for (size_t i = 0; i < first.size(); ++i) {
    EXPECT_NEAR(glm::length(Vec2(Areas()[i]->Position())), 3, 1e-3f);
    // Bearings are taken relative to the first area, because the first angle itself is not
    // prescribed; three gallons then lie at 0, 120 and 240 degrees.
    EXPECT_NEAR(std::fmod(first[i] - first[0] + 360, 360.0f), 120.0f * i, 0.01f);
  }
  EndBattle();

  StartWithThreeGallons();
  // This battle has no speed factor set, so the flight at speed 2 takes 0.5 s.
  RunSeconds(0.55);
  ASSERT_EQ(Areas().size(), 3u);
  EXPECT_NEAR(AreaBearings()[0], first[0], 0.01f);
}

TEST_F(OilGallonTest, AnAreaStrikesAtOnceAndOnItsFirstFrameThenPerCooldownAtMostThirtyBodies) {
  const Shared<SupplyOilGallon> oil = StartWithThreeGallons();
  oil->gallonCount = 1;
  // With no range the gallon lands where it was thrown, at the origin, and its area of radius 2
  // covers the whole ring of radius 1.
  oil->throwingRange = 0;
  oil->areaRange = 2;
  oil->areaDamageCooldown = 0.5f;
  oil->areaLifetime = 1.2f;
  // More enemies than kMaxTargets, so that a strike runs into its limit and the sum of hits tells
  // how many strikes there were.
  const std::vector<Ref<DummyEnemy>> crowd = AddRing(40, 1);
  RunFrames();
  Player().SetPosition(Vec2(50, 0));  // out of the limited answer
  RunSeconds(0.55);                   // landed, and struck twice
  const Ref<OilArea> area = Areas().at(0);
  int hits = 0;
  for (const Ref<DummyEnemy>& enemy : crowd) hits += enemy->hits;
  EXPECT_EQ(hits, 2 * OilArea::kMaxTargets);
  EXPECT_FLOAT_EQ(crowd[0]->lastHit.attackValue, kAttack * oil->atkMultiplier);
  EXPECT_EQ(crowd[0]->lastHit.force, Vec2(0));

  // The decoration of its level shows, and only that one.
  EXPECT_TRUE(area->GetNode()->Child(0)->ActiveSelf());
  for (int child = 1; child < area->GetNode()->ChildCount(); ++child) {
    EXPECT_FALSE(area->GetNode()->Child(child)->ActiveSelf());
  }

  // Brings the area one cooldown of 0.5 s past its second strike, which makes three. The 0.8 s
  // further down then carry it past its lifetime of 1.2 s.
  RunSeconds(0.51);
  hits = 0;
  for (const Ref<DummyEnemy>& enemy : crowd) hits += enemy->hits;
  EXPECT_EQ(hits, 3 * OilArea::kMaxTargets);
  RunSeconds(0.8);
  EXPECT_FALSE(area);
}

TEST_F(OilGallonTest, BurningOilClearsAnEnemysPoison) {
  const Shared<SupplyOilGallon> oil = StartWithThreeGallons();
  oil->gallonCount = 1;
  oil->throwingRange = 0;
  const Ref<EnemyDamageZone> puddle = Clone(Assets::LoadTemplate<EnemyDamageZone>("Enemies/Shots/large_puddle"),
                                            Vec3(0.5f, 0, 0), Math::kNoRotation, Playground::Root());
  puddle->Setup(EntityType::NormalEnemy, 10);
  // Covers the flight of 0.5 s and the area's first strikes.
  RunSeconds(0.6);
  EXPECT_FALSE(puddle->GetNode()->ActiveSelf());
}

TEST_F(OilGallonTest, TheEvolvedThrowGoesRoundClockwiseAndItsAreasCreepBackPastThePlayer) {
  StartBattle({{"oil_gallon", 5}});
  Learn("oil_gallon", SupplyUpgradeBase::kEvolvedLevel);
  EXPECT_FALSE(Logic().GetAbility<SupplyOilGallon>());
  const Shared<SupplyOilGallonEvolve> oil = Logic().GetAbility<SupplyOilGallonEvolve>();
  oil->gallonCount = 4;
  oil->singleGallonInterval = 0.1f;
  oil->throwingSpeed = 100;
  oil->throwingRange = 4;
  oil->areaMovingSpeedToPlayer = 2;
  oil->areaLifetime = 10;

  oil->Tick(0);  // the throw begins; its first gallon leaves one interval later
  // Raised after the throw has begun, so that the ticks below finish this throw without starting
  // another.
  oil->throwingCooldown = 100;
  // At speed 100 a flight lasts 0.01 s, less than a frame, so two frames are enough for a gallon
  // to land and leave its area.
  RunFrames(2);
  for (size_t thrown = 1; thrown <= 4; ++thrown) {
    oil->Tick(0.1f);
    RunFrames(2);
    EXPECT_EQ(Areas().size(), thrown);
  }
  const std::vector<float> bearings = AreaBearings();
  for (size_t i = 0; i < bearings.size(); ++i) EXPECT_NEAR(bearings[i], 90.0f * i, 0.5f);
  EXPECT_EQ(Quorvel::SceneNodeEx::GetActiveChild(Areas()[0]->GetNode()), 5);

  // Thrown straight up, it drifts straight down at 2 units a second, over the player and on past it.
  const Ref<OilArea> first = Areas()[0];
  const Vec2 landed = Vec2(first->Position());
  RunSeconds(3);
  EXPECT_NEAR(first->Position().x, 0, 1e-3f);
  // In 3 s at 2 units a second it moves 6 down: from about 4 above the player to about 2 below.
  EXPECT_NEAR(first->Position().y, landed.y - 6, 0.05f);
  EXPECT_LT(first->Position().y, -1);
}

}  // namespace
