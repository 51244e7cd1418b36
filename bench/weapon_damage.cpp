/*
 * Runs one simulated battle per weapon and prints the damage that the weapon deals per second. The
 * battle first warms up, then the player's damage total for that weapon is read before and after
 * the measured frames.
 */
#include "weapon_damage.h"

#include <fmt/format.h>

#include "crowd_battle.h"
#include "game/battle/player/player_logic.h"
#include "game/data/config/config.h"
#include "game/data/info/game_info.h"
#include "support/weapon_rows.h"

using namespace Varrow;

namespace {

constexpr int kEnemies = 300;
constexpr int kWarmFrames = 3 * 60;
constexpr int kMeasuredFrames = 30 * 60;
constexpr int kLevel = 5;

}  // namespace

void MeasureWeaponDamage() {
  // Each weapon is held alone, so the battles start without the default one.
  auto& defaults = Config::Instance().campaignMode.defaultPlayersSupplies;
  // A copy, not a reference, because the shared configuration is emptied next and put back after
  // the last weapon.
  const auto kept = defaults;
  defaults.clear();
  for (const WeaponRow& row : kWeaponRows) {
    const Shared<SupplyDefinition> weapon = SupplyNamed(row.name);
    CrowdBattle battle(kEnemies, 0, {}, CrowdBattle::Walk::InCircles);
    PlayerLogic& logic = *GameInfo::Player().logic;
    for (int level = 1; level <= kLevel; ++level) logic.LearnNextLevel(weapon);
    for (int i = 0; i < kWarmFrames; ++i) {
      battle.Steer();
      battle.RunFrame();
    }
    const Info::PlayerStats& stats = GameInfo::Player().stats;
    const float before = stats.enemyDamageValue.ValueOf(weapon->id);
    for (int i = 0; i < kMeasuredFrames; ++i) {
      battle.Steer();
      battle.RunFrame();
    }
    const float damage = stats.enemyDamageValue.ValueOf(weapon->id) - before;
    // The frames count as sixtieths of a second: 9000 damage over 1800 frames is 9000 * 60 / 1800
    // = 300.
    fmt::print("dps_{} {:.4g}\n", row.name, damage * 60 / kMeasuredFrames);
  }
  defaults = kept;
}
