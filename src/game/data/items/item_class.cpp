/*
 * Binds the fields of a rarity grade to their names and checks that its numbers and images fit
 * together. The checks tie three values to each other: the id, the enum value and the distance to
 * the base class.
 */
#include "game/data/items/item_class.h"

#include "engine/assets/fields.h"
#include "engine/render/sprite.h"
#include "game/data/content_rules.h"

namespace Varrow {

void ItemClass::Describe(Fields& fields) {
  fields("id", id);
  fields("baseItemClass", baseItemClass);
  fields("type", type);
  fields("viewName", viewName);
  fields("color", color);
  fields("backgroundImage", backgroundImage);
  fields("titleBackgroundImage", titleBackgroundImage);
  fields("typeBackgroundImage", typeBackgroundImage);
  fields("circleBullet", circleBullet);
  fields("squareBullet", squareBullet);
  fields("level", level);
}

void ItemClass::Check(Problems& problems) const {
  ContentRules::RequireFileId(problems, *this, id);
  problems.Require(IsNamed(type) && id == static_cast<int>(type), "the id must be its class's number");
  // A class with id 5 and level 2 needs a base with id 3 and level 0. A plain grade has level 0,
  // so its base must carry its own id. The null test has to come first.
  problems.Require(baseItemClass && baseItemClass->level == 0 && baseItemClass->id + level == id,
                   "the base class must be the plain grade that lies `level` classes below");
  problems.Require(backgroundImage && titleBackgroundImage && typeBackgroundImage && circleBullet && squareBullet,
                   "needs three backgrounds and two bullets");
}

}  // namespace Varrow
