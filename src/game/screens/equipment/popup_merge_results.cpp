/*
 * Fills the two popups that show what a merge made. For a single merge, Setup stores the result
 * and its inputs, and RefreshViewItem rebuilds the item's earlier form to show old and new stats
 * side by side. For merging all, the popup owns the run, and the Reveal routine drives it over
 * several frames before cloning one tile per result. The close button, Back and OnEnable all look
 * at that run and the reveal handle, so a merge in progress is neither cut off nor left hanging.
 * Both popups call their close callback from PreClose.
 */
#include "game/screens/equipment/popup_merge_results.h"

#include <algorithm>

#include "engine/canvas/button.h"
#include "engine/canvas/scroll_view.h"
#include "engine/core/format.h"
#include "game/data/balance/item_lookups.h"
#include "game/data/factory.h"
#include "game/data/supplies/ability.h"
#include "game/framework/localization/local_kit.h"
#include "game/framework/localization/local_text.h"
#include "game/framework/states/game_manager.h"
#include "game/meta/inventory/inventory_sorts.h"
#include "game/profile/inventory/item.h"
#include "game/ui/framework/particles/ui_particle_emitter.h"
#include "game/ui/items/material_views.h"
#include "game/ui/items/ui_equipment_item_view_with_level.h"

namespace Varrow {
namespace {

namespace Balance = BalanceKit::BalanceUtils::Items;

std::string FloatText(float value) { return Format("{0}", value); }

}  // namespace

void Popup_ItemMergeCompleted::MergedItemParticle::Describe(Fields& fields) {
  fields("className", className);
  // Required, because RefreshViewItem plays the emitter of a matching entry without testing it.
  fields("emitter", emitter).Required();
}

void Popup_ItemMergeCompleted::Describe(Fields& fields) {
  fields("closeButton", closeButton).Required();
  fields("itemName", itemName).Required();
  fields("oldMaxLevel", oldMaxLevel).Required();
  fields("newMaxLevel", newMaxLevel).Required();
  fields("oldAtk", oldAtk).Required();
  fields("newAtk", newAtk).Required();
  fields("oldHp", oldHp).Required();
  fields("newHp", newHp).Required();
  fields("unlockSkill", unlockSkill).Required();
  fields("atkPanel", atkPanel);
  fields("hpPanel", hpPanel);
  fields("mergedItemView", mergedItemView).Required();
  fields("mainItemView", mainItemView).Required();
  fields("centerItemView", centerItemView).Required();
  fields("leftItemView", leftItemView).Required();
  fields("rightItemView", rightItemView).Required();
  fields("centerCommonMaterialView", centerCommonMaterialView).Required();
  fields("leftCommonMaterialView", leftCommonMaterialView).Required();
  fields("rightCommonMaterialView", rightCommonMaterialView).Required();
  fields("particles", particles);
}

// `made` must not be null, as RefreshViewItem dereferences it. The members are stored before that
// call because it reads both the item and the inputs.
Ref<Popup_ItemMergeCompleted> Popup_ItemMergeCompleted::Setup(Shared<Item> made,
                                                              std::vector<InventoryLogic::MergePiece> inputs,
                                                              std::function<void()> closed) {
  outputItem = std::move(made);
  inputObjects = std::move(inputs);
  onClose = std::move(closed);
  closeButton->onClick.Subscribe(this, [] { Quorvel::GameManager::ClosePopup(); });
  RefreshViewItem();
  return this;
}

float Popup_ItemMergeCompleted::PreClose() {
  // The exchange empties onClose before the call, so the callback runs at most once even if
  // PreClose is entered again.
  if (const auto closed = std::exchange(onClose, nullptr)) closed();
  return GameState::PreClose();
}

// Throws std::out_of_range when the item's class is missing from its name's list or comes first in
// it, since there is then no earlier form to compare with. This relies on the list running from
// lower to higher class.
void Popup_ItemMergeCompleted::RefreshViewItem() {
  const ItemConfig& config = *outputItem->Config();
  // The form before: the definition before the new one in the name's list, at the new item's level.
  const auto variants = Factory::Items().GetItemsByName(config.Name());
  const auto own =
      std::ranges::find_if(variants, [&](const auto& variant) { return variant->Class() == config.Class(); });
  if (own == variants.end() || own == variants.begin()) {
    throw std::out_of_range(config.Name() + " has no definition below the class " + config.Class()->Name());
  }
  // A temporary item, used only to work out the old stats. With definitions A, B, C in the list
  // and a result of B, it is an A at the result's level, so the difference shown comes from the
  // definition and not from levels.
  const Item before((*(own - 1))->Id(), outputItem->Level().value);
  const ItemConfig& previous = *before.Config();

  itemName->SetText(Quorvel::Localization::LocalKit::Get(config.Name()));
  oldMaxLevel->SetText(std::to_string(Balance::GetMaxLevel(previous.Type()->Enum(), previous.Class()->Enum()).value));
  newMaxLevel->SetText(std::to_string(Balance::GetMaxLevel(config.Type()->Enum(), config.Class()->Enum()).value));
  // All four labels go off first, then the one pair that fits the value type goes on. The earlier
  // form's type picks the pair for both sides, so the new value always lands beside the old one.
  for (const Label& label : {oldAtk, newAtk, oldHp, newHp}) label->SetActive(false);
  const bool attack = previous.ValueType() == ItemValueType::Attack;
  for (const Label& label : {attack ? oldAtk : oldHp, attack ? newAtk : newHp}) label->SetActive(true);
  if (atkPanel) atkPanel->SetActive(attack);
  if (hpPanel) hpPanel->SetActive(!attack);
  (attack ? oldAtk : oldHp)->SetText(FloatText(before.Value().value));
  (attack ? newAtk : newHp)->SetText(FloatText(outputItem->Value().value));

  unlockSkill->SetText(config.AbilityDescriptions());

  // Everything that can show a consumed piece starts hidden; `place` below turns on just what this
  // merge used.
  for (const Ref<Component> view :
       std::initializer_list<Ref<Component>>{centerItemView, leftItemView, rightItemView, centerCommonMaterialView,
                                             leftCommonMaterialView, rightCommonMaterialView}) {
    view->SetActive(false);
  }
  mergedItemView->Refresh(outputItem);
  // A class without an entry in `particles` simply plays no effect.
  const auto particle = std::ranges::find_if(
      particles, [&](const MergedItemParticle& entry) { return entry.className == config.Class()->Enum(); });
  if (particle != particles.end()) particle->emitter->Play();

  // With fewer than two inputs there is nothing consumed to show, and mainItemView is left as it
  // was.
  if (inputObjects.size() < 2) return;
  if (const auto* input = std::get_if<Shared<Item>>(&inputObjects[0])) mainItemView->Refresh(*input);
  // Shows one consumed piece in whichever of the two views fits its kind. A piece that is not an
  // owned item is taken to be a common material; std::get would throw for a third kind.
  const auto place = [](const InventoryLogic::MergePiece& piece, const Ref<UiEquipmentItemViewWithLevel>& itemView,
                        const Ref<UiEquipmentCommonMaterialViewSimple>& materialView) {
    if (const auto* owned = std::get_if<Shared<Item>>(&piece)) {
      itemView->SetActive(true);
      itemView->Refresh(*owned);
    } else {
      materialView->SetActive(true);
      materialView->Refresh(std::get<Shared<ItemCommonMaterialConfig>>(piece), 1);
    }
  };
  // Two pieces go left and right, a single one goes to the centre. For an input, an item and a
  // material, leftItemView and rightCommonMaterialView light up. With more than three inputs the
  // piece views stay hidden.
  if (inputObjects.size() == 3) {
    place(inputObjects[1], leftItemView, leftCommonMaterialView);
    place(inputObjects[2], rightItemView, rightCommonMaterialView);
  } else if (inputObjects.size() == 2) {
    place(inputObjects[1], centerItemView, centerCommonMaterialView);
  }
}

void Popup_ItemMergeAllCompleted::Describe(Fields& fields) {
  fields("closeButton", closeButton).Required();
  fields("uiContainer", uiContainer).Required();
  fields("uiContainerScrollRect", uiContainerScrollRect).Required();
  fields("uiItemSample", uiItemSample).Required();
  // Total time for revealing the results, shared out among them in Reveal, hence no negative
  // values.
  fields("showDurationSeconds", showDurationSeconds).AtLeast(0);
  fields("viewItems", viewItems);
}

Ref<Popup_ItemMergeAllCompleted> Popup_ItemMergeAllCompleted::Setup(
    std::unique_ptr<InventoryLogic::MergeAllRun> merging, std::function<void()> closed) {
  run = std::move(merging);
  onClose = std::move(closed);
  uiItemSample->SetActive(false);
  // Moves the sample out of uiContainer's reach, because Reveal destroys every child of the
  // container and still needs the sample to clone from.
  uiItemSample->GetNode()->SetParent(GetNode());
  closeButton->onClick.Subscribe(this, [this] {
    if (!Merging()) Quorvel::GameManager::ClosePopup();
  });
  RefreshItems();
  return this;
}

void Popup_ItemMergeAllCompleted::SortItems() { InventoryLogic::UiUtils::SortItemsByQuality(items); }

// Starts the reveal afresh. The old routine is stopped first so that two of them never step the
// same run or fill the same container.
void Popup_ItemMergeAllCompleted::RefreshItems() {
  reveal.Stop();
  reveal = Run(Reveal());
}

float Popup_ItemMergeAllCompleted::PreClose() {
  if (const auto closed = std::exchange(onClose, nullptr)) closed();
  return GameState::PreClose();
}

// With 5 tiles and 2 inputs the tiles show inputs 0, 1, 0, 1, 0. The empty test keeps the
// remainder from dividing by zero and leaves the tiles unchanged.
void Popup_ItemMergeAllCompleted::ShowInputs(const std::vector<Shared<Item>>& shown) {
  // The inputs repeat over the tiles when there are more tiles than inputs.
  for (size_t i = 0; i < viewItems.size() && !shown.empty(); ++i) viewItems[i]->Refresh(shown[i % shown.size()]);
}

void Popup_ItemMergeAllCompleted::Back() {
  if (!Merging()) GameState::Back();
}

void Popup_ItemMergeAllCompleted::OnEnable() {
  GameState::OnEnable();
  // `run` is null until Setup, so an earlier enable starts nothing. The run keeps its own
  // progress, so the new routine goes on with the merges still to do.
  if (run && !run->Done() && !reveal.Running()) reveal = Run(Reveal());  // hidden mid-run, shown again
}

Routine Popup_ItemMergeAllCompleted::Reveal() {
  // The first inputs are known from the first slice on. Until the last merge, OK waits, greyed.
  ShowInputs(run->Inputs());
  closeButton->SetInteractable(false);
  // The wait comes before the step, so the popup gets a frame with the first inputs before more
  // merging is done. A run that is already done skips the loop.
  while (!run->Done()) {
    co_await NextFrame();
    run->Step(kMergesPerFrame);
  }
  closeButton->SetInteractable(true);
  // Only now are the results final. They are sorted in the popup's own list, and the tiles are
  // filled again from the full set of inputs.
  items = run->Made();
  inputs = run->Inputs();
  SortItems();
  ShowInputs(inputs);
  // Walks a copy of the child list, because destroying a child changes the original.
  for (Node* child : std::vector(uiContainer->Children())) child->DestroyImmediately();
  // With 3 seconds and 12 results each tile waits 0.25 seconds. The empty case avoids a division
  // by zero.
  const float step = items.empty() ? 0 : showDurationSeconds / static_cast<float>(items.size());
  uiItems.clear();
  // The list follows the newest result until the player takes hold of it.
  bool followNewest = true;
  for (const Shared<Item>& item : items) {
    const Ref<UiEquipmentItemViewSimple> view = Clone(uiItemSample, uiContainer);
    view->Refresh(item);
    view->SetActive(true);
    uiItems.push_back(view);
    // Once a drag is seen the flag stays false for the rest of this reveal, so the list does not
    // jump back under the player's finger.
    followNewest = followNewest && !uiContainerScrollRect->IsDragging();
    if (followNewest) uiContainerScrollRect->SetNormalizedPosition(0);
    co_await Seconds(step);
  }
}

}  // namespace Varrow
