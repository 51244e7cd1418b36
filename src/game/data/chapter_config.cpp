/*
 * Names a chapter's texts, icons, environment and supply pool for a Fields object, and checks that
 * the pool can be drawn from and the chapter can be displayed.
 */
#include "game/data/chapter_config.h"

#include "engine/assets/fields.h"
#include "engine/render/sprite.h"
#include "game/data/content_rules.h"
#include "game/data/supplies/supply_definition.h"

namespace Varrow {

void SupplyChoicePool::SupplyDefinitionSlot::Describe(Fields& fields) { fields("supplies", supplies); }

void SupplyChoicePool::Describe(Fields& fields) {
  fields("enable", enable);
  fields("slots", slots);
}

void SupplyChoicePool::Check(Problems& problems) const {
  // Reads as "enabled implies a slot", since a battle has to draw one; a disabled pool may stay
  // empty.
  problems.Require(!enable || !slots.empty(), "an enabled pool needs a slot");
  // Runs for a disabled pool as well, so its gaps show up before it is switched on.
  for (size_t i = 0; i < slots.size(); ++i) {
    ContentRules::RequireNoGaps(problems.At("slots").At(i).At("supplies"), slots[i].supplies);
  }
}

void ChapterConfig::Describe(Fields& fields) {
  fields("chapterName", chapterName);
  fields("chapterDescription", chapterDescription);
  fields("chapterIcon", chapterIcon);
  fields("trialChapterIcon", trialChapterIcon);
  fields("environmentType", environmentType);
  fields("supplyPool", supplyPool);
}

void ChapterConfig::Check(Problems& problems) const {
  problems.Require(chapterIcon && trialChapterIcon && !chapterDescription.empty(),
                   "needs a description and both icons");
}

}  // namespace Varrow
