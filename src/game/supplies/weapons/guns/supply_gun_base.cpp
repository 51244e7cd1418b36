#include "game/supplies/weapons/guns/supply_gun_base.h"

#include "engine/core/format.h"
#include "game/battle/player/character_visual.h"
#include "game/battle/player/player_presenter.h"
#include "game/supplies/weapons/guns/gun_presenters.h"

namespace Varrow {

void SupplyGunBase::Describe(Fields& fields) {
  WeaponSupplyBase::Describe(fields);
  fields("bulletTemplate", bulletTemplate).Required();
  fields("aimDirectionTemplate", aimDirectionTemplate).Required();
  fields("bulletCount", bulletCount);
  fields("bulletSpeed", bulletSpeed).Positive();
  fields("range", range).Positive();
  fields("cooldown", cooldown).Positive();
  fields("forceToEnemy", forceToEnemy).AtLeast(0);
}

std::string SupplyGunBase::ToString() const {
  return Format("{0}: level: {1}, count:{2}, atkMul: {3}, cooldown:{4}", Ability::ToString(), level, bulletCount,
                atkMultiplier, ActualCoolDown());
}

void SupplyGunBase::OnDetach() {
  WeaponSupplyBase::OnDetach();
  if (held) held->GetNode()->Destroy();
  if (cursor) cursor->Destroy();
}

Vec3 SupplyGunBase::ActualBulletScale() const { return ScaledSize(bulletTemplate->GetNode()->LocalScale()); }

Ref<GunBulletPresenter> SupplyGunBase::SpawnBullet(Vec2 position, Vec2 direction) {
  const Ref<GunBulletPresenter> bullet = Take(bulletTemplate, position);
  bullet->GetNode()->SetLocalScale(ActualBulletScale());
  bullet->Setup(direction * ActualSpeed(), range);
  bullet->GetNode()->SetRight(direction);
  return bullet;
}

void SupplyGunBase::Hold(Ref<GunPresenter> gun) {
  const Ref<Node> character = Player().Visual()->GetNode();
  held = ::Clone(gun, character);
  cursor = ::Clone(aimDirectionTemplate, character);
}

float SupplyGunBase::AimAngle() const {
  const Vec2 facing = Player().ForwardDirection();
  const Vec2 right = Player().GetNode()->Right();
  const float angle = glm::length(facing) * glm::length(right) < 1e-15f ? 0 : -Math::SignedAngle(facing, right);
  // Seen through the character's mirror while it faces left.
  return Player().Flip() ? angle - 180 : angle;
}

void SupplyGunBase::Aim() {
  const float angle = AimAngle();
  cursor->SetAngle(angle);
  held->Visual()->SetAngle(angle);
}

}  // namespace Varrow
