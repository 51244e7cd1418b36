/*
 * Checks the arena in a running campaign: the tiles under the player, the walls and the fence, the
 * boxes, and the enemies left behind. Each test starts a campaign, sets up its case by steering,
 * spawning or calling the arena directly, and then reads positions and counts from the scene.
 */
#include "engine/canvas/input.h"
#include "engine/render/sprite_renderer.h"
#include "game/battle/arena/box.h"
#include "game/battle/arena/environment.h"
#include "game/battle/arena/fence.h"
#include "game/battle/arena/playground.h"
#include "game/battle/arena/screen_zone_base.h"
#include "game/battle/camera/game_camera.h"
#include "game/battle/entities/enemy_presenter_base.h"
#include "game/battle/loaders/factory_creators.h"
#include "game/battle/pickups/collectable_base.h"
#include "game/battle/player/player_presenter.h"
#include "game/battle/systems/enemy_system.h"
#include "game/data/config/config.h"
#include "game/data/factory.h"
#include "support/battle_test.h"

using namespace Varrow;

namespace {

class ArenaTest : public BattleTest {
 protected:
  // Steers for the given time, then lets go and runs two more frames, so that positions are read
  // after the release has been handled.
  void Walk(Vec2 direction, double seconds) {
    Input::Steer(direction);
    RunSeconds(seconds);
    Input::Cancel();
    RunFrames(2);
  }

  static Ref<Environment> Ground() { return Playground::Instance()->CurrentEnvironment(); }
};

TEST_F(ArenaTest, TheTilesKeepThePlayerOnTheMiddleOne) {
  StartCampaign();
  const Vec2 tile = Factory::Environments::GetTileSpriteRenderer(1)->Bounds().Size();
  // Each pair is the player's place and the expected middle tile, both counted in tiles. The
  // middle changes half a tile out: 0.49 stays on 0, 0.51 moves to 1, and -1.6 gives -2.
  const std::pair<Vec2, Vec2> middleForPlayer[] = {
      {{0.49f, 0}, {0, 0}}, {{0.51f, 0}, {1, 0}}, {{0.49f, -0.6f}, {0, -1}}, {{-0.6f, -1.6f}, {-1, -2}}};
  for (const auto& [player, middle] : middleForPlayer) {
    Ground()->UpdateTiles(Vec3(player * tile, 0));
    // Starts inside out, so that the first centre included sets both corners.
    Rect centers{Vec2(1e9f), Vec2(-1e9f)};
    for (const Node* child : Ground()->GetNode()->Children()) centers.Include(child->Position());
    // The outermost centres lie one tile to each side of the middle, which makes a span of two
    // tiles.
    EXPECT_EQ(centers, Rect::Around(middle * tile, tile * 2.0f));
  }
}

TEST_F(ArenaTest, WallsHoldThePlayerIn) {
  for (const auto& [chapter, halfWidth] : {std::pair{1, 8.0f}, {2, 9.0f}, {4, 9.0f}}) {
    StartCampaign(chapter);
    GameInfo::playerIsProgressing = false;  // gathers no gems
    RunSeconds(1.5);
    Walk({1, 0}, 6);
    // The player's centre stops 0.45 short of the wall, so a half width of 8 gives 7.55.
    EXPECT_NEAR(Player().presenter->Position().x, halfWidth - 0.45f, 0.1f) << "chapter " << chapter;
    Logic().GameFinished(GameFinishState::Pause);
    RunSeconds(1);
    // Ending the battle must also take down what the arena had put up, or it would pile up from
    // chapter to chapter.
    EXPECT_EQ(Playground::Root()->ChildCount(), 1);
    EXPECT_FALSE(Scene::FindFirst<ScreenZoneBase>());
  }
}

TEST_F(ArenaTest, BoxesComeOneToAPointAndOpenOnceToThePlayerAlone) {
  // With so short an interval, ten seconds are ample for every pickup point to get its box.
  Config::Instance().gameplay.pickupSpawnInterval = 0.01f;
  StartCampaign();
  GameInfo::playerIsProgressing = false;
  RunSeconds(10);
  const auto boxes = Scene::FindAll<Box>();
  ASSERT_EQ(boxes.size(), Scene::FindAll<EnvironmentPickupPoint>().size());

  const size_t pickups = Scene::FindAll<CollectableBase>().size();
  // Answers how many pickups have appeared since the count above, not how many this hit dropped.
  // The second 1 from the player therefore means that a box already open gave nothing more.
  const auto attack = [&](IAttacker& attacker) {
    auto hit = MessageData::AttackData::Setup(attacker, 1, 1, *boxes[0]);
    boxes[0]->Damage(hit, [] { ADD_FAILURE() << "a box shows no number"; });
    return Scene::FindAll<CollectableBase>().size() - pickups;
  };
  EXPECT_EQ(attack(*SpawnEnemy({0, 20})), 0u);
  EXPECT_EQ(attack(*Player().presenter), 1u);
  EXPECT_EQ(attack(*Player().presenter), 1u);
  RunSeconds(6);
  // The opened box is gone by now, and the equal count shows that another has come in its stead.
  EXPECT_FALSE(boxes[0]);
  EXPECT_EQ(Scene::FindAll<Box>().size(), boxes.size());
}

TEST_F(ArenaTest, AFenceHoldsAndHurtsThePlayerAndDrawsPointsInside) {
  Config::SetGodMode(false);
  StartCampaign();
  const Ref<Fence> fence = Factory::Environments::CreateFence(2, Playground::Root());
  fence->SetPosition(Vec2(0, 5));
  fence->Setup(30);
  for (int i = 0; i < 100; ++i) {
    // borderSize reaches from the centre to the edge, hence the doubling; the extra 0.001 forgives
    // rounding for a point right on the border.
    EXPECT_TRUE(Rect::Around({0, 5}, fence->borderSize * 2.001f).Contains(Fence::GetRandomPositionInside(*fence)));
  }
  RunSeconds(1.5);
  Walk({-1, 0}, 3.5);
  EXPECT_GT(Player().presenter->Position().x, -fence->borderSize.x);
  EXPECT_LT(Player().stats.currentHealth, Player().stats.maxHealth);
}

TEST_F(ArenaTest, OnlyOrdinaryEnemiesAreBroughtBackFromBeyondTheView) {
  StartCampaign();
  RunFrames(2);
  const auto straggler = SpawnEnemy({-27, 0});
  // It has no speed of its own, so a change of its position could only come from being brought
  // back.
  const auto miniBoss = Logic().TryGetSystem<EnemySystem>()->SpawnEnemy(
      {.type = EnemyType::MiniBoss, .speed = 0, .diamondDropChance = {}}, BalanceKit::EnemySpawnType::Solo, {0, 27, 0});
  RunFrames(5);
  EXPECT_GE(straggler->Position().x, 0);  // ahead of the player
  EXPECT_LT(glm::length(straggler->Position()), 22.5f);
  EXPECT_EQ(miniBoss->Position(), Vec3(0, 27, 0));

  const Rect view = GameCamera::Camera()->WorldBounds();
  EXPECT_NEAR(Scene::Find("leftZone")->Position().x, view.min.x, 1e-3f);
  EXPECT_NEAR(Scene::Find("topZone")->Position().y, view.max.y, 1e-3f);
}

}  // namespace
