#include <algorithm>

#include "driver/state.h"
#include "engine/core/enum_names.h"
#include "game/battle/info/game_info.h"
#include "game/enemies/enemy_presenter_base.h"
#include "game/supplies/supply_info.h"

Json BattleAsJson() {
  using namespace Varrow;
  if (!GameInfo::logic) return nullptr;

  const Info::PlayerStats& stats = GameInfo::Player().stats;
  Json::Array supplies;
  for (const int16_t code : stats.supplies) supplies.emplace_back(SupplyCode::Id(code));
  const auto enemies = std::ranges::count_if(GameInfo::enemies, [](auto& enemy) { return enemy && enemy->IsAlive(); });
  return Json::Object{
      {"mode", EnumName(GameInfo::mode)},
      {"level", GameInfo::level.number},
      {"time", GameInfo::surviveTimer},
      {"finish", EnumName(GameInfo::finishState)},
      {"health", stats.currentHealth},
      {"skillLevel", stats.skillLevel},
      {"kills", stats.KillCount()},
      {"enemies", static_cast<int>(enemies)},
      {"gems", static_cast<int>(GameInfo::diamonds.size())},
      {"bosses", static_cast<int>(GameInfo::boss.currentBosses.size())},
      {"bossKills", stats.bossKillCount},
      {"supplies", supplies},
  };
}
