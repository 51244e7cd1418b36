/*
 * Keeps the owned items, the worn ones, the design cards and the common materials, and carries out
 * changes to them. A slot shares its handle with the item list, so wearing an item leaves it in
 * the list, and deleting it has to clear the slot as well. Adding an item and earning or spending
 * cards change the data first, then raise an event and report to analytics, so that handlers read
 * the new state. Saving and loading pass through `StoredInventory`, which puts ids in place of
 * handles.
 */
#include "game/profile/inventory/inventory_profile_model.h"

#include <algorithm>

#include "engine/core/random.h"
#include "game/data/app_events.h"
#include "game/data/factory.h"
#include "game/profile/inventory/stored_inventory.h"
#include "game/profile/profile_resources.h"
#include "game/services/logic/analytics.h"

namespace Varrow {
namespace {

using Zyl::Analytics::ResourceCurrency;

// The position in `kItemSlots` is also the index into `equipped`. A type without a slot gives no
// index, which callers treat as nothing worn or nothing to do.
std::optional<size_t> SlotIndex(ItemTypeEnum type) {
  const auto slot = std::ranges::find(kItemSlots, type);
  return slot == kItemSlots.end() ? std::nullopt : std::optional<size_t>(slot - kItemSlots.begin());
}

template <class T>
void RemoveFirst(std::vector<T>& list, const T& value) {
  if (const auto found = std::find(list.begin(), list.end(), value); found != list.end()) list.erase(found);
}

}  // namespace

void InventoryProfileModel::Save(Quorvel::BufferWriter& writer) const { StoredInventory::Of(*this).Save(writer); }

// The inventory is assigned last, so a read or a restore that throws leaves the present one as it
// was.
void InventoryProfileModel::Load(Quorvel::BufferReader& reader) {
  StoredInventory stored;
  stored.Load(reader);
  *this = stored.Restore();
}

Shared<Item> InventoryProfileModel::AddItem(int id, Place place, std::string_view itemText, int level) {
  const Shared<Item> item = MakeShared<Item>(id, level);
  items.push_back(item);
  // The item is already in the list here, so a handler that looks through the inventory finds it.
  App::Events::Items::OnClaimed.RaiseGuarded(item);
  Zyl::Analytics::Resource::Source(place, itemText, ResourceCurrency::eqpt, 1);
  return item;
}

// Taking the handle by value matters: a reference into `items` would name another element, or
// none, once the erase has shifted the list, and the wrong item would be unequipped.
void InventoryProfileModel::DeleteItem(Shared<Item> item) {
  RemoveFirst(items, item);
  UnEquipItem(item);
}

Shared<Item> InventoryProfileModel::Equipped(ItemTypeEnum slot) const {
  const std::optional<size_t> index = SlotIndex(slot);
  return index ? equipped[*index] : nullptr;
}

InventoryProfileModel::ItemList InventoryProfileModel::GetEquippedItems() const {
  ItemList worn(equipped.begin(), equipped.end());
  std::erase(worn, nullptr);
  return worn;
}

InventoryProfileModel::ItemList InventoryProfileModel::GetUnEquippedItems() const {
  ItemList spare = items;
  // Compares handles, not definitions: a spare with the same id and level as a worn item stays in
  // the result.
  std::erase_if(spare,
                [this](const Shared<Item>& item) { return std::count(equipped.begin(), equipped.end(), item) > 0; });
  return spare;
}

std::vector<Shared<Ability>> InventoryProfileModel::GetEquippedItemsAbilities() const {
  std::vector<Shared<Ability>> abilities;
  for (const Shared<Item>& item : GetEquippedItems()) {
    // Duplicates are kept, so an ability that two worn items share appears twice.
    std::ranges::copy(item->Config()->Abilities(), std::back_inserter(abilities));
  }
  return abilities;
}

// Whatever the slot held is displaced but stays owned. The item must not be null, and one whose
// type has no slot is ignored.
void InventoryProfileModel::EquipItem(Shared<Item> item) {
  if (const auto index = SlotIndex(item->Config()->Type()->Enum())) equipped[*index] = item;
}

void InventoryProfileModel::UnEquipItem(Shared<Item> item) {
  std::replace(equipped.begin(), equipped.end(), item, Shared<Item>());
}

// Const because plain queries such as `GetDesigns` may be the first to need the stacks. They start
// at zero, one for each type the factory lists.
std::vector<ItemDesign>& InventoryProfileModel::Stacks() const {
  if (designs.empty()) {
    for (const Shared<ItemType>& type : Factory::Items().GetAllTypes()) designs.emplace_back(type, 0);
  }
  return designs;
}

ItemDesign& InventoryProfileModel::StackOf(ItemTypeEnum type) const {
  for (ItemDesign& stack : Stacks()) {
    if (stack.Type()->Enum() == type) return stack;
  }
  throw std::out_of_range("There are no design cards of the type " + EnumName(type));
}

void InventoryProfileModel::EarnDesign(int amount, ItemTypeEnum type, Place place, std::string_view itemText) {
  if (amount <= 0) return;
  // The lookup comes before the reports: a type without a stack throws here, and nothing is
  // reported.
  StackOf(type).Earn(amount);
  Zyl::Analytics::Resource::Source(place, itemText, ResourceCurrency::design, static_cast<float>(amount));
  Profile::Resources::OnChanged.RaiseGuarded();
}

void InventoryProfileModel::EarnDesign(int amount, const Shared<ItemType>& type, Place place,
                                       std::string_view itemText) {
  EarnDesign(amount, type->Enum(), place, itemText);
}

BoolResult InventoryProfileModel::SpendDesign(int amount, const Shared<ItemType>& type, Place place,
                                              std::string_view itemText) {
  // A negative amount is refused because `Spend` would subtract it and so add cards. With 5 cards
  // held, 7 is refused and 5 leaves 0; an amount of 0 succeeds and is still reported.
  if (amount < 0 || GetDesigns(type).value < amount) return BoolResult::Set(false);
  StackOf(type->Enum()).Spend(amount);
  Zyl::Analytics::Resource::Sink(place, itemText, ResourceCurrency::design, static_cast<float>(amount));
  Profile::Resources::OnChanged.RaiseGuarded();
  return BoolResult::Set(true);
}

std::vector<std::pair<InventoryProfileModel::Material, int>> InventoryProfileModel::GetAggregatedCommonMaterials()
    const {
  std::vector<std::pair<Material, int>> counts;
  for (const Material& material : commonMaterials) {
    const auto known = std::ranges::find_if(counts, [&](const auto& entry) { return entry.first == material; });
    // A material not met before enters with 0 and is raised to 1 at once. Units A, B, A become (A,
    // 2), (B, 1).
    ++(known != counts.end() ? *known : counts.emplace_back(material, 0)).second;
  }
  return counts;
}

void InventoryProfileModel::EarnCommonMaterial(int count, int id) {
  // Without the check a negative count would turn into a huge unsigned size in `insert`.
  if (count > 0) commonMaterials.insert(commonMaterials.end(), count, Factory::Items().GetCommonMaterial(id));
}

void InventoryProfileModel::DeleteCommonMaterial(Material material) { RemoveFirst(commonMaterials, material); }

void InventoryProfileModel::ApplyTestInventory() {
  using enum ItemClassEnum;
  constexpr std::array kPlainGrades{Common, Good, Better, Excellent, Epic, Legendary};
  constexpr int kCards = 20;
  constexpr int kMaterials = 4;

  *this = {};
  // Items are put in the list directly, so no claim event is raised and nothing goes to analytics.
  for (const Shared<ItemConfig>& config : Factory::Items().GetAll()) {
    if (std::ranges::count(kPlainGrades, config->Class()->Enum()) == 0) continue;
    items.push_back(MakeShared<Item>(config->Id(), Random::Range(1, 10)));
  }
  // The reset above also dropped the stacks; `Stacks` makes them anew at zero, so each ends at
  // exactly 20.
  for (ItemDesign& stack : Stacks()) stack.Earn(kCards);
  for (const Material& material : Factory::Items().GetAllCommonMaterials()) {
    if (material) commonMaterials.insert(commonMaterials.end(), kMaterials, material);
  }
}

}  // namespace Varrow
