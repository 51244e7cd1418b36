#include <algorithm>
#include <cmath>

#include "driver/state.h"
#include "engine/core/enum_names.h"
#include "game/battle/arena/box.h"
#include "game/battle/arena/playground.h"
#include "game/battle/entities/enemy_presenter_base.h"
#include "game/battle/pickups/diamond.h"
#include "game/battle/player/player_presenter.h"
#include "game/data/factory.h"
#include "game/data/info/game_info.h"
#include "game/data/supplies/supply_info.h"

namespace {

// The unopened boxes, each as its offset from the player in world units.
Json Boxes(Vec3 player) {
  Json::Array boxes;
  for (const Ref<Varrow::Box>& box : Varrow::Playground::Root()->GetAllInChildren<Varrow::Box>()) {
    const Vec3 offset = box->Position() - player;
    boxes.emplace_back(Json::Array{std::round(offset.x * 10) / 10, std::round(offset.y * 10) / 10});
  }
  return boxes;
}

// The pickups other than gems that lie or fly, by kind.
Json Pickups() {
  Json::Array pickups;
  for (const auto& pickup : Varrow::Playground::Root()->GetAllInChildren<Varrow::CollectableBase>()) {
    if (!pickup.As<Varrow::Diamond>() && !pickup->isCollected) pickups.emplace_back(pickup->ClassName());
  }
  return pickups;
}

// The weapons that have evolved, and those that would evolve at the next chest: at the top level with a partner held.
// Read from the levels the stats keep, as the abilities are gone once the battle has ended.
std::pair<int, int> Evolutions(const Info::PlayerStats& stats) {
  using namespace Varrow;
  auto& loader = Varrow::Factory::Supplies();
  std::vector<std::pair<Shared<SupplyDefinition>, int>> held;
  for (const int16_t code : stats.supplies) {
    if (code >= 0) held.emplace_back(loader.GetDefinitionConfig(SupplyCode::Id(code)), SupplyCode::Level(code));
  }
  int evolved = 0;
  int ready = 0;
  for (const auto& [definition, level] : held) {
    if (!definition || definition->IsPassive()) continue;
    const auto partner = [&](const auto& other) { return other.first && other.first->LetsEvolve(definition); };
    if (level == SupplyUpgradeBase::kEvolvedLevel) ++evolved;
    if (level == SupplyUpgradeBase::kTopLevel && std::ranges::any_of(held, partner)) ++ready;
  }
  return {evolved, ready};
}

}  // namespace

Json BattleAsJson() {
  using namespace Varrow;
  if (!GameInfo::logic) return nullptr;

  const Info::PlayerStats& stats = GameInfo::Player().stats;
  Json::Array supplies;
  for (const int16_t code : stats.supplies) supplies.emplace_back(SupplyCode::Id(code));
  const auto [evolved, evolvable] = Evolutions(stats);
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
      {"evolved", evolved},
      {"evolvable", evolvable},
      {"coins", stats.grabbedCoin},
      {"refreshes", stats.supplyRefreshCount},
      {"boxes", Boxes(GameInfo::Player().presenter ? GameInfo::Player().presenter->Position() : Vec3{0})},
      {"pickups", Pickups()},
  };
}
