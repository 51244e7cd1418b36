/*
 * Draws the two halves of the equipment screen from the profile's inventory. The slot panel shows
 * the worn items, works out attack and health and rebuilds the character model; the inventory
 * panel clones hidden samples into lists of unworn items, design cards and common materials. Taps
 * are passed to the owner state given to Setup. Neither panel watches the inventory, so whoever
 * changes it has to call Refresh. A long item list is filled over several frames by a routine,
 * while the rest is built at once.
 */
#include "game/screens/equipment/equipment_panels.h"

#include "engine/canvas/button.h"
#include "engine/render/camera.h"
#include "game/battle/entities/message_data.h"
#include "game/battle/loaders/factory_creators.h"
#include "game/battle/player/character_visual.h"
#include "game/data/balance/player_lookups.h"
#include "game/data/factory.h"
#include "game/data/loaders/battle_loaders.h"
#include "game/data/supplies/ability.h"
#include "game/framework/ext/common_ex.h"
#include "game/framework/localization/local_text.h"
#include "game/meta/inventory/inventory_sorts.h"
#include "game/profile/profile.h"
#include "game/screens/equipment/state_equipment.h"
#include "game/screens/tutorial/ui_tutorial_panel.h"
#include "game/ui/framework/particles/ui_particle_emitter.h"
#include "game/ui/items/material_views.h"
#include "game/ui/items/tappable_item_views.h"

