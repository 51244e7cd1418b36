/*
 * Declares the shared asset through which game code reaches loaders, icons and sounds. The static
 * accessors hide the instance: those for icons and sounds read its fields, while those for loaders
 * return interfaces that are looked up on first use. The data members are public because the
 * lookup is a free function in the source file and reads the container list directly.
 */
#pragma once

#include <vector>

#include "game/data/loaders/battle_loaders.h"
#include "game/data/loaders/chapter_loader.h"
#include "game/data/loaders/enemy_loader.h"
#include "game/data/loaders/items_loader.h"
#include "game/data/loaders/supplies_loader.h"
#include "game/data/loaders/upgrade_loader.h"
#include "game/framework/storage/static_config.h"

namespace Quorvel::Audio {
// The name is enough here, since the header only holds shared pointers to it.
class AudioPlayerProfile;
}
namespace Resource {
class ResourceContainer;
}

namespace Varrow {

// "Configs/Factory": the door to authored content by id, and the icons and sounds that many places share.
class Factory final : public Quorvel::StaticConfig<Factory> {
 public:
  using Sound = Shared<Quorvel::Audio::AudioPlayerProfile>;

  struct Sprites {
    void Describe(Fields& fields);

    Shared<Sprite> singleCoinIcon;
    Shared<Sprite> meatIcon;
    Shared<Sprite> goldChestBunchOfGoldIcon;
    Shared<Sprite> goldChestGoldPunchIcon;
    Shared<Sprite> goldChestSafeBoxIcon;
  };

  // Grouped by where the sounds play, and the groups are nested records in the data as well: the
  // battle music is `battle` inside `musics`.
  struct SoundEffects {
    struct GamePlay {
      void Describe(Fields& fields);

      Sound collectDiamond;
      Sound collectBomb;
      Sound collectCoin;
      Sound collectMagnet;
      Sound collectFood;
      Sound fenceTouchedByPlayer;
    };
    struct Musics {
      void Describe(Fields& fields);

      Sound mainmenu;
      Sound battle;
      Sound bossBattle;
    };

    void Describe(Fields& fields);

    Sound buttonTap;
    GamePlay gameplay;
    Musics musics;
  };

  // These three return references into the one instance, so nothing is copied and what they show
  // is what the asset holds at that moment.
  static const SoundEffects& Sounds() { return Instance().soundEffects; }
  static const Sprites& Icons() { return Instance().icons; }
  static const Template<>& BossFightPlaygroundAlert() { return Instance().bossFightPlaygroundAlert; }

  // Each is the first listed container of its kind, or else that kind's run-time loader, for the whole run.
  static Resource::Supplies::ISuppliesLoader& Supplies();
  // Callers get an interface and cannot tell whether a listed container or a run-time loader is
  // behind it. They do not own it and must not delete it.
  static Resource::Enemies::IEnemyLoader& EnemyLoader();
  static Resource::Diamonds::IDiamondLoader& DiamondLoader();
  static Resource::Players::IPlayerLoader& PlayerLoader();
  static Resource::Character::ICharacterLoader& CharacterLoader();
  static Resource::Environment::IEnvironmentLoader& EnvironmentLoader();
  static Resource::Items::IItemsLoader& Items();
  static Resource::Upgrade::IUpgradeLoader& UpgradeLoader();
  static Resource::Chapters::IChapterLoader& Chapter();
  static Resource::TextEffect::ITextEffectLoader& TextEffectLoader();

  // The creators of the battle's objects, which the battle declares and defines (battle/loaders/factory_creators.h).
  struct Enemies;
  // Only declared, so this header needs nothing from the battle; code that uses their members has
  // to include the definitions.
  struct Diamonds;
  struct Players;
  struct Characters;
  struct Environments;

  void Describe(Fields& fields) override;
  void Check(Problems& problems) const override;

  // Has no static accessor, unlike the alert below, so it is read through the instance.
  Template<> toastMessagePrefab;
  Template<> bossFightPlaygroundAlert;
  Sprites icons;
  SoundEffects soundEffects;
  // Order counts: if two entries implement the same interface, the earlier one is used and the
  // later one is never asked for that kind.
  std::vector<Shared<Resource::ResourceContainer>> _resourceContainers;
};

}  // namespace Varrow
