#pragma once

#include <optional>

#include "game/data/items/item_enums.h"

class Fields;

namespace BalanceKit {

// One item level: the price of reaching it, and the stat that it gives in each slot.
struct ItemLevelsBalanceModel {
  // By class; 0 where the class does not reach the level.
  struct ItemValuesBalanceModel {
    void Describe(Fields& fields);

    std::optional<int> Of(Varrow::ItemClassEnum itemClass) const;  // none for what is no class

    int commonValue = 0;
    int goodValue = 0;
    int betterValue = 0;
    int excellentValue = 0;
    int excellent1Value = 0;
    int excellent2Value = 0;
    int epicValue = 0;
    int epic1Value = 0;
    int epic2Value = 0;
    int epic3Value = 0;
    int legendValue = 0;
    int legend1Value = 0;
    int legend2Value = 0;
    int legend3Value = 0;
    int legend4Value = 0;
  };

  void Describe(Fields& fields);

  std::optional<ItemValuesBalanceModel> Of(Varrow::ItemTypeEnum slot) const;  // none for what is no slot

  int level = 0;
  int coinPrice = 0;
  int designPrice = 0;
  ItemValuesBalanceModel weaponValues;
  ItemValuesBalanceModel armorValues;
  ItemValuesBalanceModel necklaceValues;
  ItemValuesBalanceModel beltValues;
  ItemValuesBalanceModel glovesValues;
  ItemValuesBalanceModel shoesValues;
};

struct DesignCardModel {
  bool operator==(const DesignCardModel&) const = default;

  int count;
  Varrow::ItemTypeEnum type;
};

}  // namespace BalanceKit
