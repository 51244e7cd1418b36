/*
 * Describes a supply's fields and checks its asset against the rest of the asset index. The check
 * runs in three steps: the supply's own evolved form, then the upgrade assets of its levels, then
 * the other supply definitions. The last two walk the whole index and load what matches, so a
 * problem may concern a file other than the supply's own.
 */
#include "game/data/supplies/supply_definition.h"

#include <map>

#include "engine/assets/assets.h"
#include "engine/assets/fields.h"
#include "engine/render/sprite.h"
#include "game/data/loaders/resource_directory.h"
#include "game/data/supplies/supply_upgrade_base.h"

namespace Varrow {
namespace {

using namespace Resource::ResourceDirectory;

void CheckLevels(const SupplyDefinition& supply, Problems& problems) {
  // A multimap, so that two assets for the same level both stay and can be counted.
  std::multimap<int, Shared<SupplyUpgradeBase>> levels;
  for (const Assets::IndexEntry& file : Assets::Index()) {
    // An upgrade file carries two ids, the supply's and then the level.
    if (file.folder.starts_with(SupplyUpgradeDirectory) && file.ids.size() == 2 && file.ids[0] == supply.id) {
      if (const auto upgrade = Assets::Load<SupplyUpgradeBase>(file.path)) levels.emplace(file.ids[1], upgrade);
    }
  }

  // A passive supply needs levels 1 to 5, the others also the evolved level 6.
  const int lastLevel = supply.IsPassive() ? SupplyUpgradeBase::kTopLevel : SupplyUpgradeBase::kEvolvedLevel;
  for (int level = 1; level <= lastLevel; ++level) {
    problems.Require(levels.count(level) == 1, "it needs exactly one asset for level {}", level);
  }
  // A level replaces the one before by its class.
  for (const auto& [level, upgrade] : levels) {
    // Each level up to the top is compared with the lowest one found; the evolved level is exempt,
    // as it has a class of its own.
    problems.Require(level > SupplyUpgradeBase::kTopLevel || upgrade->CompareWith(*levels.begin()->second),
                     "level {} is of another class than the first", level);
  }
}

void CheckAmongOthers(const SupplyDefinition& supply, Problems& problems) {
  bool hasPartner = false;
  for (const Assets::IndexEntry& file : Assets::Index()) {
    // The supply itself is passed over by its path, or it would be reported as a duplicate of its
    // own id.
    if (file.folder != SupplyDefinitionDirectory || file.path == supply.Path()) continue;
    const auto other = Assets::Load<SupplyDefinition>(file.path);
    if (!other) continue;
    problems.Require(other->id != supply.id, "{} has the same id", file.path);
    // Partners are matched by address, not by id, and either of the two slots counts.
    hasPartner |= other->evolveSupply1.get() == &supply || other->evolveSupply2.get() == &supply;
  }
  problems.Require(hasPartner || supply.IsPassive(), "no supply names it as one that it lets evolve");
}

}  // namespace

void SupplyDefinition::Describe(Fields& fields) {
  // The largest id at the evolved level gives 3276 * 10 + 6 = 32766, just inside the 16-bit limit
  // of 32767.
  fields("id", id).Between(0, kMaxId);
  fields("type", type);
  fields("supplyName", supplyName).Required();
  fields("icon", icon).Required();
  fields("evolveIcon", evolveIcon);
  fields("supplyEvolveName", supplyEvolveName);
  fields("evolveSupply1", evolveSupply1);
  fields("evolveSupply2", evolveSupply2);
  fields("forbiddenSuppiesInEvolve", forbiddenSuppiesInEvolve);
}

void SupplyDefinition::Check(Problems& problems) const {
  problems.Require(IsPassive() || (evolveIcon && !supplyEvolveName.empty()),
                   "its evolved form needs a name and an icon");
  CheckLevels(*this, problems);
  CheckAmongOthers(*this, problems);
}

}  // namespace Varrow
