/*
 * Each creator gets a template from the matching loader and clones it, under the caller's parent
 * where it takes one. Normal enemies and diamonds keep their templates in a map by id, so only the
 * first request for an id reaches the loader; the others ask the loader every time.
 * GetTileSpriteRenderer is the exception that clones nothing.
 */
#include "game/battle/loaders/factory_creators.h"

#include <map>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/clone.h"
#include "game/battle/arena/fence.h"
#include "game/battle/arena/screen_zone_base.h"
#include "game/battle/entities/boss_presenter_base.h"
#include "game/battle/entities/enemy_presenter_base.h"
#include "game/battle/pickups/diamond.h"
#include "game/battle/pickups/pickup_config.h"
#include "game/battle/player/character_visual.h"
#include "game/battle/player/player_presenter.h"

namespace Varrow {
namespace {

// Runs `load` only on a miss, and stores nothing if it throws. The reference stays good as the
// cache grows, because a std::map does not move its entries.
template <class T, class Load>
const Template<T>& Cached(std::map<int, Template<T>>& cache, int id, const Load& load) {
  const auto found = cache.find(id);
  return (found != cache.end() ? found : cache.emplace(id, load()).first)->second;
}

}  // namespace

Ref<EnemyPresenterBase> Factory::Enemies::CreateEnemy(int id, EnemyType type, Ref<Node> parent) {
  if (type == EnemyType::NormalEnemy) return CreateNormalEnemy(id, type, parent);
  if (type == EnemyType::MiniBoss) return CreateMiniBossEnemy(id, type, parent);
  // Any type but the two above ends here, so a caller must be ready for null.
  Log::Error("CreateEnemy function can't create enemy with this type: {0}", EnumName(type));
  return nullptr;
}

Ref<EnemyPresenterBase> Factory::Enemies::CreateNormalEnemy(int id, EnemyType type, Ref<Node> parent) {
  // The key is the id alone, so the type given with the first request for an id settles its
  // template; CreateEnemy comes here with NormalEnemy only. The map is never deleted, so no
  // destructor runs on it at exit.
  static auto& normalEnemyCache = *new std::map<int, Template<EnemyPresenterBase>>;
  return Clone(Cached(normalEnemyCache, id, [=] { return EnemyLoader().LoadEnemyFromFile(id, type); }), parent);
}

Ref<EnemyPresenterBase> Factory::Enemies::CreateMiniBossEnemy(int id, EnemyType type, Ref<Node> parent) {
  return Clone(EnemyLoader().LoadEnemyFromFile(id, type), parent);
}

Ref<BossPresenterBase> Factory::Enemies::CreateBoss(int id, Ref<Node> parent) {
  return Clone(EnemyLoader().LoadBossFromFile(id), parent);
}

Ref<Diamond> Factory::Diamonds::CreateDiamond(int id, Ref<Node> parent) {
  static auto& cache = *new std::map<int, Template<Diamond>>;
  const Ref<Diamond> diamond = Clone(Cached(cache, id, [=] { return DiamondLoader().LoadFromFile(id); }), parent);
  // Written on the clone and not on the cached template, which later calls share.
  diamond->id = id;
  return diamond;
}

Ref<PlayerPresenter> Factory::Players::Create(int id, Ref<Node> parent) {
  return Clone(PlayerLoader().Load(id), parent);
}

Ref<CharacterVisual> Factory::Characters::CreateVisual(int id, Ref<Node> parent) {
  return Clone(CharacterLoader().LoadVisual(id), parent);
}

Ref<ScreenZoneBase> Factory::Environments::CreateScreenOutZone(int id) {
  return Clone(EnvironmentLoader().GetScreenOutZone(id));
}

Ref<Node> Factory::Environments::CreateTile(int id, Ref<Node> parent) {
  return Clone(EnvironmentLoader().GetGroundTile(id), parent);
}

Template<SpriteRenderer> Factory::Environments::GetTileSpriteRenderer(int id) {
  // Wraps the tile's own asset again under another component type, so what is read from it is the
  // template's and not that of a tile in the scene.
  return Template<SpriteRenderer>(EnvironmentLoader().GetGroundTile(id).GetAsset());
}

Ref<Fence> Factory::Environments::CreateFence(int id, Ref<Node> parent) {
  return Clone(EnvironmentLoader().GetFence(id), parent);
}

Ref<Node> Factory::Environments::CreatePickup(PickupType type, Ref<Node> parent) {
  // The config is loaded only to reach its prefab; the new node is not given the config here.
  return Clone(EnvironmentLoader().GetPickupConfig(type)->pickupPrefab, parent);
}

}  // namespace Varrow
