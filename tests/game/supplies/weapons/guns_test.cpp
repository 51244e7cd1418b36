/*
 * Checks the pistol and shotgun with their evolved forms: magazine icons and reload bar on the
 * player, the path and hits of a bullet, the spread of a fan, and the replacement of the old gun
 * on evolving. Bullets are pooled, so the tests count only those active in the scene. Where exact
 * angles or hits matter, they switch off the scatter or call the shot directly, so that random
 * spread and leftover bullets cannot blur the result.
 */
#include "engine/render/world_bar.h"
#include "game/battle/player/player_hud.h"
#include "game/supplies/weapons/guns/gun_presenters.h"
#include "game/supplies/weapons/guns/supply_pistol.h"
#include "game/supplies/weapons/guns/supply_shotgun.h"
#include "support/supply_test.h"

using namespace Varrow;

namespace {

class GunsTest : public SupplyTest {
 protected:
  static std::vector<Ref<GunBulletPresenter>> Bullets() {
    std::vector<Ref<GunBulletPresenter>> flying;
    for (const Ref<GunBulletPresenter>& bullet : Scene::FindAll<GunBulletPresenter>()) {
      if (bullet->GetNode()->ActiveInHierarchy()) flying.push_back(bullet);
    }
    return flying;
  }
  static Ref<Node> Panel(const char* name) { return Player().GetNode()->FindDescendant(name); }
  // Each active icon adds 1, as a bool counts as 0 or 1.
  static int IconsShown() {
    int shown = 0;
    const Ref<Node> panel = Panel("pistolPanel");
    for (int i = 0; i < panel->ChildCount(); ++i) shown += panel->Child(i)->ActiveSelf();
    return shown;
  }
};

TEST_F(GunsTest, APistolShowsAFullMagazineAtEveryLevelFiresItAndReloads) {
  StartBattle();
  for (int level = 1; level <= SupplyUpgradeBase::kEvolvedLevel; ++level) {
    Learn("pistol", level);
    // The evolved pistol converts to SupplyPistol, yet asking for SupplyPistol does not find it,
    // so both types have to be tried.
    const Shared<SupplyPistol> pistol = Logic().GetAbility<SupplyPistol>() ? Logic().GetAbility<SupplyPistol>()
                                                                           : Logic().GetAbility<SupplyPistolEvolved>();
    SCOPED_TRACE(level);
    // The magazine must match the number of icons on the player, or the display could not show it
    // full. No frame runs within this loop, so no shot has been fired yet.
    EXPECT_EQ(pistol->bulletCount, Player().Hud()->PistolIconCount());
    EXPECT_TRUE(Panel("pistolPanel")->ActiveSelf());
    EXPECT_EQ(IconsShown(), pistol->bulletCount);
    EXPECT_FALSE(Panel("cooldownBarPanel")->ActiveSelf());
  }
  const Shared<SupplyPistolEvolved> twins = Logic().GetAbility<SupplyPistolEvolved>();
  EXPECT_EQ(Logic().GetAbility<SupplyPistol>(), nullptr);
  RunFrames();  // the replaced ones go, and the first shot comes, two bullets at once
  EXPECT_EQ(Scene::FindAll<PistolPresenter>(Inactive::Include).size(), 1u);

  EXPECT_EQ(Bullets().size(), 2u);
  // A shot of the twins sends out two bullets but uses up one icon.
  EXPECT_EQ(IconsShown(), twins->bulletCount - 1);
  constexpr float kFrame = 1.0f / 60;  // each wait ends on a whole frame
  // One shot has been fired, which leaves bulletCount - 1 waits. Each can overrun by up to a
  // frame, so a frame is allowed for each of them.
  RunSeconds((twins->shootingInterval + kFrame) * (twins->bulletCount - 1));
  EXPECT_FALSE(twins->IsShooting());
  // The bar takes the place of the icons while reloading, and the icons come back full afterwards.
  EXPECT_TRUE(Panel("cooldownBarPanel")->ActiveSelf());
  EXPECT_FALSE(Panel("pistolPanel")->ActiveSelf());
  RunSeconds(twins->ActualCoolDown() + kFrame);
  EXPECT_TRUE(twins->IsShooting());
  EXPECT_EQ(IconsShown(), twins->bulletCount);
}

TEST_F(GunsTest, ATrueShotLeavesAlongTheFacingHitsOneAndPushesThroughIt) {
  StartBattle();
  const Ref<DummyEnemy> first = AddEnemy({4, 0});
  const Ref<DummyEnemy> second = AddEnemy({5, 0});
  const Ref<DummyEnemy> beyond = AddEnemy({40, 0});
  // One bullet, no noise and no scattering make the direction exact, and the long cooldown keeps a
  // second shot out of the one second that follows.
  Attach(R"({"@type": "SupplyPistol", "id": 35, "bulletCount": 1, "noiseAngle": 0, "shootScattering": 0,
             "bulletSpeed": 20, "range": 9, "cooldown": 10, "forceToEnemy": 30, "atkMultiplier": 2,
             "presenterTemplate": "Supplies/Templates/Guns/pistol", "aimDirectionTemplate": "Supplies/Templates/Guns/cursor",
             "bulletTemplate": "Supplies/Templates/Guns/bullet"})");
  RunFrames();
  ASSERT_EQ(Bullets().size(), 1u);
  EXPECT_NEAR(Bullets()[0]->GetNode()->Right().x, 1, 1e-5f);
  RunSeconds(1);
  // The second dummy stands right behind the first, so a bullet that went on after its hit would
  // make this 2.
  EXPECT_EQ(first->hits + second->hits, 1);
  EXPECT_FLOAT_EQ(first->lastHit.attackValue, kAttack * 2);
  EXPECT_NEAR(first->lastHit.force.x, 30, 1e-3f);
  first->GetNode()->Destroy();
  second->GetNode()->Destroy();
  EXPECT_TRUE(Bullets().empty());  // back in the pool
  // At 40 units this dummy is far beyond the range of 9.
  EXPECT_EQ(beyond->hits, 0);
}

