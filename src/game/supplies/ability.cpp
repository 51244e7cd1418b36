/*
 * Gives abilities their described text, a name taken from the runtime type, and copies bound to a
 * player.
 */
#include "game/supplies/ability.h"

#include "engine/assets/fields.h"
#include "engine/core/type_name.h"
#include "game/battle/info/player_info.h"

namespace Varrow {

void Ability::Describe(Fields& fields) { fields("description", description); }

std::string Ability::ToString() const { return SimpleName(typeid(*this)); }

// The owner is set on the copy alone, so the ability it came from stays as it was.
Shared<Ability> Ability::CloneFor(Info::PlayerInfo& player) const {
  Shared<Ability> clone = Copy().As<Ability>();
  clone->owner = &player;
  return clone;
}

}  // namespace Varrow
