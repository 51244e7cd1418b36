/*
 * Converts the live inventory to a flat record of ids, levels and counts, and back. `Of` flattens
 * it and `Restore` looks the ids up again, while `Transfer` names the fields for both reading and
 * writing. The JSON codec takes the same two steps, so both formats follow one set of rules.
 */
#include "game/profile/inventory/stored_inventory.h"

#include <algorithm>

#include "game/data/factory.h"
#include "game/profile/records/record_layout.h"

namespace Varrow {
namespace {

StoredInventory::Piece PieceOf(const Shared<Item>& item) {
  if (!item) return {};
  return {.id = item->Config()->Id(), .level = item->Level().value};
}

}  // namespace

void StoredInventory::Piece::Transfer(RecordLayout& layout) {
  layout("id", id);
  layout("level", level);
}

void StoredInventory::Transfer(RecordLayout& layout) {
  layout("items", items);
  // The indices follow `kItemSlots`, by which `Of` fills the array. Reordering that list without
  // changing these lines would put the pieces of existing saves in other slots.
  layout("equippedWeapon", equipped[0]);
  layout("equippedArmor", equipped[1]);
  layout("equippedNecklace", equipped[2]);
  layout("equippedBelt", equipped[3]);
  layout("equippedGloves", equipped[4]);
  layout("equippedShoes", equipped[5]);
  layout("designs", designs);
  // Design cards are spent only as far as they go, so a count below zero is damage, as for the currencies.
  for (const int32_t count : designs) {
    // Checked only after `designs` has been filled. A count of 0 passes and -3 is refused.
    if (layout.Reading() && count < 0) RecordLayout::Refuse("count of design cards", count);
  }
  layout("commonMaterials", commonMaterials);
}

StoredInventory StoredInventory::Of(const InventoryProfileModel& inventory) {
  StoredInventory stored;
  std::ranges::transform(inventory.items, std::back_inserter(stored.items), PieceOf);
  for (size_t slot = 0; slot < kItemSlots.size(); ++slot) {
    stored.equipped[slot] = PieceOf(inventory.equipped[slot]);
    // This query also creates the stacks of an inventory that has not used them yet.
    stored.designs[slot] = inventory.GetDesigns(kItemSlots[slot]).value;
  }
  for (const auto& material : inventory.commonMaterials) stored.commonMaterials.push_back(material->Id());
  return stored;
}

InventoryProfileModel StoredInventory::Restore() const {
  InventoryProfileModel inventory;
  for (const Piece& piece : items) inventory.items.push_back(MakeShared<Item>(piece.id, piece.level));
  for (size_t slot = 0; slot < kItemSlots.size(); ++slot) {
    // An item that the game does not know is damage here too, though one it knows and the player lacks is no item.
    if (equipped[slot].id != Piece().id) Factory::Items().Get(equipped[slot].id);
    // An empty slot finds nothing, since its level is -1 and `Item` keeps levels at 1 or more.
    const auto worn = std::ranges::find_if(inventory.items, [&](const Shared<Item>& item) {
      return item->Config()->Id() == equipped[slot].id && item->Level().value == equipped[slot].level;
    });
    // The slot takes the handle from the list, not a new item, because unequipping and the list of
    // spares compare handles.
    if (worn != inventory.items.end()) inventory.equipped[slot] = *worn;
    // The stacks are new and at zero, so earning sets the stored count. Going to the stack
    // directly raises no event and reports no income.
    inventory.StackOf(kItemSlots[slot]).Earn(designs[slot]);
  }
  for (const int id : commonMaterials) inventory.EarnCommonMaterial(1, id);
  return inventory;
}

}  // namespace Varrow

using Varrow::StoredInventory;

void Codec<Varrow::InventoryProfileModel>::Read(Varrow::InventoryProfileModel& inventory, const Json& json,
                                                FieldReader& reader) {
  // Starting from the current inventory means that whatever the read leaves untouched in `stored`
  // keeps its present value. The result is assigned only when the read and the restore have both
  // succeeded.
  StoredInventory stored = StoredInventory::Of(inventory);
  Codec<StoredInventory>::Read(stored, json, reader);
  inventory = stored.Restore();
}

Json Codec<Varrow::InventoryProfileModel>::Write(const Varrow::InventoryProfileModel& inventory) {
  return ToJson(StoredInventory::Of(inventory));
}
