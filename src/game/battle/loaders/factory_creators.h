#pragma once

#include "game/data/factory.h"

class SpriteRenderer;

namespace Varrow {

// The factory's creators of the battle's objects. They only clone: the caller sets the new object up, and owns it.

struct Factory::Enemies {
  static Ref<EnemyPresenterBase> CreateEnemy(int id, EnemyType type, Ref<Node> parent);  // none for a boss
  static Ref<EnemyPresenterBase> CreateNormalEnemy(int id, EnemyType type, Ref<Node> parent);
  static Ref<EnemyPresenterBase> CreateMiniBossEnemy(int id, EnemyType type, Ref<Node> parent);
  static Ref<BossPresenterBase> CreateBoss(int id, Ref<Node> parent);
};
struct Factory::Diamonds {
  static Ref<Diamond> CreateDiamond(int id, Ref<Node> parent);
};
struct Factory::Players {
  static Ref<PlayerPresenter> Create(int id, Ref<Node> parent);
};
struct Factory::Characters {
  static Ref<CharacterVisual> CreateVisual(int id, Ref<Node> parent);
};
struct Factory::Environments {
  static Ref<ScreenZoneBase> CreateScreenOutZone(int id);
  static Ref<Node> CreateTile(int id, Ref<Node> parent);
  static Template<SpriteRenderer> GetTileSpriteRenderer(int id);  // of the template itself
  static Ref<Fence> CreateFence(int id, Ref<Node> parent);
  static Ref<Node> CreatePickup(PickupType type, Ref<Node> parent);
};

}  // namespace Varrow