TEST_F(GunsTest, AFanLeansClockwiseWhenEvenAndTheShotgunFillsTheBar) {
  StartBattle({{"shotgun"}});
  const Shared<SupplyShotgun> shotgun = Logic().GetAbility<SupplyShotgun>();
  shotgun->bulletAngleInterval = 5;
  // The fan starts at -(count / 2) * 5 in whole numbers and goes up by 5: six bullets start at -3
  // * 5 = -15 and end at -15 + 25 = 10, while five run evenly from -10 to 10.
  for (const auto& [count, first, last] : {std::tuple{5, -10.0f, 10.0f}, {6, -15.0f, 10.0f}, {1, 0.0f, 0.0f}}) {
    SCOPED_TRACE(count);
    shotgun->bulletCount = count;
    RunSeconds(1);  // the one in flight go
    // Bullets still flying would be counted with the fan, so they are removed just before the
    // shot.
    for (const Ref<GunBulletPresenter>& bullet : Bullets()) bullet->Destroy();
    shotgun->ShootBullets();
    std::vector<float> angles;
    for (const Ref<GunBulletPresenter>& bullet : Bullets()) angles.push_back(Math::AngleOf(bullet->GetNode()->Right()));
    std::ranges::sort(angles);
    ASSERT_EQ(angles.size(), static_cast<size_t>(count));
    EXPECT_NEAR(angles.front(), first, 1e-3f);
    EXPECT_NEAR(angles.back(), last, 1e-3f);
  }
  const Ref<WorldBar> bar = Player().GetNode()->FindDescendant("cooldownBar")->Get<WorldBar>();
  EXPECT_TRUE(Panel("cooldownBarPanel")->ActiveSelf());
  EXPECT_GT(bar->Value(), 0);
}

TEST_F(GunsTest, TheGatlingReplacesTheShotgunAndStreams) {
  StartBattle({{"shotgun", 5}});
  Learn("shotgun", 6);
  EXPECT_EQ(Logic().GetAbility<SupplyShotgun>(), nullptr);
  RunFrames();
  const Shared<SupplyShotgunEvolved> gatling = Logic().GetAbility<SupplyShotgunEvolved>();
  // Inactive ones are counted too, so the shotgun's presenter must be gone and not merely hidden.
  EXPECT_EQ(Scene::FindAll<GunPresenter>(Inactive::Include).size(), 1u);
  const Ref<DummyEnemy> enemy = AddEnemy({5, 0});
  RunSeconds(1);
  // Asks for about 60% of the shots that fit in a second, which leaves time for the flight: an
  // interval of 0.25 needs at least 2 hits.
  EXPECT_GE(enemy->hits, static_cast<int>(0.6f / gatling->shootingInterval));
}

}  // namespace
