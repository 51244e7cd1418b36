/*
 * Binds and checks a merge material: slot and class are marked as required while the fields are
 * described, and the id and image are tested in Check.
 */
#include "game/data/items/item_common_material_config.h"

#include "engine/assets/fields.h"
#include "engine/render/sprite.h"
#include "game/data/content_rules.h"

namespace Varrow {

void ItemCommonMaterialConfig::Describe(Fields& fields) {
  fields("id", id);
  fields("itemType", itemType).Required();
  fields("itemClass", itemClass).Required();
  fields("boxImage", boxImage);
}

void ItemCommonMaterialConfig::Check(Problems& problems) const {
  ContentRules::RequireFileId(problems, *this, id);
  problems.Require(boxImage != nullptr, "needs an image");
}

}  // namespace Varrow
