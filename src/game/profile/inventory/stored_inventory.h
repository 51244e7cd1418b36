#pragma once

#include <array>
#include <vector>

#include "engine/assets/fields.h"
#include "game/profile/inventory/inventory_profile_model.h"

namespace Varrow {

// The inventory as the save file and JSON hold it: by ids.
struct StoredInventory : ProfileModel<StoredInventory> {
  struct Piece : ProfileModel<Piece> {
    void Transfer(RecordLayout& layout);

    int32_t id = -1;  // -1 and -1 in an empty slot
    int32_t level = -1;
  };

  static StoredInventory Of(const InventoryProfileModel& inventory);
  // A slot takes the first owned item of its id and level, and stays empty without one. Throws for an id that no
  // definition has, owned or worn.
  InventoryProfileModel Restore() const;

  void Transfer(RecordLayout& layout);

  std::vector<Piece> items;
  std::array<Piece, kItemSlots.size()> equipped;
  std::array<int32_t, kItemSlots.size()> designs{};
  std::vector<int32_t> commonMaterials;
};

}  // namespace Varrow

template <>
struct Codec<Varrow::InventoryProfileModel> {
  static void Read(Varrow::InventoryProfileModel& inventory, const Json& json, FieldReader& reader);
  static Json Write(const Varrow::InventoryProfileModel& inventory);
};
