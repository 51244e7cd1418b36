/*
 * Binds the asset keys of item sets and items to their members, checks an item's content and joins
 * its abilities' texts. Describe names the members that Check later tests. AbilityDescriptions
 * dereferences every ability without a null test, so it depends on the list having no empty
 * entries, which is why Check passes that list to RequireNoGaps.
 */
#include "game/data/items/item_config.h"

#include "engine/assets/fields.h"
#include "engine/render/sprite.h"
#include "game/data/content_rules.h"
#include "game/data/supplies/ability.h"
#include "game/data/supplies/supply_definition.h"

namespace Varrow {

void ItemSet::Describe(Fields& fields) { fields("type", type).Required(); }

void ItemConfig::Describe(Fields& fields) {
  fields("id", id).Between(1, 32767);
  fields("valueType", valueType);
  fields("itemName", itemName);
  fields("itemClass", itemClass);
  fields("itemType", itemType);
  fields("itemSet", itemSet);
  fields("image", image);
  fields("supplyDefinition", supplyDefinition);
  fields("abilities", abilities);
  fields("description", description);
}

void ItemConfig::Check(Problems& problems) const {
  ContentRules::RequireFileId(problems, *this, id);
  problems.Require(itemName && itemClass && itemType && itemSet, "needs a name, a class, a slot and a set");
  problems.Require(image && !description.empty(), "needs an image and a description");
  ContentRules::RequireNoGaps(problems.At("abilities"), abilities);
}

std::string ItemConfig::AbilityDescriptions() const {
  std::string joined;
  for (const Shared<Ability>& ability : abilities) {
    if (ability->description.empty()) continue;  // one that a lower grade brought, and tells
    // The separator waits until some text is in place, so the texts "A", "" and "B" give "A, B".
    if (!joined.empty()) joined += ", ";
    joined += ability->description;
  }
  return joined;
}

}  // namespace Varrow
