/*
 * Describes and checks one level of a supply, and on attaching hands the removal of the level
 * before it to a function installed from outside.
 */
#include "game/data/supplies/supply_upgrade_base.h"

#include "engine/assets/fields.h"
#include "engine/assets/problems.h"
#include "engine/core/log.h"

namespace Varrow {
namespace {

// One function for all levels, null until it is installed.
void (*installedRemovePrevious)(SupplyUpgradeBase& level) = nullptr;

}  // namespace

void SupplyUpgradeBase::Describe(Fields& fields) {
  Ability::Describe(fields);
  fields("id", id);
  fields("level", level);
}

void SupplyUpgradeBase::Check(Problems& problems) const {
  problems.Require(!description.empty(), "its card needs a description");
}

// A later call replaces the earlier function, and passing null brings back the state before
// installation.
void SupplyUpgradeBase::InstallRemovePrevious(void (*removePrevious)(SupplyUpgradeBase& level)) {
  installedRemovePrevious = removePrevious;
}

void SupplyUpgradeBase::OnAttach() {
  if (installedRemovePrevious) {
    installedRemovePrevious(*this);
  } else {
    Log::Error("{0} level {1} was attached before the battle installed how a level removes the one before it",
               TypeName(), level);
  }
}

}  // namespace Varrow
