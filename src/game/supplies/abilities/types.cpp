/*
 * Registers the ability classes with the engine's type registry in one call, together with the
 * components that some of them clone. The groups largely follow the headers, so a class added to
 * one of those is not registered until it is named here too.
 */
#include "game/supplies/abilities/types.h"

#include "engine/assets/types.h"
#include "game/battle/pickups/ability_collector.h"
#include "game/battle/pickups/collector_presenter.h"
#include "game/supplies/abilities/attack_abilities.h"
#include "game/supplies/abilities/defence_abilities.h"
#include "game/supplies/abilities/enemy_kill_explosion.h"
#include "game/supplies/abilities/enemy_killed_pickup_drop.h"
#include "game/supplies/abilities/healing_abilities.h"
#include "game/supplies/abilities/kill_abilities.h"
#include "game/supplies/abilities/spd_reduction.h"
#include "game/supplies/abilities/speed_abilities.h"
#include "game/supplies/abilities/start_abilities.h"
#include "game/supplies/abilities/stat_abilities.h"

void RegisterAbilityTypes() {
  using namespace Varrow;
  Types::Register<Ability_Collector>();
  Types::Register<CriticalChance, InstantKillChance, DmgToBossBooster, KunaiDmgBooster, BossKillAtkBooster>();
  Types::Register<CollectorPresenter>();
  Types::Register<InvisibleByHp, DmgBoosterByHp, ReceivedDmgReduction_Timed>();
  // The presenter is listed beside its ability because the ability's template field refers to it;
  // the same goes for SpdReductionPresenter below.
  Types::Register<EnemyKillExplosion, ExplosionPresenter>();
  Types::Register<EnemyKilledPickupDrop>();
  Types::Register<HealByLevelUp, HealMultiplierAbility, BossKillHealer, FoodHealBooster, HealOnMove>();
  // KillStepAbility itself is not listed, as it serves only as the base of these four.
  Types::Register<AtkBoosterByEnemyKilled, EnemyKillHeal, EnemyKillImmunity, EnemyKillSpdBooster>();
  Types::Register<SpdReduction, SpdReductionPresenter>();
  Types::Register<SpdUnitBooster, SpdBoosterByHp, FoodSpdBooster>();
  Types::Register<DarkzoneVisionAbility, RefreshSupplyChoiceAbility, SupplyChoiceAbility, SupplyLevelUp>();
  Types::Register<AtkBooster, HpBooster, SpeedBoosterAbility>();
}