namespace Varrow {
namespace {

namespace Balance = BalanceKit::BalanceUtils;

// With 40 items, 25 views are made in the first step, then half a second passes, then views 26 to
// 30, 31 to 35 and 36 to 40 follow, one group a frame.
constexpr int kViewsAtOnce = 25;  // then a pause, then this many a frame
constexpr int kViewsPerFrame = 5;
constexpr float kPause = 0.5f;  // seconds

void DestroyChildren(const Ref<Node>& container) {
  // The loop runs over a copy, since destroying a child changes the container's own list.
  // Destroying at once leaves the container empty for the clones that are added right after.
  for (Node* child : std::vector(container->Children())) child->DestroyImmediately();
}

}  // namespace

void UiEquipmentSlotPanel::Describe(Fields& fields) {
  fields("weaponSlot", weaponSlot).Required();
  fields("armorSlot", armorSlot).Required();
  fields("necklaceSlot", necklaceSlot).Required();
  fields("beltSlot", beltSlot).Required();
  fields("gloveSlot", gloveSlot).Required();
  fields("shoesSlot", shoesSlot).Required();
  fields("weaponSlotParticle", weaponSlotParticle).Required();
  fields("armorSlotParticle", armorSlotParticle).Required();
  fields("necklaceSlotParticle", necklaceSlotParticle).Required();
  fields("beltSlotParticle", beltSlotParticle).Required();
  fields("gloveSlotParticle", gloveSlotParticle).Required();
  fields("shoesSlotParticle", shoesSlotParticle).Required();
  fields("actualAtk", actualAtk).Required();
  fields("actualHp", actualHp).Required();
  fields("characterVisualCamera", characterVisualCamera).Required();
}

void UiEquipmentSlotPanel::Setup(Ref<State_Equipment> owner) {
  ownerState = owner;
  Refresh(nullptr);
}

void UiEquipmentSlotPanel::Refresh(const Shared<Item>& changed) {
  RefreshSlots(changed);
  ComputeStats();
  RefreshCharacterVisual();
}

void UiEquipmentSlotPanel::RefreshSlot(const Shared<Item>& item) {
  for (const Slot& slot : Slots()) {
    if (slot.view->Item() == item) slot.view->Refresh(item);
  }
}

std::vector<UiEquipmentSlotPanel::Slot> UiEquipmentSlotPanel::Slots() const {
  // The order has to follow kItemSlots, because RefreshSlots uses one index for both; two entries
  // swapped here would show items in the wrong slots.
  return {{weaponSlot, weaponSlotParticle}, {armorSlot, armorSlotParticle}, {necklaceSlot, necklaceSlotParticle},
          {beltSlot, beltSlotParticle},     {gloveSlot, gloveSlotParticle}, {shoesSlot, shoesSlotParticle}};
}

void UiEquipmentSlotPanel::RefreshSlots(const Shared<Item>& changed) {
  const std::vector<Slot> slots = Slots();
  for (size_t i = 0; i < slots.size(); ++i) {
    const Ref<UiEquipmentItemView_Slot>& view = slots[i].view;
    const Shared<Item> worn = Profile::Inventory().Equipped(kItemSlots[i]);
    // An item whose config id is 0 or less counts as an empty slot.
    if (!worn || worn->Config()->Id() <= 0) {
      view->SetActive(false);
      continue;
    }
    view->Refresh(worn);
    view->SetActive(true);
    // The views are reused from refresh to refresh, so the old handler has to go first. Without
    // Clear a tap would call OpenSlotItem once for each refresh so far, also with items no longer
    // worn.
    view->Button()->onClick.Clear();
    view->Button()->onClick.Subscribe(this, [this, worn] {
      if (ownerState) ownerState->OpenSlotItem(worn);
    });
  }
  if (!changed) return;
  for (size_t i = 0; i < slots.size(); ++i) {
    // The slot is found by the item's type, not by what is worn now, so the effect is started also
    // for a slot that has just been emptied.
    if (kItemSlots[i] == changed->Config()->Type()->Enum()) slots[i].particle->Play();
  }
}

// Adds up the character, the player upgrades and the worn items, lets the equipped abilities alter
// the result, and multiplies by the factors last. Health of 100 from the character, 20 from
// upgrades and 30 from items gives 150; if the abilities leave that and set healthFactor to 1.5,
// the label shows 225.
void UiEquipmentSlotPanel::ComputeStats() {
  const int id = Profile::CharacterId().value;
  const int level = Profile::CharacterLevel().value;
  const Shared<CharacterConfig> character = Factory::CharacterLoader().LoadCharacterConfig(id);
  const int health = Balance::Character::GetHealth(id, level, *character);
  const int attack = Balance::Character::GetAttack(id, level, *character);
  const Balance::Player::UpgradeValues upgrades =
      Balance::Player::GetUpgradeValues(Profile::HeadPlayerUpgradeIndex().value);

  float attackSum = 0;
  float healthSum = 0;
  for (const Shared<Item>& item : Profile::Inventory().GetEquippedItems()) {
    (item->Config()->ValueType() == ItemValueType::Attack ? attackSum : healthSum) += item->Value().value;
  }
  MessageData::ComputeStats stats = MessageData::ComputeStats::Setup(
      static_cast<float>(health) + static_cast<float>(upgrades.health) + healthSum,
      static_cast<float>(attack) + static_cast<float>(upgrades.attack) + attackSum, 0, 0);
  for (const Shared<Ability>& ability : Profile::Inventory().GetEquippedItemsAbilities()) ability->ComputeStats(stats);

  actualHp->SetText(std::to_string(Quorvel::CommonEx::ToInt(stats.health * stats.healthFactor)));
  actualAtk->SetText(std::to_string(Quorvel::CommonEx::ToInt(stats.attack * stats.attackFactor)));
}

void UiEquipmentSlotPanel::RefreshCharacterVisual() {
  if (characterVisual) characterVisual->GetNode()->DestroyImmediately();
  characterVisual = Factory::Characters::CreateVisual(Profile::CharacterId().value, nullptr);
  characterVisual->GetNode()->SetPosition(Vec3(0, 0, 0));
  characterVisual->GetNode()->SetRotation(Quat(1, 0, 0, 0));
  // It looks along the depth axis at the model, from two units in front.
  Node& camera = *characterVisualCamera->GetNode();
  // Detached first, so that the position set next is measured in the world and not from the panel.
  camera.SetParent(nullptr);
  camera.SetPosition(Vec3(0, 0, -2));
  camera.SetRotation(Quat(1, 0, 0, 0));
}

// The camera no longer hangs under this panel, so it would stay behind when the panel goes. The
// model is null until the first Refresh.
void UiEquipmentSlotPanel::OnDestroyed() {
  if (characterVisualCamera) characterVisualCamera->GetNode()->Destroy();
  if (characterVisual) characterVisual->GetNode()->Destroy();
}

void UiEquipmentInventoryPanel::Describe(Fields& fields) {
  fields("itemsContainer", itemsContainer).Required();
  fields("itemSample", itemSample).Required();
  fields("designsTitle", designsTitle).Required();
  fields("designsContainer", designsContainer).Required();
  fields("designSample", designSample).Required();
  fields("commonMaterialTitle", commonMaterialTitle).Required();
  fields("commonMaterialContainer", commonMaterialContainer).Required();
  fields("commonMaterialSample", commonMaterialSample).Required();
  fields("tutorialPanel", tutorialPanel).Required();
  fields("tutorialItemVisual", tutorialItemVisual).Required();
}

// The samples wait beside the lists, so that clearing a list keeps them.
void UiEquipmentInventoryPanel::OnCreate() {
  for (const Ref<Node>& sample : {Ref<Node>(itemSample->GetNode()), Ref<Node>(designSample->GetNode()),
                                  Ref<Node>(commonMaterialSample->GetNode())}) {
    sample->SetActive(false);
    sample->SetParent(GetNode());
  }
}

void UiEquipmentInventoryPanel::Setup(Ref<State_Equipment> owner) {
  ownerState = owner;
  Refresh();
}

void UiEquipmentInventoryPanel::Refresh() {
  RefreshUnequippedItems();
  RefreshDesigns();
  RefreshCommonMaterials();
}

// A sort during a fill covers the views made so far; FillItems goes on to append the rest in
// quality order.
void UiEquipmentInventoryPanel::SortItemsByQuality() { InventoryLogic::UiUtils::SortUiItemsByQuality(uiItems); }
void UiEquipmentInventoryPanel::SortItemsBySlot() { InventoryLogic::UiUtils::SortUiItemsBySlot(uiItems); }
void UiEquipmentInventoryPanel::SortItemsByLevel() { InventoryLogic::UiUtils::SortUiItemsByLevel(uiItems); }

void UiEquipmentInventoryPanel::RefreshUnequippedItems() {
  // A fill still running is stopped first; two of them would add to the same container and list,
  // and items would appear twice.
  refreshUnequippedItemsRoutine.Stop();
  refreshUnequippedItemsRoutine = Run(FillItems());
}

Routine UiEquipmentInventoryPanel::FillItems() {
  DestroyChildren(itemsContainer);
  uiItems.clear();
  std::vector<Shared<Item>> items = Profile::Inventory().GetUnEquippedItems();
  InventoryLogic::UiUtils::SortItemsByQuality(items);
  int count = 0;
  for (const Shared<Item>& item : items) {
    const Ref<UiEquipmentItemView_Inventory> view = Clone(itemSample, itemsContainer);
    view->Refresh(item);
    view->SetActive(true);
    view->Button()->onClick.Subscribe(this, [this, item] {
      if (ownerState) ownerState->OpenListItem(item);
    });
    uiItems.push_back(view);
    ++count;
    if (count == kViewsAtOnce) {
      co_await Seconds(kPause);
    } else if (count > kViewsAtOnce && count % kViewsPerFrame == 0) {
      co_await EndOfFrame();
    }
  }
  if (uiItems.empty()) co_return;
  // The list holds the base type, but FillItems puts in nothing but inventory views, so the cast
  // fits. A sort during the fill may have changed which view is first.
  const Ref<UiEquipmentItemView_Inventory> first = uiItems.front().As<UiEquipmentItemView_Inventory>();
  tutorialItemVisual->Refresh(first->Item());
  tutorialPanel->Setup(first->Button());
  co_await tutorialPanel->Check(0);
}

void UiEquipmentInventoryPanel::RefreshDesigns() {
  DestroyChildren(designsContainer);
  int total = 0;
  // A stack without cards still gets a view but keeps it hidden. Stacks of 0, 3 and 2 cards give a
  // total of 5 and two visible views; with a total of 0 the title and the container are hidden
  // too.
  for (const ItemDesign& stack : Profile::Inventory().Designs()) {
    const int cards = stack.Count().value;
    const Ref<UiEquipmentDesignView> view = Clone(designSample, designsContainer);
    view->Refresh(stack.Type(), cards);
    view->SetActive(cards > 0);
    total += cards;
  }
  designsContainer->SetActive(total > 0);
  designsTitle->SetActive(total > 0);
}

void UiEquipmentInventoryPanel::RefreshCommonMaterials() {
  DestroyChildren(commonMaterialContainer);
  uiCommonMaterial.clear();
  for (const auto& [material, units] : Profile::Inventory().GetAggregatedCommonMaterials()) {
    const Ref<UiEquipmentCommonMaterialViewSimple> view = Clone(commonMaterialSample, commonMaterialContainer);
    view->Refresh(material, units);
    view->SetActive(true);
    uiCommonMaterial.push_back(view);
  }
  const bool any = Profile::Inventory().CommonMaterialsCount() > 0;
  commonMaterialContainer->SetActive(any);
  commonMaterialTitle->SetActive(any);
}

}  // namespace Varrow
