/*
 * Binds a merge rule's fields and checks that it climbs exactly one class and consumes one or two
 * pieces of a single class.
 */
#include "game/data/items/item_merge_rule.h"

#include "engine/assets/fields.h"
#include "game/data/content_rules.h"

namespace Varrow {

void ItemMergeRule::Describe(Fields& fields) {
  fields("id", id);
  fields("input", input).Required();
  fields("sameItemName", sameItemName);
  fields("requiredClasses", requiredClasses);
  fields("output", output);
}

void ItemMergeRule::Check(Problems& problems) const {
  ContentRules::RequireFileId(problems, *this, id);
  // The null tests come first because the ids are read through both pointers. An input of id 4
  // needs an output of id 5.
  problems.Require(input && output && output->Id() == input->Id() + 1, "the output must be the class after the input");
  // The merge popup has two slots, and both take the first entry's class.
  problems.Require(!requiredClasses.empty() && requiredClasses.size() <= 2 && requiredClasses.front() &&
                       requiredClasses.front() == requiredClasses.back(),
                   "must require one or two pieces of one class");
}

}  // namespace Varrow
