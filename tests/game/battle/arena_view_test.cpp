// Wherever the courier walks, in every chapter's arena and on each shape of phone, the whole of it stays on screen and
// clear of the HUD.
#include <gmock/gmock.h>

#include "engine/canvas/input.h"
#include "engine/canvas/layout_rect.h"
#include "engine/render/display.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_bar.h"
#include "game/battle/arena/box.h"
#include "game/battle/camera/game_camera.h"
#include "game/battle/pickups/collectable_base.h"
#include "game/battle/player/player_presenter.h"
#include "game/battle/screen/state_game.h"
#include "game/framework/states/game_manager.h"
#include "support/battle_test.h"

using namespace Varrow;
using Quorvel::GameManager;

namespace {

struct Case {
  int chapter;
  Vec2 window;
};

void PrintTo(const Case& c, std::ostream* out) {
  *out << "chapter " << c.chapter + 1 << " at " << c.window.x << " x " << c.window.y;
}

class ArenaViewTest : public BattleTest, public testing::WithParamInterface<Case> {
 protected:
  ArenaViewTest() {
    Display::SetWindowSize(static_cast<int>(GetParam().window.x), static_cast<int>(GetParam().window.y));
    StartCampaign(GetParam().chapter);
    RunSeconds(2.5);  // the HUD has come in, and the courier has landed
    visited = Rect::Around(Vec2(Player().presenter->Position()), Vec2(0));
  }

  static Ref<Node> Hud(std::string_view name) { return GameManager::CurrentState()->GetNode()->FindDescendant(name); }

  // The courier from the top of its head to the foot of its health bar, in screen pixels.
  static Rect Figure() {
    const Ref<Node> courier = Player().presenter->GetNode();
    Rect world = courier->FindDescendant("body")->Get<SpriteRenderer>()->Bounds();
    const Rect bar = courier->FindDescendant("hpBar")->Get<WorldBar>()->Bounds();
    world.Include(bar.min);
    world.Include(bar.max);
    const Ref<Camera> camera = GameCamera::Camera();
    return {Vec2(camera->WorldToScreen(Vec3(world.min, 0))), Vec2(camera->WorldToScreen(Vec3(world.max, 0)))};
  }

  // Walks that way for a while, and answers the worst that was seen: how far the courier came into the HUD or out of
  // the screen, in pixels.
  float Walk(Vec2 way, double seconds) {
    const Rect screen = GameManager::CurrentState()->GetLayoutRect()->ScreenRect();
    float worst = 0;
    Input::Steer(way);
    for (int frame = 0; frame < seconds * 60; ++frame) {
      // Nothing to pick up, so that no popup stops the walk.
      for (const Ref<CollectableBase>& pickup : Scene::FindAll<CollectableBase>()) pickup->GetNode()->Destroy();
      for (const Ref<Box>& box : Scene::FindAll<Box>()) box->GetNode()->Destroy();
      RunFrames();
      visited.Include(Vec2(Player().presenter->Position()));
      const Rect figure = Figure();
      worst = std::max({worst, screen.min.x - figure.min.x, figure.max.x - screen.max.x, screen.min.y - figure.min.y,
                        figure.max.y - screen.max.y});
      for (const char* part : {"top", "skillLevelPanel", "bossPanel"}) {
        const Ref<Node> hud = Hud(part);
        if (!hud->ActiveInHierarchy()) continue;
        const Rect rect = hud->Get<LayoutRect>()->ScreenRect();
        if (figure.Overlaps(rect)) worst = std::max(worst, figure.max.y - rect.min.y);
      }
    }
    Input::Steer(Vec2(0));
    return worst;
  }

  Rect visited;  // where the courier has been
};

TEST_P(ArenaViewTest, TheCourierStaysOnScreenAndClearOfTheHud) {
  constexpr float kDiagonal = 0.7071f;
  const Vec2 ways[] = {{0, 1},  {kDiagonal, kDiagonal},   {1, 0},  {kDiagonal, -kDiagonal},
                       {0, -1}, {-kDiagonal, -kDiagonal}, {-1, 0}, {-kDiagonal, kDiagonal}};
  for (const Vec2& way : ways) {
    EXPECT_LE(Walk(way, 4), 0) << "walking " << way.x << ", " << way.y;
    EXPECT_THAT(Popups(), testing::IsEmpty());
  }
  EXPECT_GT(visited.Width(), 14) << "from wall to wall, or as far in the open";
  EXPECT_GT(visited.Height(), 14);
  // The boss's bar takes the place of the level's, a little lower.
  GameManager::CurrentState().As<State_Game>()->SetActiveBossPanel(true);
  RunSeconds(1.5);
  for (const Vec2& way : {Vec2(-kDiagonal, kDiagonal), Vec2(0, 1), Vec2(kDiagonal, kDiagonal)}) {
    EXPECT_LE(Walk(way, 3), 0) << "walking " << way.x << ", " << way.y << " in a boss fight";
  }
}

// Open, a corridor, walled, open, walled: every kind of arena, on the phones the game is made for.
INSTANTIATE_TEST_SUITE_P(Arenas, ArenaViewTest, testing::ValuesIn([] {
                           std::vector<Case> cases;
                           for (int chapter = 0; chapter < 5; ++chapter) {
                             for (const Vec2 window : {Vec2(540, 960), Vec2(600, 800), Vec2(450, 1050)}) {
                               cases.push_back({chapter, window});
                             }
                           }
                           return cases;
                         }()));

}  // namespace
