#include "engine/canvas/image.h"
#include "game/battle/arena/playground.h"
#include "game/battle/pickups/pickups.h"
#include "game/battle/player/player_presenter.h"
#include "game/battle/screen/ui_chest_indicator.h"
#include "game/data/config/config.h"
#include "game/enemies/bosses/boss_presenter_base.h"
#include "game/enemies/enemy_presenter_base.h"
#include "support/battle_test.h"

using namespace Varrow;

namespace {

class BattleLevelTest : public BattleTest {
 protected:
  void StartBosses(int startTime, int count) {
    Config::SetGodMode(true);
    GameInfo::boss.bossGroups = {
        {.startTime = startTime, .bosses = std::vector<BalanceKit::BossBalanceModel>(count, {.hp = 1e8f})}};
    GameInfo::surviveTimer = static_cast<float>(startTime);
    RunSeconds(1.2 + Config::Gameplay().boss.showGroundAlert + 0.5);
    ASSERT_TRUE(GameInfo::boss.active);
  }

  static void Slay(IDamageable& victim) {
    auto hit = MessageData::AttackData::Setup(*Player().presenter, 1, 1e9f, victim);
    victim.Damage(hit, [] {});
  }

  template <class Pickup>
  static size_t Count() {
    return Playground::Root()->GetAllInChildren<Pickup>().size();
  }
};

TEST_F(BattleLevelTest, ABossGroupClearsTheArenaShowsItsHealthAndLeavesRewards) {
  StartCampaign();
  const Ref<EnemyPresenterBase> enemy = SpawnEnemy({0, -19}, 1e6f);
  StartBosses(30, 2);
  EXPECT_TRUE(enemy->IsDead());
  EXPECT_EQ(Player().stats.KillCount(), 0);

  Slay(*GameInfo::boss.currentBosses.at(0));
  EXPECT_EQ(Count<EnvironmentDesign>() + Count<Heal>() + Count<Magnet>() + Count<SkillChest>(), 4u);
  RunFrames();
  EXPECT_NEAR(Scene::Find("bossHpBar")->Get<Image>()->FillAmount(), 0.5f, 0.01f) << "overkill counts as 0";

  EXPECT_TRUE(UiChestIndicator::CurrentTarget());
  Logic().GameFinished(GameFinishState::Pause);
  EXPECT_FALSE(UiChestIndicator::CurrentTarget());
  EXPECT_EQ(GameInfo::boss.BossesHpPercent(), 0);
}

TEST_F(BattleLevelTest, ABossAtTheVeryEndMustBeBeatenAndLeavesOnlyACard) {
  StartCampaign();
  StartBosses(GameInfo::level.duration, 1);
  Slay(*GameInfo::boss.currentBosses.at(0));
  EXPECT_EQ(Count<EnvironmentDesign>(), 1u);
  EXPECT_EQ(Count<SkillChest>(), 0u);

  RunSeconds(Config::Gameplay().boss.delayAfterBossDie + 1.5);
  EXPECT_EQ(GameInfo::finishState, GameFinishState::Win);
  EXPECT_EQ(Player().stats.grabbedDesignCard, 1);
}

TEST_F(BattleLevelTest, AnEnemyLeftBehindComesBackAheadUnlessTheArenaIsClosed) {
  StartCampaign();
  const Ref<EnemyPresenterBase> enemy = SpawnEnemy({19, 0});
  const auto bringBack = [&](EnvironmentType arena) {
    GameInfo::level.environmentType = arena;
    enemy->SetPosition(Vec2(50, 50));
    Logic().EnemyScreenOut(*enemy);
    return Vec2(enemy->Position());
  };
  const auto& area = Config::Gameplay().wave.respawnConfig;
  Player().presenter->Move({-1, 1});
  for (int draw = 0; draw < 8; ++draw) {
    const Vec2 open = bringBack(EnvironmentType::Open);
    EXPECT_TRUE(open.x <= 0.2f && open.y >= -0.2f);
    EXPECT_NEAR(glm::length(open), area.openSpawnRadius, area.openSpawnEdgeThickness + 0.2f);

    const Vec2 corridor = bringBack(EnvironmentType::Vertical);
    EXPECT_LE(std::abs(corridor.x), area.verticalSpawnWidth / 2);
    EXPECT_NEAR(std::abs(corridor.y), area.verticalSpawnHight / 2, area.verticalSpawnEdgeThickness + 0.2f);
  }
  EXPECT_EQ(bringBack(EnvironmentType::Close), Vec2(50, 50));
}

TEST_F(BattleLevelTest, TenBattlesLeaveAsManyObjectsAsOne) {
  std::vector<int> counts;
  for (int battle = 0; battle < 10; ++battle) {
    StartTrial(battle % 5, 0);
    for (int i = 0; i < 12; ++i) SpawnEnemy(Math::Direction(30.0f * i) * 5.0f);
    RunSeconds(4);
    Logic().OpenSupplyChoice(Player());
    Logic().OpenGoldChest(Player());
    Logic().GameFinished(battle % 2 ? GameFinishState::Lose : GameFinishState::Pause);
    if (battle % 2) CloseResult();
    RunSeconds(6);
    counts.push_back(Scene::ObjectCount());
  }
  EXPECT_THAT(counts, testing::Each(counts.front()));
}

}  // namespace
