/*
 * Hangs strips on the camera and handles what runs into them. The base zone joins the camera at
 * its start and goes when the game finishes, while the edge zone also fits its strips to the view.
 * Apart from these, the trigger part sorts what touches it by physics layer.
 */
#include "game/battle/arena/screen_zone_base.h"

#include "game/battle/camera/game_camera.h"
#include "game/battle/entities/enemy_presenter_base.h"
#include "game/battle/modes/game_logic.h"
#include "game/data/app_events.h"
#include "game/data/physics_layer.h"

namespace Varrow {

// Here and not at its start, which a battle that finishes in its first frame would not wait for.
void ScreenZoneBase::OnCreate() {
  App::Events::Gameplay::OnGameFinished.Subscribe(this, [this] { GetNode()->Destroy(); });
}

void ScreenZoneBase::OnStart() { GetNode()->SetParent(GameCamera::Instance()->GetNode(), Keep::World); }

void ScreenEdgeZone::Describe(Fields& fields) {
  fields("leftZone", leftZone).Required();
  fields("rightZone", rightZone).Required();
  fields("topZone", topZone).Required();
  fields("bottomZone", bottomZone).Required();
}

void ScreenEdgeZone::OnStart() {
  ScreenZoneBase::OnStart();
  // The view's top right corner in local space. The left and bottom strips mirror it, so the
  // zone's origin must lie at the middle of the view.
  const Vec3 corner = GetNode()->ToLocal(GameCamera::Camera()->ViewportToWorld({1, 1, 0}));
  const auto place = [](Node& strip, float x, float y) { strip.SetLocalPosition(Vec3(x, y, strip.LocalPosition().z)); };
  place(*rightZone, corner.x, 0);
  place(*leftZone, -corner.x, 0);
  place(*topZone, 0, corner.y);
  place(*bottomZone, 0, -corner.y);
}

void ScreenOutZonePart::OnTriggerEnter(Shape& other) {
  const int layer = other.Layer();
  if (layer == PhysicsLayer::Enemy()) {
    // Anything on the enemy layer without this component passes through untouched.
    if (const Ref<EnemyPresenter_Normal> enemy = other.Get<EnemyPresenter_Normal>())
      GameInfo::logic->EnemyScreenOut(*enemy);
  } else if (layer == PhysicsLayer::NormalProjectile() || layer == PhysicsLayer::BouncingProjectile()) {
    if (const Ref<IEndsOffScreen> shot = other.Get<IEndsOffScreen>()) {
      // Marked first, since the object still exists until the frame ends.
      shot->leftScreen = true;
      other.GetNode()->Destroy();
    }
  }
}

}  // namespace Varrow
