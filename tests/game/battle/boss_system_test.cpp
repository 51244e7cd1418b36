/*
 * Follows boss groups from their start time through the mark, the fight and the death to the
 * rewards, and checks how groups are placed, skipped and read ahead. The fixture writes a boss
 * asset of its own and starts a campaign; tests then queue groups with AddGroup and let time run,
 * or tick the system by hand. Most of the state sits in GameInfo::boss, which the boss system and
 * the tests both read. A group is taken by moving bossGroupHeadIndex on, so that index tells how
 * many groups are behind the battle.
 */
#include "game/battle/systems/boss_system.h"

#include "engine/assets/assets.h"
#include "engine/assets/types.h"
#include "engine/canvas/image.h"
#include "engine/physics/shape.h"
#include "game/battle/arena/fence.h"
#include "game/battle/arena/playground.h"
#include "game/battle/entities/boss_presenter_base.h"
#include "game/battle/entities/boss_visual.h"
#include "game/battle/entities/enemy_presenter_base.h"
#include "game/battle/pickups/pickups.h"
#include "game/battle/player/player_presenter.h"
#include "game/battle/screen/ui_chest_indicator.h"
#include "game/battle/systems/boss_info.h"
#include "game/data/config/config.h"
#include "support/battle_test.h"

using namespace Varrow;

namespace {

constexpr int kScarecrowId = 90;

// A boss with no behaviour of its own: SetupBehaviour only raises a flag, which lets a test see
// the moment when the fight begins.
class Scarecrow final : public BossPresenterBase {
 public:
  bool fighting = false;

 private:
  void SetupBehaviour() override { fighting = true; }
};

class BossSystemTest : public BattleTest {
 protected:
  BossSystemTest() {
    // The asset below names Scarecrow as a component, so the type is registered before a boss can
    // be built from it.
    Types::Register<Scarecrow>();
    WriteIndexedAsset("Enemies/scarecrow.json", R"({
      "@ids": [90], "@tags": ["Boss"], "layer": "Enemy",
      "Scarecrow": {"collider2ds": ["."]}, "Body": {}, "CircleShape": {},
      "children": {"alert": {}, "visual": {
        "BossVisual_Simple": {}, "BossAnimation": {}, "SpriteRenderer": {},
        "Animator": {"machine": {"start": "Idle", "states": {"Idle": {}}}},
        "VisualEffect_SingleRenderer": {"scaleTarget": ".", "colorCurve": 1}}}})");
    StartCampaign();
    GameInfo::playerIsProgressing = false;  // holds the player's weapon
    // Default boss settings replace the configured ones, so the waits in these tests do not depend
    // on game data.
    Config::Instance().gameplay.boss = {};
  }

  static BossSystem& Bosses() { return *Logic().TryGetSystem<BossSystem>(); }

  // Queues one group of equal bosses with 100 hp each. The hp matters to the tests: hits of 99.9,
  // 100 and 900 are chosen against it.
  static void AddGroup(int startTime, size_t count = 1, int fence = 1) {
    Bosses().InsertNewBoss({startTime, {count, {.bossID = kScarecrowId, .hp = 100}}, fence});
  }

  static void Hit(BossPresenterBase& boss, float value) {
    auto hit = MessageData::AttackData::Setup(*Player().presenter, value, value, boss);
    boss.Damage(hit, {});
  }

  template <class... Pickups>
  static std::vector<size_t> Count() {
    // The pack expands to one count per pickup type, in the order of the template arguments, which
    // is the order ElementsAre compares.
    return {Playground::Root()->GetAllInChildren<Pickups>().size()...};
  }
};

