/*
 * Ties an ability's clone to its player and reaches that player's stats, logic and presenter
 * through the owner reference.
 */
#include "game/data/supplies/ability.h"

#include "engine/assets/fields.h"
#include "engine/core/type_name.h"
#include "game/data/info/player_info.h"

namespace Varrow {

void Ability::Describe(Fields& fields) { fields("description", description); }

std::string Ability::ToString() const { return TypeName(); }
// The typeid of the object itself, so a subclass reports its own name without overriding anything.
std::string Ability::TypeName() const { return SimpleName(typeid(*this)); }

Info::PlayerStats& Ability::Stats() const { return owner->stats; }
PlayerLogic& Ability::Logic() const { return *owner->logic; }
PlayerPresenter& Ability::Player() const { return *owner->presenter; }
float Ability::HealthRatio() const { return Stats().currentHealth / Stats().maxHealth; }

Shared<Ability> Ability::CloneFor(Info::PlayerInfo& player) const {
  Shared<Ability> clone = Copy().As<Ability>();
  // Only the copy gets an owner; the asset it came from stays without one and can be cloned for
  // the next player.
  clone->owner = &player;
  return clone;
}

}  // namespace Varrow
