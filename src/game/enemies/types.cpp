/*
 * Passes the enemy, projectile and boss classes to the engine's type registry, in calls grouped by
 * role. The function has no state or branches of its own, so changing the set means editing one
 * list here and including the class's header above.
 */
#include "game/enemies/types.h"

#include "engine/assets/types.h"
#include "game/battle/entities/boss_animation.h"
#include "game/battle/entities/boss_visual.h"
#include "game/battle/entities/enemy_countdowns.h"
#include "game/battle/entities/enemy_movement.h"
#include "game/battle/entities/enemy_presenter_base.h"
#include "game/battle/entities/enemy_visual.h"
#include "game/enemies/add_ons/enemy_droppers.h"
#include "game/enemies/add_ons/enemy_shooters.h"
#include "game/enemies/bosses/behaviors/chase.h"
#include "game/enemies/bosses/behaviors/chaser_head.h"
#include "game/enemies/bosses/behaviors/enemy_spawner.h"
#include "game/enemies/bosses/behaviors/jump_attack.h"
#include "game/enemies/bosses/behaviors/poison_thrower.h"
#include "game/enemies/bosses/behaviors/rage.h"
#include "game/enemies/bosses/behaviors/shooting.h"
#include "game/enemies/bosses/behaviors/sprint.h"
#include "game/enemies/bosses/behaviors/toxic_trail.h"
#include "game/enemies/bosses/behaviors/walk.h"
#include "game/enemies/bosses/boss_state_machine.h"
#include "game/enemies/bosses/sound_cue.h"
#include "game/enemies/projectiles/chaser.h"
#include "game/enemies/projectiles/projectile_kinds.h"
#include "game/enemies/projectiles/projectile_launcher.h"

// The using directive stays inside the body, so the Varrow names do not spill into the global
// namespace, where this function itself is declared.
void RegisterEnemyTypes() {
  using namespace Varrow;
  Types::Register<EnemyPresenter_Normal, EnemyPresenter_MiniBoss, EnemyPresenterDestroyer, EnemyPresenterLifeTime>();
  Types::Register<EnemyMovement_Chase, EnemyMovement_ChaseAndWait, EnemyMovement_Directional,
                  EnemyMovement_Stationary>();
  Types::Register<EnemyVisual_SingleRenderer, EnemyVisual_MultiRenderer>();
  Types::Register<EnemyProjectileLauncher_Single, EnemyProjectileLauncher_Multiple, EnemyDamageZone,
                  EnemyDamageZoneDropperOnDie, EnemyProjectitleDropperOnDie>();
  // ProjectileLauncher holds a template of ProjectileBase, yet the base itself is not in the list,
  // only more specific projectile classes are.
  Types::Register<EnemyProjectile, EnemyBouncerProjectile, EnemyChaserProjectile, EnemyExplodableProjectile,
                  EnemyMultiplierProjectile, Chaser, ProjectileLauncher>();
  Types::Register<BossPresenter_SimpleStateMachine, BossVisual_Simple, BossAnimation, SoundCue>();
  Types::Register<BossBehavior_Chase, BossBehavior_Walk, BossBehavior_Rage, BossBehavior_Sprint,
                  BossBehavior_JumpAttack>();
  // BossBehavior_ChaserHead and BossChaserHead are two separate classes with similar names, and
  // each needs its own entry.
  Types::Register<BossBehavior_EnemySpawner, BossBehavior_ToxicTrail, BossBehavior_PoisonThrower,
                  BossBehavior_Projectile, BossBehavior_ChaserHead, BossChaserHead>();
}
