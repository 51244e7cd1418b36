/*
 * Leaves something behind when an enemy dies. The base class waits for the enemy's OnSetup, stores
 * its secondary attack and subscribes to OnDie, which calls the derived Drop: a pooled damage zone
 * or a cloned launcher.
 */
#include "game/enemies/add_ons/enemy_droppers.h"

#include "game/battle/arena/spawn_points.h"
#include "game/battle/entities/enemy_presenter_base.h"
#include "game/enemies/projectiles/projectile_launcher.h"

namespace Varrow {

void EnemyDropperBase::Describe(Fields& fields) { fields("enemy", enemy).Required(); }

void EnemyDropperBase::OnCreate() {
  // Subscribed once, at creation; each OnSetup then reads the attack anew and renews the OnDie
  // handler.
  enemy->OnSetup.Subscribe(this, [this] { Setup(enemy->SecondaryAtk()); });
}

void EnemyDropperBase::Setup(float attack) {
  atk = attack;
  enemy->OnDie.Subscribe(this, [this] { Drop(); });  // the pool dropped the last life's handler
}

void EnemyDamageZoneDropperOnDie::Describe(Fields& fields) {
  EnemyDropperBase::Describe(fields);
  fields("damageZoneTemplate", damageZoneTemplate).Required();
}

void EnemyDamageZoneDropperOnDie::Drop() {
  damageZonePool.Take(damageZoneTemplate, Position()).Setup(enemy->Type(), Atk());
}

void EnemyProjectitleDropperOnDie::Describe(Fields& fields) {
  EnemyDropperBase::Describe(fields);
  fields("launcherTemplate", launcherTemplate).Required();
}

void EnemyProjectitleDropperOnDie::Check(Problems& problems) const {
  // A missing template passes here, as Describe already marks it required.
  problems.Require(!launcherTemplate || launcherTemplate->destroyAtEnd, "spent launchers would pile up in the arena");
}

void EnemyProjectitleDropperOnDie::Drop() {
  const Ref<ProjectileLauncher> launcher = Clone(launcherTemplate, Position(), Math::kNoRotation, Playground::Root());
  launcher->Setup(Atk());
  // Target minus origin points at the player: from (2, 0, 0) to (5, 0, 0) gives (3, 0, 0).
  launcher->Launch(PlayerPosition() - Position());
}

}  // namespace Varrow
