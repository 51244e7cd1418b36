/*
 * Lists the supplies with buttons that attach, raise or remove them on the local player. Showing
 * the panel clones one sample per definition, and each clone reads its level from PlayerLogic
 * instead of storing it. An item refreshes at setup and after its own presses, so a level changed
 * elsewhere shows up when the panel is next shown.
 */
#include "game/debug/test/ui_test_supply_panel.h"

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "game/battle/player/player_logic.h"
#include "game/data/factory.h"
#include "game/data/info/game_info.h"
#include "game/data/loaders/supplies_loader.h"
#include "game/data/supplies/supply_definition.h"
#include "game/data/supplies/supply_upgrade_base.h"
#include "game/framework/localization/local_text.h"

namespace Varrow::Test {
namespace {

constexpr int kPassiveTopLevel = SupplyUpgradeBase::kTopLevel;
constexpr int kEvolvedLevel = SupplyUpgradeBase::kEvolvedLevel;

// Null without players or without a player logic, so callers have a single pointer to test.
PlayerLogic* LocalLogic() {
  if (GameInfo::players.empty() || !GameInfo::Player().logic) return nullptr;
  return GameInfo::Player().logic.get();
}

}  // namespace

void UiTest_SupplyItem::Describe(Fields& fields) {
  fields("icon", icon).Required();
  fields("levelText", levelText).Required();
  fields("upgrade", upgrade).Required();
  fields("detach", detach).Required();
}

void UiTest_SupplyItem::Setup(const Shared<SupplyDefinition>& supply) {
  definition = supply;
  upgrade->onClick.Subscribe(this, [this] { Upgrade(); });
  detach->onClick.Subscribe(this, [this] { Detach(); });
  Refresh();
}

void UiTest_SupplyItem::Refresh() {
  PlayerLogic* const logic = LocalLogic();
  // Without a logic the level counts as 0, and the item looks like one not attached yet.
  const int level = logic ? logic->GetSupplyLevel(definition) : 0;
  // Passive supplies stop at the top level, others go on to the evolved one.
  const bool atTop = definition->IsPassive() ? level >= kPassiveTopLevel : level >= kEvolvedLevel;
  upgrade->SetActive(!atTop);
  icon->SetSprite(level >= kEvolvedLevel ? definition->evolveIcon : definition->icon);
  // The button may just have been switched off above, so the search has to include inactive nodes
  // to find its caption.
  if (const Ref<Quorvel::Localization::LocalText> caption =
          upgrade->GetNode()->GetInChildren<Quorvel::Localization::LocalText>(Inactive::Include)) {
    caption->SetText(level > 0 ? "Upgrade" : "Attach ");
  }
  levelText->SetText(std::to_string(level));
}

void UiTest_SupplyItem::Upgrade() {
  PlayerLogic* const logic = LocalLogic();
  if (!logic) return;
  // Attaching is an upgrade from 0: level 0 asks for the config of level 1, level 2 for that of
  // level 3.
  const int next = logic->GetSupplyLevel(definition) + 1;
  // The loader logs and throws for a level that has no asset; the button then does nothing.
  Shared<SupplyUpgradeBase> upgradeConfig;
  try {
    upgradeConfig = Factory::Supplies().GetUpgradeConfig(definition->id, next);
  } catch (const std::exception&) {
    return;
  }
  if (!upgradeConfig) return;
  logic->AddSupply(definition, upgradeConfig);
  Refresh();
}

void UiTest_SupplyItem::Detach() {
  PlayerLogic* const logic = LocalLogic();
  if (!logic) return;
  if (logic->GetSupplyLevel(definition) > 0) logic->RemoveSupply(definition);
  Refresh();
}

void UiTest_SupplyPanel::Describe(Fields& fields) { fields("itemPrefab", itemPrefab).Required(); }

void UiTest_SupplyPanel::SetIsActive(bool active) {
  SetActive(active);
  // Hiding leaves the clones in place; they are replaced at the next show.
  if (active) Rebuild();
}

void UiTest_SupplyPanel::Rebuild() {
  for (const Ref<UiTest_SupplyItem>& item : uiSupplies) {
    // Destroyed at once, so that old rows do not stand beside the new ones under the same parent.
    if (item) item->GetNode()->DestroyImmediately();
  }
  uiSupplies.clear();
  const Ref<Node> parent = itemPrefab->GetNode()->Parent();
  for (const Shared<SupplyDefinition>& definition : Factory::Supplies().GetAllSupplyDefinitions()) {
    const Ref<UiTest_SupplyItem> item = Clone(itemPrefab, parent);
    // From the second rebuild on, the sample is inactive, as the last line of this method leaves
    // it, so each clone is switched on explicitly.
    item->SetActive(true);
    item->Setup(definition);
    uiSupplies.push_back(item);
  }
  itemPrefab->SetActive(false);
}

}  // namespace Varrow::Test
