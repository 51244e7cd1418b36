#include "game/data/loaders/lookup.h"

#include <map>
#include <tuple>

#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace Resource {
namespace {

using namespace ResourceDirectory;

// How the loaders tell the files of a folder apart.
enum class Key {
  Id,          // the first of "@ids"
  IdAndTag,    // that and the first of "@tags", for the files that have one
  IdAndLevel,  // the first two of "@ids"
};

struct Searched {
  std::string_view folder;
  bool subfolders;
  Key key;
};

// Every folder of `ResourceDirectory` that a loader searches by id. The supplies' definitions go by the id inside,
// which their own check holds apart, and the player upgrades by their place in the folder.
constexpr Searched kSearched[]{
    {EnemyDirectory, true, Key::IdAndTag},  {SupplyUpgradeDirectory, true, Key::IdAndLevel},
    {DiamondDirectory, false, Key::Id},     {CharacterVisualPath, false, Key::Id},
    {CharacterConfigPath, false, Key::Id},  {PlayerDirectory, false, Key::Id},
    {ItemsDirectory, false, Key::Id},       {ItemsCommonMaterialDirectory, false, Key::Id},
    {ItemsTypeDirectory, false, Key::Id},   {ItemsClassDirectory, false, Key::Id},
    {PickupDirectory, false, Key::Id},      {ScreenOutZonesDirectory, false, Key::Id},
    {FenceDirectory, false, Key::Id},       {GroundDirectory, false, Key::Id},
    {EvolveDirectory, false, Key::Id},      {ChaptersDirectory, false, Key::Id},
    {TextEffectsDirectory, false, Key::Id},
};

// As `ResourceFiles` matches a folder.
bool IsIn(const Assets::IndexEntry& entry, const Searched& searched) {
  const std::string wanted = std::string(searched.folder) + (searched.folder.ends_with('/') ? "" : "/");
  return searched.subfolders
             ? Strings::EqualsIgnoringCase(std::string_view(entry.folder).substr(0, wanted.size()), wanted)
             : entry.folder == wanted;
}

}  // namespace

void Fail(const std::string& message) {
  Log::Error(message);
  throw std::out_of_range(message);
}

const File* FindById(std::string_view folder, int id) {
  return Quorvel::ResourceFiles::Find(folder, false, [id](const File& file) { return file.Id() == id; });
}

void RequireIdsApart(Problems& problems) {
  for (const Searched& searched : kSearched) {
    std::map<std::tuple<int, int, std::string>, const Assets::IndexEntry*> first;
    for (const Assets::IndexEntry& entry : Assets::Index()) {  // by ascending path, as the loaders search
      if (entry.ids.empty() || !IsIn(entry, searched)) continue;
      std::tuple<int, int, std::string> key{entry.ids.front(), 0, ""};
      std::string told = fmt::format("the id {}", entry.ids.front());
      if (searched.key == Key::IdAndTag) {
        if (entry.tags.empty()) continue;  // a part, which no one asks for by id
        std::get<2>(key) = entry.tags.front();
        told += fmt::format(" of a {}", entry.tags.front());
      } else if (searched.key == Key::IdAndLevel) {
        if (entry.ids.size() < 2) continue;
        std::get<1>(key) = entry.ids[1];
        told += fmt::format(" and the level {}", entry.ids[1]);
      }
      const auto [kept, isNew] = first.emplace(key, &entry);
      problems.Require(isNew, "\"{}\" and \"{}\" share {}: a look-up in \"{}\" finds only the first",
                       kept->second->path, entry.path, told, searched.folder);
    }
  }
}

}  // namespace Resource
