#pragma once

#include <vector>

#include "engine/assets/asset.h"
#include "game/data/items/item_class.h"

namespace Varrow {

// How an item of one class becomes one of the next.
class ItemMergeRule final : public Asset {
 public:
  void Describe(Fields& fields) override;
  void Check(Problems& problems) const override;

  int Id() const { return id; }
  const Shared<ItemClass>& Input() const { return input; }
  // Otherwise the pieces consumed need only be of the input's slot.
  bool SameItemName() const { return sameItemName; }
  // One entry for each piece consumed besides the input.
  const std::vector<Shared<ItemClass>>& RequiredClasses() const { return requiredClasses; }
  bool IsSingleRequired() const { return requiredClasses.size() == 1; }
  const Shared<ItemClass>& Output() const { return output; }

 private:
  int id = 0;
  Shared<ItemClass> input;
  bool sameItemName = true;
  std::vector<Shared<ItemClass>> requiredClasses;
  Shared<ItemClass> output;
};

}  // namespace Varrow
