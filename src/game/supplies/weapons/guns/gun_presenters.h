#pragma once

#include "game/supplies/weapons/weapon_presenter.h"
#include "game/supplies/weapons/weapon_sound.h"

class Animator;
class Body;
class ParticleEffect;
class TrailRenderer;

namespace Varrow {

class SupplyGunBase;

// A gun held on the character. Its art points right; `visual` is what turns to aim.
class GunPresenter : public Component {
 public:
  void Describe(Fields& fields) override;

  Ref<Node> Visual() const { return visual; }
  Ref<Node> ShootPoint() const { return shootPoint; }
  virtual void PlayShootEffect() = 0;

 private:
  Ref<Node> visual;
  Ref<Node> shootPoint;  // the muzzle
};

// A gun with a flash at the muzzle and a machine with the trigger "Shoot" and the flag "Reload".
class AnimatedGunPresenter : public GunPresenter {
 public:
  void Describe(Fields& fields) override;

  void PlayShootEffect() override;

 protected:
  Ref<Animator> animator;
  Ref<ParticleEffect> muzzleFlash;
  WeaponSound shootingSound;
  WeaponSound reloadSound;
};

class PistolPresenter : public AnimatedGunPresenter {
 public:
  virtual void PlayReloadEffect();
};

// Two pistols, one in each hand; they flash and reload together, and the first makes the sound.
class PistolPresenterEvolved final : public PistolPresenter {
 public:
  void Describe(Fields& fields) override;

  Ref<Node> Visual2() const { return visual2; }
  Ref<Node> ShootPoint2() const { return shootPoint2; }
  void PlayShootEffect() override;
  void PlayReloadEffect() override;

 private:
  Ref<Node> visual2;
  Ref<Animator> animator2;
  Ref<Node> shootPoint2;
  Ref<ParticleEffect> muzzleFlash2;
};

// Reloads at the end of its cooldown, in time for the next fan.
class ShotgunPresenter final : public AnimatedGunPresenter {
 public:
  void Describe(Fields& fields) override;
  void Check(Problems& problems) const override;

  void PlayReloadEffect(float coolDownTime);
  float ReloadAnimationLength() const { return reloadAnimationLength; }

 private:
  Routine Reload(float wait);

  float reloadAnimationLength = 1;  // seconds
  RoutineHandle reloadRoutine;
};

// Fires a stream, and its sound goes on for as long as it is held.
class ShotgunPresenterEvolved final : public GunPresenter {
 public:
  void Describe(Fields& fields) override;

  void PlayShootEffect() override;  // starts the sound

 private:
  void OnUpdate() override;

  WeaponSound shootingSound;
  SoundLoop playingSound;
};

// Flies straight on and hits the first enemy it touches, or goes once it is out of range of the player.
class GunBulletPresenter final : public AttackerSupplyPresenterBase<SupplyGunBase>, public ITriggerListener {
 public:
  void Describe(Fields& fields) override;

  Ref<GunBulletPresenter> Setup(Vec2 velocity, float range);
  void Destroy() { Finish(); }

 private:
  void OnUpdate() override;
  void OnTriggerEnter(Shape& other) override;

  Ref<TrailRenderer> trailRenderer;  // may be none

  Vec2 velocity{0};
  float sqrRange = 0;
};

}  // namespace Varrow
