/*
 * Throws globs that turn into poison puddles. One routine first picks and marks the spots, a frame
 * apart, then throws a glob at each and ends the behavior without waiting for them to land. A
 * glob's end event takes a puddle from the second pool, so the damage comes from the puddles
 * alone.
 */
#include "game/enemies/bosses/behaviors/poison_thrower.h"

#include "game/enemies/bosses/behaviors/ground_marks.h"

namespace Varrow {

void BossBehavior_PoisonThrower::Describe(Fields& fields) {
  BossBehaviorBase::Describe(fields);
  fields("alarmTemplate", alarmTemplate).Required();
  fields("projectileTemplate", projectileTemplate).Required();
  fields("damageZoneTemplate", damageZoneTemplate).Required();
  fields("projectileCount", projectileCount).AtLeast(0);
  fields("projectileSpeed", projectileSpeed).Positive();
  fields("maxRange", maxRange).Positive();
  fields("lookAtPlayer", lookAtPlayer);
}

void BossBehavior_PoisonThrower::StartBehavior() {
  BossBehaviorBase::StartBehavior();
  Animate(&BossAnimation::PlayThorw);
  Run(Throw());
}

Routine BossBehavior_PoisonThrower::Throw() {
  std::vector<Vec3> spots;
  // The count is a fraction-capable float and rounds up: 2.5 gives three spots.
  while (static_cast<float>(spots.size()) < projectileCount) {
    // A spot beyond the range is pulled in along its line: with a range of 10, one 25 away ends up
    // 10 away. At speed 2 its mark then stays for 5 seconds, the time of the flight.
    const Vec2 offset = Math::ClampLength(Vec2(RandomFightSpot() - Position()), maxRange);
    spots.push_back(Position() + Vec3(offset, 0));
    MarkGround(alarmTemplate, spots.back(), glm::length(offset) / projectileSpeed);
    co_await NextFrame();
  }
  co_await NextFrame();
  for (const Vec3& spot : spots) {
    ThrowAt(spot);
    co_await NextFrame();
  }
  EndBehavior();
}

void BossBehavior_PoisonThrower::ThrowAt(Vec3 spot) {
  // Runs for new globs only. A reused one still has its subscription, and another at each throw
  // would leave several puddles at one landing.
  ProjectileBase& glob = projectilePool.Take(projectileTemplate, Position(), [this](ProjectileBase& clone) {
    clone.OnDestroy.Subscribe(
        [zones = damageZonePool, zone = damageZoneTemplate, attack = owner->SecondaryAtk()](ProjectileBase& landed) {
          zones->Take(zone, landed.Position()).Setup(EntityType::BossEnemy, attack);
        });
  });
  const Vec3 offset = spot - Position();
  glob.Setup(Math::Normalized(offset), 0, projectileSpeed, glm::length(offset) / projectileSpeed);
}

void BossBehavior_PoisonThrower::OnTickState(float /*deltaTime*/) {
  if (lookAtPlayer) FaceTarget();
}

void BossBehavior_PoisonThrower::OnDestroyed() {
  // Globs still in flight can take puddles from the closed pool; these are new ones that destroy
  // themselves when they end.
  projectilePool.Close();
  damageZonePool->Close();
}

}  // namespace Varrow
