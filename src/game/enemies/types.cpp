#include "game/enemies/types.h"

#include "engine/assets/types.h"
#include "game/enemies/bosses/boss_animation.h"
#include "game/enemies/bosses/boss_visual.h"
#include "game/enemies/enemy_countdowns.h"
#include "game/enemies/enemy_movement.h"
#include "game/enemies/enemy_presenter_base.h"
#include "game/enemies/enemy_visual.h"

void RegisterEnemyTypes() {
  using namespace Varrow;
  Types::Register<EnemyPresenter_Normal, EnemyPresenter_MiniBoss, EnemyPresenterDestroyer, EnemyPresenterLifeTime>();
  Types::Register<EnemyMovement_Chase, EnemyMovement_ChaseAndWait, EnemyMovement_Directional,
                  EnemyMovement_Stationary>();
  Types::Register<EnemyVisual_SingleRenderer, EnemyVisual_MultiRenderer>();
  Types::Register<BossVisual_Simple, BossAnimation>();
}
