/*
 * Finds the loader for each kind of content and ties the factory's own data to named fields. The
 * accessors all go through `Resolve`, which searches the listed containers, falls back to a
 * run-time loader and remembers the answer. That answer is never cleared, so a change to the list
 * goes unseen by a kind that has already been asked for.
 */
#include "game/data/factory.h"

#include "engine/assets/fields.h"
#include "engine/render/sprite.h"
#include "game/data/loaders/lookup.h"
#include "game/data/loaders/resource_container.h"
#include "game/framework/audio/audio_player_profile.h"

namespace Varrow {
namespace {

// `Loader` is deduced from the return type of the maker passed in, and each `Loader` gets its own
// copy of `resolved`. That is how one function can serve all the accessors.
template <class Loader>
Loader& Resolve(std::unique_ptr<Loader> (*makeRuntimeLoader)()) {
  static Loader* resolved = nullptr;  // lives for the run, like the factory
  if (resolved) return *resolved;
  for (const auto& container : Factory::Instance()._resourceContainers) {
    // Asks whether the container also implements the wanted interface. A mismatch or a null entry
    // gives null and the search goes on. A container that implements two interfaces can serve both
    // kinds.
    resolved = dynamic_cast<Loader*>(container.get());
    if (resolved) return *resolved;
  }
  // Tested only after the search, so a kind that has a listed container works without a maker.
  if (!makeRuntimeLoader) Resource::Fail("The battle has not installed its run-time loaders");
  // `release` takes the loader out of its owner and nothing here deletes it, whereas a listed
  // container stays owned by the `Shared` in the list.
  resolved = makeRuntimeLoader().release();
  return *resolved;
}

}  // namespace

Resource::Supplies::ISuppliesLoader& Factory::Supplies() { return Resolve(Resource::Supplies::MakeRuntimeLoader); }
Resource::Items::IItemsLoader& Factory::Items() { return Resolve(Resource::Items::MakeRuntimeLoader); }
Resource::Upgrade::IUpgradeLoader& Factory::UpgradeLoader() { return Resolve(Resource::Upgrade::MakeRuntimeLoader); }
Resource::Chapters::IChapterLoader& Factory::Chapter() { return Resolve(Resource::Chapters::MakeRuntimeLoader); }

Resource::Enemies::IEnemyLoader& Factory::EnemyLoader() { return Resolve(Resource::Enemies::MakeRuntimeLoader); }
Resource::Diamonds::IDiamondLoader& Factory::DiamondLoader() { return Resolve(Resource::Diamonds::MakeRuntimeLoader); }
Resource::Players::IPlayerLoader& Factory::PlayerLoader() { return Resolve(Resource::Players::MakeRuntimeLoader); }
Resource::Character::ICharacterLoader& Factory::CharacterLoader() {
  return Resolve(Resource::Character::MakeRuntimeLoader);
}
Resource::Environment::IEnvironmentLoader& Factory::EnvironmentLoader() {
  return Resolve(Resource::Environment::MakeRuntimeLoader);
}
Resource::TextEffect::ITextEffectLoader& Factory::TextEffectLoader() {
  return Resolve(Resource::TextEffect::MakeRuntimeLoader);
}

void Factory::Describe(Fields& fields) {
  // This override hides the base version, so the base has to be called by name for its fields to
  // be described too.
  StaticConfig::Describe(fields);
  fields("toastMessagePrefab", toastMessagePrefab);
  fields("bossFightPlaygroundAlert", bossFightPlaygroundAlert);
  fields("icons", icons);
  fields("soundEffects", soundEffects);
  fields("_resourceContainers", _resourceContainers);
}

void Factory::Check(Problems& problems) const {
  // Looks at one icon and one sound only; the others rely on the `Required` marks below.
  problems.Require(icons.singleCoinIcon && soundEffects.buttonTap, "needs its icons and its sounds");
  Resource::RequireIdsApart(problems);
}

void Factory::Sprites::Describe(Fields& fields) {
  fields("singleCoinIcon", singleCoinIcon).Required();
  fields("meatIcon", meatIcon).Required();
  fields("goldChestBunchOfGoldIcon", goldChestBunchOfGoldIcon).Required();
  fields("goldChestGoldPunchIcon", goldChestGoldPunchIcon).Required();
  fields("goldChestSafeBoxIcon", goldChestSafeBoxIcon).Required();
}

void Factory::SoundEffects::Describe(Fields& fields) {
  fields("buttonTap", buttonTap).Required();
  fields("gameplay", gameplay).Required();
  fields("musics", musics).Required();
}

void Factory::SoundEffects::GamePlay::Describe(Fields& fields) {
  fields("collectDiamond", collectDiamond).Required();
  fields("collectBomb", collectBomb).Required();
  fields("collectCoin", collectCoin).Required();
  fields("collectMagnet", collectMagnet).Required();
  fields("collectFood", collectFood).Required();
  fields("fenceTouchedByPlayer", fenceTouchedByPlayer).Required();
}

void Factory::SoundEffects::Musics::Describe(Fields& fields) {
  fields("mainmenu", mainmenu).Required();
  fields("battle", battle).Required();
  fields("bossBattle", bossBattle).Required();
}

}  // namespace Varrow