TEST_F(BossSystemTest, AFightStopsTheClockFromItsMarkUntilTheLastBossHasGone) {
  AddGroup(0);
  AddGroup(0);
  RunSeconds(1.1);
  // These references do not keep the objects alive: they turn false once the boss and the fence
  // are destroyed, which is checked further down.
  const Ref<Scarecrow> boss = GameInfo::boss.currentBosses.at(0).As<Scarecrow>();
  const Ref<Fence> fence = GameInfo::boss.fence;
  const float stoppedAt = GameInfo::surviveTimer;
  EXPECT_EQ(fence->Position(), Vec3(0, 5, 0));
  RunSeconds(4.5);
  // 5.6 seconds in, the boss still stands under its mark with its shape off; one second later both
  // the flag and the shape are on.
  EXPECT_FALSE(boss->fighting || boss->Get<Shape>()->Enabled());
  RunSeconds(1);
  EXPECT_TRUE(boss->fighting && boss->Get<Shape>()->Enabled());
  EXPECT_EQ(GameInfo::boss.currentBosses.size(), 1u);  // the overdue group waits

  int deaths = 0;
  Bosses().OnBossDie.Subscribe([&](BossPresenterBase&) { ++deaths; });
  Hit(*boss, 99.9f);
  // 0.1 hp is left, and it is shown as 1, so a living boss does not read as 0.
  EXPECT_EQ(boss->HpLeft(), 1);
  Hit(*boss, 5);
  // The second hit of 5 lands on a boss that is already dead and must not raise OnBossDie again.
  Hit(*boss, 5);
  EXPECT_EQ(deaths, 1);
  RunSeconds(2.9);
  // The clock stays stopped for a while after the death: still at 2.9 seconds, with boss and fence
  // gone by 3.1. Only then can the second group, due since 0, take its turn and bring the index to
  // 2.
  EXPECT_EQ(GameInfo::surviveTimer, stoppedAt);
  RunSeconds(0.2);
  EXPECT_FALSE(boss || fence);
  RunSeconds(1.1);
  EXPECT_EQ(GameInfo::boss.bossGroupHeadIndex, 2);
}

TEST_F(BossSystemTest, TheRowLiesByTheArenaKindAndTeardownLeavesNoFight) {
  const std::pair<EnvironmentType, Vec3> firstPlaces[] = {{EnvironmentType::Open, {-3, 8, 0}},
                                                          {EnvironmentType::Vertical, {-5, 8, 0}},
                                                          {EnvironmentType::Close, {5, 0, 0}}};
  // The player stands away from the origin to show which coordinates follow it. Open: the row runs
  // from x -3 to 7, centred on the player's 2, at y 3 + 5. Vertical: from -5 to 5, centred on the
  // arena, at the same height. Close: from 5 to 15 at y 0, whatever the player does.
  Player().presenter->SetPosition(Vec2(2, 3));
  AddGroup(0, 3);
  GameInfo::surviveTimer = 5;
  for (const auto& [kind, first] : firstPlaces) {
    GameInfo::level.environmentType = kind;
    Bosses().Tick(1.1f);
    EXPECT_EQ(GameInfo::boss.currentBosses.at(0)->Position(), first);
    EXPECT_EQ(GameInfo::boss.currentBosses.at(2)->Position(), first + Vec3(10, 0, 0));
    // Teardown must also make the group available again, since the next round expects the same
    // group to arrive from the same system.
    Bosses().DestroySystem();
    EXPECT_FALSE(GameInfo::boss.active || GameInfo::boss.fence || !GameInfo::boss.currentBosses.empty());
  }
}

TEST_F(BossSystemTest, AGroupAtTheVeryEndIsFoughtBeforeTheWin) {
  AddGroup(GameInfo::level.duration, 1, 0);
  SurviveToTheEnd();
  EXPECT_TRUE(GameInfo::boss.active);
  EXPECT_FALSE(GameInfo::boss.fence);
  // The time is up, yet the battle has no result while the group that starts at the last second is
  // alive.
  EXPECT_EQ(GameInfo::finishState, GameFinishState::None);

  GameInfo::playerIsProgressing = true;
  Hit(*GameInfo::boss.currentBosses.at(0), 100);
  // The extra parentheses keep the comma between the template arguments from splitting the macro's
  // arguments.
  EXPECT_THAT((Count<EnvironmentDesign, SkillChest>()), testing::ElementsAre(1, 0));
  RunSeconds(4);
  EXPECT_EQ(GameInfo::finishState, GameFinishState::Win);
  EXPECT_EQ(Player().stats.grabbedDesignCard, 1);
}

