#pragma once

#include <memory>
#include <vector>

#include "engine/core/shared.h"
#include "game/data/info/player_stats.h"

namespace Varrow {

class Item;
class PlayerLogic;
class PlayerPresenter;

// Who enters the battle, and with what.
struct CharacterModel {
  int id = 0;
  int level = 0;
  std::vector<Shared<Item>> items;  // the equipped ones
};

}  // namespace Varrow

namespace Info {

// One player of a battle. Make it with MakeShared, pass it by reference, and keep it by `Ref`.
struct PlayerInfo : Tracked, std::enable_shared_from_this<PlayerInfo> {
  Varrow::CharacterModel model;
  PlayerStats stats;
  // The battle's start sets these two.
  Ref<Varrow::PlayerPresenter> presenter;
  Shared<Varrow::PlayerLogic> logic;
};

}  // namespace Info
