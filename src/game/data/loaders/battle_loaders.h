#pragma once

#include <vector>

#include "engine/assets/template.h"
#include "game/data/character_config.h"
#include "game/data/pickup_type.h"

// The loaders of the battle's small kinds. An id that no file carries logs an error and throws. The battle makes the
// run-time loaders and registers the diamonds' container, and installs their makers here at start-up
// (battle/loaders/battle_loaders.h).

namespace Varrow {
class CharacterVisual;
class Diamond;
class Fence;
class HealTextEffect;
class PickupConfig;
class PlayerPresenter;
class ScreenZoneBase;
}  // namespace Varrow

namespace Resource::Diamonds {

class IDiamondLoader {
 public:
  virtual ~IDiamondLoader() = default;
  virtual Template<Varrow::Diamond> LoadFromFile(int id) = 0;
};

inline std::unique_ptr<IDiamondLoader> (*MakeRuntimeLoader)() = nullptr;

}  // namespace Resource::Diamonds

namespace Resource::Players {

class IPlayerLoader {
 public:
  virtual ~IPlayerLoader() = default;
  virtual Template<Varrow::PlayerPresenter> Load(int id) = 0;
};

inline std::unique_ptr<IPlayerLoader> (*MakeRuntimeLoader)() = nullptr;

}  // namespace Resource::Players

namespace Resource::Character {

class ICharacterLoader {
 public:
  virtual ~ICharacterLoader() = default;
  virtual Template<Varrow::CharacterVisual> LoadVisual(int id) = 0;
  virtual Shared<Varrow::CharacterConfig> LoadCharacterConfig(int id) = 0;
};

inline std::unique_ptr<ICharacterLoader> (*MakeRuntimeLoader)() = nullptr;

}  // namespace Resource::Character

namespace Resource::Environment {

class IEnvironmentLoader {
 public:
  virtual ~IEnvironmentLoader() = default;
  virtual Template<Varrow::Fence> GetFence(int id) = 0;
  virtual Template<> GetGroundTile(int id) = 0;
  virtual Shared<Varrow::PickupConfig> GetPickupConfig(Varrow::PickupType type) = 0;
  virtual const std::vector<Shared<Varrow::PickupConfig>>& GetAllPickupConfig() = 0;  // by type
  virtual Template<Varrow::ScreenZoneBase> GetScreenOutZone(int id) = 0;
};

inline std::unique_ptr<IEnvironmentLoader> (*MakeRuntimeLoader)() = nullptr;

}  // namespace Resource::Environment

namespace Resource::TextEffect {

class ITextEffectLoader {
 public:
  virtual ~ITextEffectLoader() = default;
  virtual Template<Varrow::HealTextEffect> LoadTextEffect(int id) = 0;
};

inline std::unique_ptr<ITextEffectLoader> (*MakeRuntimeLoader)() = nullptr;

}  // namespace Resource::TextEffect