TEST_F(BossSystemTest, AGroupClearsTheArenaShowsItsHealthAndLeavesRewards) {
  const Ref<EnemyPresenterBase> enemy = SpawnEnemy({0, -9});
  AddGroup(0, 2);
  RunSeconds(1.1);
  EXPECT_TRUE(enemy->IsDead());
  // The arriving group removes the enemy, but that is no kill of the player's.
  EXPECT_EQ(Player().stats.KillCount(), 0);

  Hit(*GameInfo::boss.currentBosses.at(0), 900);
  // The rewards drop at the first boss's death, while the second is still alive.
  EXPECT_THAT((Count<EnvironmentDesign, Heal, Magnet, SkillChest>()), testing::Each(1));
  RunFrames();
  // The bar shows the group's share: 0 + 100 of 200 hp is 0.5. Taking the 900 in full would count
  // the first boss as -800.
  EXPECT_EQ(Scene::Find("bossHpBar")->Get<Image>()->FillAmount(), 0.5f) << "overkill counts as 0";
  EXPECT_TRUE(UiChestIndicator::CurrentTarget());

  KillPlayer();
  EXPECT_THAT(Logged(), testing::Contains(testing::ContainsRegex("Fail.*chapter_0.*boss_0")));
  CloseResult();
  EXPECT_FALSE(UiChestIndicator::CurrentTarget());
  // With no boss left the total is 0 as well, and the share must still come out as 0.
  EXPECT_EQ(Info::BossesHpPercent(GameInfo::boss), 0);
}

TEST_F(BossSystemTest, AResumedBattleSkipsTheGroupsBehindIt) {
  for (const int startTime : {60, 119, 120, 180}) AddGroup(startTime);
  GameInfo::loadFromProfile = true;
  GameInfo::surviveTimer = 120;
  const BossSystem resumed;
  // At 120 the groups of 60 and 119 are behind and are skipped. The one due at exactly 120 is
  // still to come, so the index stops at 2.
  EXPECT_EQ(GameInfo::boss.bossGroupHeadIndex, 2);
}

TEST_F(BossSystemTest, ABossKilledUnderItsMarkNeverFights) {
  Config::Instance().gameplay.boss.showGroundAlert = 2;
  AddGroup(0);
  RunSeconds(1.1);
  const Ref<Scarecrow> boss = GameInfo::boss.currentBosses.at(0).As<Scarecrow>();
  Hit(*boss, 100);
  // Long enough to pass the end of the 2-second mark, but short of the time at which a dead boss
  // is removed, so the reference can still be read.
  RunSeconds(2.5);
  EXPECT_FALSE(boss->fighting || boss->Get<Shape>()->Enabled());
}

}  // namespace

// The holders of the boss's template, other than the store.
long BossHolders() {
  // Dropping unheld templates first makes the count exact. If the battle holds the template once,
  // the use count is 3 and the result 1; with no holder it is 2 and the result 0.
  Assets::ReleaseUnused();
  return Assets::LoadAny("Enemies/scarecrow").use_count() - 2;  // less the store's and this one
}

// A boss is read in the frame it arrives unless the battle read it ahead: the bosses still to come are read once the
// battle is under way, and held for it; those of groups behind a resumed battle are not.
TEST_F(BossSystemTest, TheBossesToComeAreReadAheadAndHeldForTheBattle) {
  ASSERT_EQ(BossHolders(), 0);
  AddGroup(60);
  AddGroup(70);
  RunSeconds(2);
  EXPECT_EQ(BossHolders(), 1);  // once for the two groups
  // The groups start at 60 and 70, so after two seconds the template is held though no fight has
  // begun.
  EXPECT_FALSE(GameInfo::boss.active);
}

TEST_F(BossSystemTest, NoBossOfAGroupBehindTheBattleIsReadAhead) {
  AddGroup(60);
  // Puts the only group behind the battle, as resuming at a later time would.
  GameInfo::boss.bossGroupHeadIndex = 1;
  RunSeconds(2);
  EXPECT_EQ(BossHolders(), 0);
}
