/*
 * Ties the chapter limits and the starting profile to named fields, keeping the counts from going
 * negative.
 */
#include "game/data/config/meta_config.h"

#include "engine/assets/fields.h"
#include "game/data/content_rules.h"
#include "game/data/items/item_config.h"

namespace Model {

void PlayerConfig::Describe(Fields& fields) {
  fields("maxLevelNumber", maxLevelNumber).AtLeast(1);
  fields("maxChapter", maxChapter).AtLeast(1);
}

void MetaData::Describe(Fields& fields) {
  fields("player", player);
  fields("chapterChestCount", chapterChestCount);
}

void ProfilePreset::Describe(Fields& fields) {
  fields("coins", coins).AtLeast(0);
  fields("gems", gems).AtLeast(0);
  fields("energies", energies).AtLeast(0);
  fields("silverKey", silverKey).AtLeast(0);
  fields("goldKey", goldKey).AtLeast(0);
  fields("evolution", evolution).AtLeast(0);
  fields("items", items);
}

void ProfilePreset::Check(Problems& problems) const {
  // `At` adds the list's name to the place that is reported, and the rule adds the row: a null
  // third item is reported at row 2 of `items`.
  Varrow::ContentRules::RequireNoGaps(problems.At("items"), items);
}

}  // namespace Model
