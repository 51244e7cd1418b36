/*
 * Checks how the battle camera follows a target in the three arena kinds, how it zooms on
 * schedule, and where the arrow to an unseen chest is placed. The fixture fixes the window size
 * and the camera settings, because the expected positions are worked out from them. The camera is
 * shared through GameCamera, so the size or HUD share set by one step carries on to the next until
 * it is changed or reset.
 */
#include "game/battle/camera/camera_system.h"

#include "engine/render/display.h"
#include "game/battle/camera/game_camera.h"
#include "game/battle/screen/ui_chest_indicator.h"
#include "game/data/config/config.h"
#include "game/data/info/game_info.h"
#include "support/game_test.h"
#include "support/vector_matchers.h"

using namespace Varrow;

namespace {

class BattleCameraTest : public GameTest {
 protected:
  BattleCameraTest() {
    Display::SetWindowSize(540, 960);  // a view 11.25 wide each way at the base size of 20
    Config::Instance().gameplay.camera = {.zoomConfigs = {{.offset = 10, .duration = 1}, {.offset = -5, .duration = 0}},
                                          .closedWidthBound = 33};
  }

  static Vec3 CameraPosition() { return GameCamera::Instance()->Position(); }

  Ref<Node> target = Node::Create("target");
};

TEST_F(BattleCameraTest, EachArenaKindFollowsInItsOwnWay) {
  // Each call starts the target at the origin, builds a fresh system there and ticks once by 0.5,
  // which covers half the way: a target at {40, 8} gives {20, 4}.
  const auto follow = [&]<class System>(Vec2 to) {
    target->SetPosition(Vec2(0));
    System system(target);
    target->SetPosition(to);
    system.Tick(0.5f);
    return CameraPosition();
  };
  EXPECT_THAT(follow.operator()<CameraSystem>({40, 8}), IsAbout(Vec3(20, 4, -20)));
  EXPECT_THAT(follow.operator()<ClosedCameraSystem>({10, 8}), IsAbout(Vec3(5, 0, -20)));
  // The bound of 33 reaches 16.5 to each side, and the view takes 11.25 of it, which leaves the
  // camera 5.25. Half of 10 is 5 and fits; half of 11 is 5.5 and does not, so x stays at 0 where a
  // clamp would give 5.25.
  EXPECT_THAT(follow.operator()<ClosedCameraSystem>({11, 8}), IsAbout(Vec3(0, 0, -20))) << "held, not clamped";
  EXPECT_THAT(follow.operator()<VerticalCameraSystem>({1, 8}), IsAbout(Vec3(0, 4, -20)));

  // The view is 40 high, so a quarter is 10. The middle of the rest lies 5 below the middle of the
  // view, hence the camera at y 5.
  GameCamera::SetHudShare(0.25f);
  EXPECT_THAT(follow.operator()<ClosedCameraSystem>({0, 8}), IsAbout(Vec3(0, 5, -20)))
      << "the centre line in the middle of what the HUD leaves free";
}

TEST_F(BattleCameraTest, ZoomsOnScheduleAndAnInstantZoomEndsARunningOne) {
  GameInfo::level.zoomCameras = {{.time = 5, .id = 7}, {.time = 5, .id = 0}, {.time = 9, .id = 1}};
  CameraSystem system(target);
  GameInfo::surviveTimer = 5;
  // One tick takes one due entry, so the two entries at time 5 need two ticks.
  system.Tick(0);
  RunSeconds(0.5);
  EXPECT_EQ(GameCamera::CurrentCameraSize(), 20) << "an unknown id takes its turn";
  system.Tick(0);
  RunSeconds(0.5);
  EXPECT_NEAR(GameCamera::CurrentCameraSize(), 25, 0.3);

  GameInfo::surviveTimer = 9;
  system.Tick(0);
  RunSeconds(1);
  // Offsets count from the base size of 20, not from the current one, so this is 20 - 5. The zoom
  // to 30 was half done; had it gone on, the size would not rest at 15.
  EXPECT_EQ(GameCamera::CurrentCameraSize(), 15);

  // A zoom to 40 is under way when Reset is called, and must not pull the size away from 20
  // afterwards.
  GameCamera::SetOrthoSize(40, 1);
  GameCamera::Reset(Vec3(0));
  RunSeconds(1);
  EXPECT_EQ(GameCamera::CurrentCameraSize(), 20);
}

TEST_F(BattleCameraTest, TheChestArrowPointsToTheOldestChestOutOfView) {
  GameCamera::Reset(Vec3(0));
  const Ref<UiChestIndicator> arrow =
      Spawn(R"({"UiChestIndicator": {"widthRange": [0.1, 0.9], "heightRange": [0.1, 0.9]},
                                                "children": {"indicator": {}}})")
          ->Get<UiChestIndicator>();
  const auto place = [&] {
    return Vec2(GameCamera::Camera()->WorldToViewport(GameCamera::Camera()->ScreenToWorld(arrow->Position())));
  };
  const Ref<Node> later = Node::Create("later");
  later->SetPosition(Vec2(-90, 0));
  UiChestIndicator::Add(target);
  UiChestIndicator::Add(later);
  arrow->Tick(0);
  // The oldest chest is in view at the origin, so the arrow hides even though the later chest is
  // far outside.
  EXPECT_FALSE(arrow->GetNode()->ActiveSelf());

  target->SetPosition(Vec2(0, 50));
  arrow->Tick(0);
  EXPECT_THAT(place(), IsAbout(Vec2(0.5f, 0.9f)));
  EXPECT_NEAR(arrow->indicator->Angle(), 90, 0.01);

  target->DestroyImmediately();
  arrow->Tick(0.1f);
  // The next chest lies straight to the left, which puts the arrow's goal at {0.1, 0.5}. Half the
  // way there from {0.5, 0.9} is {0.3, 0.7}.
  EXPECT_THAT(place(), IsAbout(Vec2(0.3f, 0.7f))) << "half the way to the next chest's side";
}

}  // namespace
