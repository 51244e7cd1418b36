#pragma once

#include <vector>

#include "game/data/loaders/battle_loaders.h"
#include "game/data/loaders/chapter_loader.h"
#include "game/data/loaders/enemy_loader.h"
#include "game/data/loaders/items_loader.h"
#include "game/data/loaders/supplies_loader.h"
#include "game/data/loaders/upgrade_loader.h"
#include "game/framework/storage/static_config.h"

class SpriteRenderer;

namespace Quorvel::Audio {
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

  static const SoundEffects& Sounds() { return Instance().soundEffects; }
  static const Sprites& Icons() { return Instance().icons; }
  static const Template<>& BossFightPlaygroundAlert() { return Instance().bossFightPlaygroundAlert; }

  // Each is the first listed container of its kind, or else that kind's run-time loader, for the whole run.
  static Resource::Supplies::ISuppliesLoader& Supplies();
  static Resource::Enemies::IEnemyLoader& EnemyLoader();
  static Resource::Diamonds::IDiamondLoader& DiamondLoader();
  static Resource::Players::IPlayerLoader& PlayerLoader();
  static Resource::Character::ICharacterLoader& CharacterLoader();
  static Resource::Environment::IEnvironmentLoader& EnvironmentLoader();
  static Resource::Items::IItemsLoader& Items();
  static Resource::Upgrade::IUpgradeLoader& UpgradeLoader();
  static Resource::Chapters::IChapterLoader& Chapter();
  static Resource::TextEffect::ITextEffectLoader& TextEffectLoader();

  // The creators only clone: the caller sets the new object up, and owns it.

  struct Enemies {
    static Ref<EnemyPresenterBase> CreateEnemy(int id, EnemyType type, Ref<Node> parent);  // none for a boss
    static Ref<EnemyPresenterBase> CreateNormalEnemy(int id, EnemyType type, Ref<Node> parent);
    static Ref<EnemyPresenterBase> CreateMiniBossEnemy(int id, EnemyType type, Ref<Node> parent);
    static Ref<BossPresenterBase> CreateBoss(int id, Ref<Node> parent);
  };
  struct Diamonds {
    static Ref<Diamond> CreateDiamond(int id, Ref<Node> parent);
  };
  struct Players {
    static Ref<PlayerPresenter> Create(int id, Ref<Node> parent);
  };
  struct Characters {
    static Ref<CharacterVisual> CreateVisual(int id, Ref<Node> parent);
  };
  struct Environments {
    static Ref<ScreenZoneBase> CreateScreenOutZone(int id);
    static Ref<Node> CreateTile(int id, Ref<Node> parent);
    static Template<SpriteRenderer> GetTileSpriteRenderer(int id);  // of the template itself
    static Ref<Fence> CreateFence(int id, Ref<Node> parent);
    static Ref<Node> CreatePickup(PickupType type, Ref<Node> parent);
  };

  void Describe(Fields& fields) override;
  void Check(Problems& problems) const override;

  Template<> toastMessagePrefab;
  Template<> bossFightPlaygroundAlert;
  Sprites icons;
  SoundEffects soundEffects;
  std::vector<Shared<Resource::ResourceContainer>> _resourceContainers;
};

}  // namespace Varrow
