/*
 * Binds an equipment slot's fields and checks that its id, its enum value and its image agree with
 * what a slot needs.
 */
#include "game/data/items/item_type.h"

#include "engine/assets/fields.h"
#include "engine/render/sprite.h"
#include "game/data/content_rules.h"

namespace Varrow {

void ItemType::Describe(Fields& fields) {
  fields("id", id);
  fields("type", type);
  fields("image", image);
}

void ItemType::Check(Problems& problems) const {
  ContentRules::RequireFileId(problems, *this, id);
  // Both members start at 0, so the comparison alone would accept a file that sets neither.
  problems.Require(type != ItemTypeEnum::None && id == static_cast<int>(type), "the id must be its slot's number");
  problems.Require(image != nullptr, "needs an image");
}

}  // namespace Varrow
