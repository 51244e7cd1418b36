/*
 * Names the columns of the item level table and finds a value in it by slot and class.
 * `ItemLevelsBalanceModel::Of` picks the block of a slot, and `Of` on that block picks the number
 * of a class. Both use `Pick`, which turns an enumerator into a position in a fixed list of
 * members, so those lists must keep the order of their enums.
 */
#include "game/data/balance/item_models.h"

#include "engine/assets/fields.h"

namespace BalanceKit {
namespace {

using Values = ItemLevelsBalanceModel::ItemValuesBalanceModel;

// The member that an enumerator stands for, counting from 1.
template <class Row, class Member, size_t kCount>
std::optional<Member> Pick(const Row& row, Member Row::*const (&members)[kCount], auto enumerator) {
  // Enumerator 1 becomes index 0. A value of 0 wraps round to the largest `size_t`, so the single
  // comparison below turns away zero as well as anything past the end of the list.
  const size_t index = static_cast<size_t>(enumerator) - 1;
  if (index >= kCount) return std::nullopt;
  return row.*members[index];
}

}  // namespace

void ItemLevelsBalanceModel::ItemValuesBalanceModel::Describe(Fields& fields) {
  fields("commonValue", commonValue);
  fields("goodValue", goodValue);
  fields("betterValue", betterValue);
  fields("excellentValue", excellentValue);
  fields("excellent1Value", excellent1Value);
  fields("excellent2Value", excellent2Value);
  fields("epicValue", epicValue);
  fields("epic1Value", epic1Value);
  fields("epic2Value", epic2Value);
  fields("epic3Value", epic3Value);
  fields("legendValue", legendValue);
  fields("legend1Value", legend1Value);
  fields("legend2Value", legend2Value);
  fields("legend3Value", legend3Value);
  fields("legend4Value", legend4Value);
}

// A class is matched by position alone: enumerator 4 reads the fourth entry, `excellentValue`.
// Adding or moving a class in the enum needs the same change in this list, or values come from the
// wrong column without any error. A stored 0 is returned as 0, which differs from the empty answer
// for a class without a column.
std::optional<int> Values::Of(Varrow::ItemClassEnum itemClass) const {
  static constexpr int Values::*kColumns[]{&Values::commonValue,    &Values::goodValue,       &Values::betterValue,
                                           &Values::excellentValue, &Values::excellent1Value, &Values::excellent2Value,
                                           &Values::epicValue,      &Values::epic1Value,      &Values::epic2Value,
                                           &Values::epic3Value,     &Values::legendValue,     &Values::legend1Value,
                                           &Values::legend2Value,   &Values::legend3Value,    &Values::legend4Value};
  return Pick(*this, kColumns, itemClass);
}

void ItemLevelsBalanceModel::Describe(Fields& fields) {
  // This number is the key that item lookups search by, so it has to be right whatever the row's
  // position.
  fields("level", level);
  fields("coinPrice", coinPrice).AtLeast(0);
  fields("designPrice", designPrice).AtLeast(0);
  fields("weaponValues", weaponValues);
  fields("armorValues", armorValues);
  fields("necklaceValues", necklaceValues);
  fields("beltValues", beltValues);
  fields("glovesValues", glovesValues);
  fields("shoesValues", shoesValues);
}

// Returns a copy of the block, so changing the result leaves the table as it was. The list follows
// the slot enum from 1: slot 1 gives the weapon block, slot 6 the shoes, and 0 or 7 gives nothing.
std::optional<Values> ItemLevelsBalanceModel::Of(Varrow::ItemTypeEnum slot) const {
  using Row = ItemLevelsBalanceModel;
  static constexpr Values Row::*kBlocks[]{&Row::weaponValues, &Row::armorValues,  &Row::necklaceValues,
                                          &Row::beltValues,   &Row::glovesValues, &Row::shoesValues};
  return Pick(*this, kBlocks, slot);
}

}  // namespace BalanceKit
