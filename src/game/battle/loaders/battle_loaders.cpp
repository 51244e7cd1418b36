/*
 * Templates and configs of the battle's small kinds are fetched by id. The run-time loaders pass a
 * directory, the id and an error text to LoadById, while DiamondContainer searches models that it
 * already holds. InstallBattleLoaders registers the container's type and gives the factory a maker
 * for each run-time loader.
 */
#include "game/battle/loaders/battle_loaders.h"

#include "engine/assets/types.h"
#include "game/battle/arena/fence.h"
#include "game/battle/arena/screen_zone_base.h"
#include "game/battle/numbers/heal_text_effect.h"
#include "game/battle/pickups/diamond.h"
#include "game/battle/pickups/pickup_config.h"
#include "game/battle/player/character_visual.h"
#include "game/battle/player/player_presenter.h"
#include "game/data/loaders/resource_container.h"

namespace Resource {
namespace {

using namespace Varrow;
using namespace ResourceDirectory;

class DiamondRuntimeLoader final : public Diamonds::IDiamondLoader {
 public:
  Template<Diamond> LoadFromFile(int id) override {
    return LoadById<Diamond>(DiamondDirectory, id, "[DiamondRuntimeLoader] ", "{0}{1} is not valid as diamond id!");
  }
};

// It meets the same interface as DiamondRuntimeLoader, so a caller need not know whether a diamond
// comes from a file or from the held models.
class DiamondContainer final : public ResourceContainerOf<Diamond>, public Diamonds::IDiamondLoader {
 public:
  std::optional<std::string_view> TryGetPath(const std::type_info& type) const override {
    // Any type but Diamond gets no path.
    return type == typeid(Diamond) ? std::optional(DiamondDirectory) : std::nullopt;
  }

  Template<Diamond> LoadFromFile(int id) override {
    // A linear search in which the first match wins, so a second model with the same id is never
    // reached.
    for (const ResourceModel<Diamond>& model : T1Models()) {
      if (model.File.Id() == id) return model.Resource;
    }
    // With id 7 the text is "[DiamondContainer] 7 is not valid as id!". No return follows, so this
    // relies on Fail not coming back.
    Fail(Format("{0}{1} is not valid as id!", "[DiamondContainer] ", id));
  }
};

class PlayerRuntimeLoader final : public Players::IPlayerLoader {
 public:
  Template<PlayerPresenter> Load(int id) override {
    return LoadById<PlayerPresenter>(PlayerDirectory, id, "[PlayerRunTimeLoader] - ",
                                     "{0}{1} is not valid as player id!");
  }
};

class CharacterRuntimeLoader final : public Character::ICharacterLoader {
 public:
  Template<CharacterVisual> LoadVisual(int id) override {
    return LoadById<CharacterVisual>(CharacterVisualPath, id, LogName, "{0}{1} is not valid as character visual id!");
  }
  Shared<CharacterConfig> LoadCharacterConfig(int id) override {
    return LoadById<CharacterConfig>(CharacterConfigPath, id, LogName, "{0}{1} is not valid as character config id!");
  }

 private:
  static constexpr std::string_view LogName = "[CharacterRuntimeLoader] ";
};

class EnvironmentRuntimeLoader final : public Resource::Environment::IEnvironmentLoader {
 public:
  Template<Fence> GetFence(int id) override {
    return LoadById<Fence>(FenceDirectory, id, LogName, "{0}{1} is not valid as fence id!");
  }
  Template<> GetGroundTile(int id) override {
    // Loaded as a bare Node, since the interface promises no particular component on a tile.
    return LoadById<Node>(GroundDirectory, id, LogName, "{0}{1} is not valid as ground tile id!");
  }
  Shared<PickupConfig> GetPickupConfig(PickupType type) override {
    // The pickup's type itself serves as the id.
    return LoadById<PickupConfig>(PickupDirectory, type, LogName, "{0}{1} is not valid as pickup type (id)!");
  }
  const std::vector<Shared<PickupConfig>>& GetAllPickupConfig() override {
    // The folder is read on the first call and kept, so later calls cost nothing; if it held no
    // configs, each call would read it again. The reference returned is to the member and is good
    // only as long as this loader lives.
    if (pickups.empty()) pickups = LoadFolder<PickupConfig>(PickupDirectory);
    return pickups;
  }
  Template<ScreenZoneBase> GetScreenOutZone(int id) override {
    return LoadById<ScreenZoneBase>(ScreenOutZonesDirectory, id, LogName, "{0}{1} is not valid as ScreenOutZone id!");
  }

 private:
  static constexpr std::string_view LogName = "[EnvironmentRuntimeLoader] ";

  // Filled by GetAllPickupConfig alone; GetPickupConfig neither reads nor fills it.
  std::vector<Shared<PickupConfig>> pickups;
};

class TextEffectRuntimeLoader final : public TextEffect::ITextEffectLoader {
 public:
  Template<HealTextEffect> LoadTextEffect(int id) override {
    return LoadById<HealTextEffect>(TextEffectsDirectory, id, "[TextEffectRuntimeLoader] ",
                                    "{0}{1} is not valid as TextEffect id!");
  }
};

// Gives each concrete loader a plain function that returns it as its interface, which is the form
// the factory's makers take. Loader comes first because it is the return type, and Made must
// derive from it.
template <class Loader, class Made>
std::unique_ptr<Loader> Make() {
  return std::make_unique<Made>();
}

}  // namespace

void InstallBattleLoaders() {
  Types::Register<DiamondContainer>();
  // What is stored is a function, so no loader exists yet, and each call of a maker builds a new
  // one with an empty state of its own.
  Diamonds::MakeRuntimeLoader = Make<Diamonds::IDiamondLoader, DiamondRuntimeLoader>;
  Players::MakeRuntimeLoader = Make<Players::IPlayerLoader, PlayerRuntimeLoader>;
  Character::MakeRuntimeLoader = Make<Character::ICharacterLoader, CharacterRuntimeLoader>;
  Environment::MakeRuntimeLoader = Make<Environment::IEnvironmentLoader, EnvironmentRuntimeLoader>;
  TextEffect::MakeRuntimeLoader = Make<TextEffect::ITextEffectLoader, TextEffectRuntimeLoader>;
}

}  // namespace Resource
