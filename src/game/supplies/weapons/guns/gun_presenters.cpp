#include "game/supplies/weapons/guns/gun_presenters.h"

#include "engine/animation/animator.h"
#include "engine/render/particle_effect.h"
#include "engine/render/trail_renderer.h"
#include "game/battle/player/player_presenter.h"
#include "game/supplies/weapons/guns/supply_gun_base.h"

namespace Varrow {

void GunPresenter::Describe(Fields& fields) {
  fields("visual", visual).Required();
  fields("shootPoint", shootPoint).Required();
}

void AnimatedGunPresenter::Describe(Fields& fields) {
  GunPresenter::Describe(fields);
  fields("animator", animator).Required();
  fields("muzzleFlash", muzzleFlash).Required();
  fields("shootingSound", shootingSound).Required();
  fields("reloadSound", reloadSound).Required();
}

void AnimatedGunPresenter::PlayShootEffect() {
  PlayWeaponSound(shootingSound);
  muzzleFlash->Play();
  animator->SetFlag("Reload", false);
  animator->SetTrigger("Shoot");
}

void PistolPresenter::PlayReloadEffect() {
  PlayWeaponSound(reloadSound);
  muzzleFlash->Play();
  animator->SetFlag("Reload", true);
}

void PistolPresenterEvolved::Describe(Fields& fields) {
  PistolPresenter::Describe(fields);
  fields("visual2", visual2).Required();
  fields("animator2", animator2).Required();
  fields("shootPoint2", shootPoint2).Required();
  fields("muzzleFlash2", muzzleFlash2).Required();
}

void PistolPresenterEvolved::PlayShootEffect() {
  PistolPresenter::PlayShootEffect();
  muzzleFlash2->Play();
  animator2->SetFlag("Reload", false);
  animator2->SetTrigger("Shoot");
}

void PistolPresenterEvolved::PlayReloadEffect() {
  PistolPresenter::PlayReloadEffect();
  muzzleFlash2->Play();
  animator2->SetFlag("Reload", true);
}

void ShotgunPresenter::Describe(Fields& fields) {
  AnimatedGunPresenter::Describe(fields);
  fields("reloadAnimationLength", reloadAnimationLength).AtLeast(0);
}

void ShotgunPresenter::Check(Problems& problems) const {
  problems.Require(reloadAnimationLength > 0, "a reload needs some time to show");
}

void ShotgunPresenter::PlayReloadEffect(float coolDownTime) {
  muzzleFlash->Play();
  reloadRoutine.Stop();
  reloadRoutine = Run(Reload(coolDownTime - reloadAnimationLength));
}

Routine ShotgunPresenter::Reload(float wait) {
  co_await Seconds(wait);
  PlayWeaponSound(reloadSound);
  animator->SetFlag("Reload", true);
}

void ShotgunPresenterEvolved::Describe(Fields& fields) {
  GunPresenter::Describe(fields);
  fields("shootingSound", shootingSound).Required();
}

void ShotgunPresenterEvolved::PlayShootEffect() {
  if (shootingSound) playingSound.Start(shootingSound);
}

void ShotgunPresenterEvolved::OnUpdate() { playingSound.Tick(Time::Delta()); }

void GunBulletPresenter::Describe(Fields& fields) { fields("trailRenderer", trailRenderer); }

Ref<GunBulletPresenter> GunBulletPresenter::Setup(Vec2 shotVelocity, float range) {
  if (trailRenderer) trailRenderer->Clear();
  sqrRange = range * range;
  velocity = shotVelocity;
  return this;
}

void GunBulletPresenter::OnUpdate() {
  SetPosition(Vec2(Position()) + velocity * Time::Delta());
  // Measured from where the player is now.
  const Vec3 fromPlayer = Position() - Owner().Player().Position();
  if (glm::dot(fromPlayer, fromPlayer) > sqrRange) Destroy();
}

void GunBulletPresenter::OnTriggerEnter(Shape& other) {
  if (TryAttack(other)) Destroy();
}

}  // namespace Varrow
