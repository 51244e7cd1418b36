/*
 * Runs three popups about one item: its card alone, its levelling up and equipping, and its way
 * back to a lower level or class. Each gets the item through Setup, which has to run before a tap
 * or a redraw, and which stores the callbacks and binds the buttons. The changes themselves are
 * made by InventoryLogic and the profile's inventory; the popups show what is possible and pass
 * the taps on. On closing, PreClose tells the caller through the stored callback.
 */
#include "game/screens/equipment/item_popups.h"

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/core/format.h"
#include "game/data/app_events.h"
#include "game/data/balance/item_lookups.h"
#include "game/data/config/config.h"
#include "game/data/helpers/numbers.h"
#include "game/framework/localization/local_text.h"
#include "game/framework/states/game_manager.h"
#include "game/meta/inventory/inventory_logic.h"
#include "game/meta/rewards/ui_reward_panel.h"
#include "game/profile/inventory/inventory_checks.h"
#include "game/profile/profile.h"
#include "game/screens/tutorial/tutorial_logic.h"
#include "game/screens/tutorial/ui_tutorial_panel.h"
#include "game/ui/items/ui_equipment_item_view_with_level.h"
#include "game/ui/items/ui_item_detail.h"
#include "game/ui/ui_toast_message.h"

namespace Varrow {
namespace {

namespace Balance = BalanceKit::BalanceUtils::Items;
using Quorvel::GameManager;

// It names no popup, so it counts on the tapped one being the popup on top.
void CloseTop() { GameManager::ClosePopup(); }

}  // namespace

void Popup_ItemInformation::Describe(Fields& fields) {
  fields("closeButton", closeButton).Required();
  fields("card", card).Required();
}

Ref<Popup_ItemInformation> Popup_ItemInformation::Setup(Shared<Varrow::Item> shown, std::function<void()> closed) {
  item = std::move(shown);
  onClose = std::move(closed);
  closeButton->onClick.Subscribe(this, CloseTop);
  card->Setup(item);
  return this;
}

float Popup_ItemInformation::PreClose() {
  // The callback is moved out before it is called, so it runs at most once, even if PreClose is
  // entered again from inside it. An empty one is skipped.
  if (const auto closed = std::exchange(onClose, nullptr)) closed();
  return GameState::PreClose();
}

void Popup_ItemLevelUp::Describe(Fields& fields) {
  fields("testPanel", testPanel).Required();
  fields("testDuplicateButton", testDuplicateButton).Required();
  fields("testInformation", testInformation).Required();
  fields("closeButton", closeButton).Required();
  fields("levelDownButton", levelDownButton).Required();
  fields("equipButton", equipButton).Required();
  fields("unEquipButton", unEquipButton).Required();
  fields("normalLevelUpButton", normalLevelUpButton).Required();
  fields("disabledLevelUpButton", disabledLevelUpButton).Required();
  fields("normalMaxLevelButton", normalMaxLevelButton).Required();
  fields("disabledMaxLevelButton", disabledMaxLevelButton).Required();
  fields("card", card).Required();
  fields("coinCost", coinCost).Required();
  fields("designCost", designCost).Required();
  fields("designImage", designImage).Required();
  fields("tutorialPanel", tutorialPanel).Required();
}

Ref<Popup_ItemLevelUp> Popup_ItemLevelUp::Setup(Shared<Varrow::Item> shown, ItemAction equipped, ItemAction unequipped,
                                                ItemAction levelledUp, ItemAction closed) {
  item = std::move(shown);
  onEquip = std::move(equipped);
  onUnEquip = std::move(unequipped);
  onLevelUp = std::move(levelledUp);
  onClose = std::move(closed);
  // The test panel and both refreshes read item, so it is stored before them.
  SetupTestPanel();
  BindButtons();
  // The level-up buttons and their costs follow the coins and design cards, whatever changes them.
  Profile::Resources::OnChanged.Subscribe(this, [this] {
    RefreshViewButtons();
    RefreshCard();
  });
  // The subscription covers later changes only, so the first drawing is done by hand.
  RefreshViewButtons();
  RefreshCard();
  return this;
}

float Popup_ItemLevelUp::PreClose() {
  if (const auto closed = std::exchange(onClose, nullptr)) closed(item);
  return GameState::PreClose();
}

void Popup_ItemLevelUp::OnStart() { Run(StartTutorial()); }

Routine Popup_ItemLevelUp::StartTutorial() {
  tutorialPanel->Setup(nullptr, [] { TutorialLogic::StartChecking(); });
  co_await tutorialPanel->Check(0);
}

void Popup_ItemLevelUp::SetupTestPanel() {
  testPanel->SetActive(Config::TestMode());
  // Outside test mode the panel is hidden and its button is left without a handler.
  if (!Config::TestMode()) return;
  const ItemConfig& config = *item->Config();
  // Places 0 and 2 take the color tags and place 1 the value, so just the value is tinted.
  const auto line = [](std::string_view format, const FormatArgument& value) {
    return Format(format, "<color=cyan>", value, "</color>");
  };
  testInformation->SetText(line("Id: {0}{1}{2}\n", config.Id()) + line("Value: {0}{1}{2}\n", item->Value().value) +
                           line("Value Type: {0}{1}{2}\n", config.ValueType()) + "Set: " + "<color=cyan>" +
                           (config.Set() ? config.Set()->Name() : std::string()) + "</color>" + "\n");
  testDuplicateButton->onClick.Subscribe(
      this, [this] { Profile::Inventory().AddItem(item->Config()->Id(), Zyl::Analytics::Place::none, ""); });
}

void Popup_ItemLevelUp::BindButtons() {
  closeButton->onClick.Subscribe(this, CloseTop);
  levelDownButton->onClick.Subscribe(this, [this] { GameManager::OpenPopup<Popup_ItemLevelDown>()->Setup(item); });
  equipButton->onClick.Subscribe(this, [this] {
    const Shared<Varrow::Item> shown = item;  // closing may end this popup's life
    const ItemAction equipped = onEquip;
    // The order matters: the listeners of the event and the callback have to find the item already
    // worn, and a popup opened by the callback would be the one closed if CloseTop ran after it.
    Profile::Inventory().EquipItem(shown);
    App::Events::Items::OnEquppied.RaiseGuarded(shown);
    CloseTop();
    if (equipped) equipped(shown);
  });
  unEquipButton->onClick.Subscribe(this, [this] {
    // Copied for the same reason as in the equip handler.
    const Shared<Varrow::Item> shown = item;
    const ItemAction unequipped = onUnEquip;
    Profile::Inventory().UnEquipItem(shown);
    App::Events::Items::OnUnEquppied.RaiseGuarded(shown);
    CloseTop();
    if (unequipped) unequipped(shown);
  });
  normalLevelUpButton->onClick.Subscribe(this, [this] { LevelUp(false); });
  normalMaxLevelButton->onClick.Subscribe(this, [this] { LevelUp(true); });
  // The disabled buttons are separate ones that still take taps, so that Refuse can tell the
  // reason.
  disabledLevelUpButton->onClick.Subscribe(this, [this] { Refuse(); });
  disabledMaxLevelButton->onClick.Subscribe(this, [this] { Refuse(); });
}

void Popup_ItemLevelUp::RefreshViewButtons() {
  // Hidden when there is nothing to take back, at class level 0 and item level 1. Class level 0
  // with item level 2 shows it, and so does class level 1 with item level 1.
  levelDownButton->SetActive(item->Config()->Class()->Level() != 0 || item->Level().value > 1);
  const bool equipped = item->IsEquipped();
  equipButton->SetActive(!equipped);
  unEquipButton->SetActive(equipped);
  // One check decides all four buttons, so exactly one of each normal and disabled pair is shown.
  const bool canLevelUp = item->CanLevelUp();
  normalLevelUpButton->SetActive(canLevelUp);
  normalMaxLevelButton->SetActive(canLevelUp);
  disabledLevelUpButton->SetActive(!canLevelUp);
  disabledMaxLevelButton->SetActive(!canLevelUp);
}

void Popup_ItemLevelUp::RefreshCard() {
  card->Setup(item);
  const int level = item->Level().value;
  // At the top of the table there is no next step to price.
  const bool priced = Balance::HasNextLevel(level);
  const int coins = priced ? Balance::LevelUpCoinCost(level).value : 0;
  const int cards = priced ? Balance::LevelUpDesignCost(level).value : 0;
  // Both texts read owned/needed: 3 cards of 5 give 3/5, and at the top level the second number is
  // 0.
  coinCost->SetText(ExtensionMethods::ToKMB(Profile::Coins().value) + "/" + ExtensionMethods::ToKMB(coins));
  designCost->SetText(Format("{0}/{1}", Profile::Inventory().GetDesigns(item->Config()->Type()).value, cards));
  designImage->SetSprite(item->Config()->Type()->Image());
}

void Popup_ItemLevelUp::LevelUp(bool toMax) {
  const bool done = toMax ? InventoryLogic::LevelUpItemToMax(item) : InventoryLogic::LevelUpItem(item);
  // Without success the card stays as it is and the callback is not called.
  if (!done) return;
  RefreshViewButtons();
  RefreshCard();
  if (onLevelUp) onLevelUp(item);
}

// Asks the check once more just for the key it writes; the verdict is known, since these buttons
// show only while CanLevelUp says no.
void Popup_ItemLevelUp::Refuse() const {
  std::string key;
  InventoryLogic::ItemCanLevelUp(*item, key);
  UiToastMessage::ShowByKey(key);
}

void Popup_ItemLevelDown::Tab::Select(bool selected, float scaleFactor) {
  tab->SetActive(selected);
  // The scale is worked out from the stored base, not from the current one. With a base of 1 and a
  // factor of 1.3, a tab selected twice in a row stays at 1.3; otherwise it would grow to 1.69.
  tabButton->GetNode()->SetLocalScale(selected ? tabButtonScale * scaleFactor : tabButtonScale);
  if (const Ref<Node> lit = tabButton->GetNode()->Find("on")) lit->SetActive(selected);  // a tab's selected look
}

void Popup_ItemLevelDown::Describe(Fields& fields) {
  fields("closeButton", closeButton).Required();
  fields("tabButtonSelectionScaleFactor", tabButtonSelectionScaleFactor).Positive();
  fields("levelDownTab", levelDown.tab).Required();
  fields("levelDownUiItem", levelDown.uiItem).Required();
  fields("levelDownOutputPanel", levelDown.outputPanel).Required();
  fields("levelDownButton", levelDown.button).Required();
  fields("levelDownTabButton", levelDown.tabButton).Required();
  fields("levelDownDisableMessage", levelDown.disableMessage).Required();
  fields("downgradeTab", downgrade.tab).Required();
  fields("downgradeUiItem", downgrade.uiItem).Required();
  fields("downgradeOutputPanel", downgrade.outputPanel).Required();
  fields("downgradeButton", downgrade.button).Required();
  fields("downgradeTabButton", downgrade.tabButton).Required();
  fields("downgradeDisableMessage", downgrade.disableMessage).Required();
}

Ref<Popup_ItemLevelDown> Popup_ItemLevelDown::Setup(Shared<Varrow::Item> shown, std::function<void()> closed) {
  item = std::move(shown);
  onClose = std::move(closed);
  closeButton->onClick.Subscribe(this, CloseTop);
  for (Tab* tab : {&levelDown, &downgrade}) {
    // Read before ShowLevelDownTab enlarges a tab button; read later, the enlarged size would
    // become the base.
    tab->tabButtonScale = tab->tabButton->GetNode()->LocalScale();
    tab->uiItem->Refresh(item);
  }
  levelDown.tabButton->onClick.Subscribe(this, [this] { ShowLevelDownTab(); });
  downgrade.tabButton->onClick.Subscribe(this, [this] { ShowDowngradeTab(); });
  levelDown.button->SetInteractable(item->CanLevelDown());
  levelDown.button->onClick.Subscribe(this, [this] { InventoryLogic::LevelDownItem(item); });
  downgrade.button->SetInteractable(item->CanDowngrade());
  downgrade.button->onClick.Subscribe(this, [this] { InventoryLogic::DowngradeItem(item); });
  ShowLevelDownTab();
  return this;
}

float Popup_ItemLevelDown::PreClose() {
  if (const auto closed = std::exchange(onClose, nullptr)) closed();
  return GameState::PreClose();
}

void Popup_ItemLevelDown::ShowLevelDownTab() {
  downgrade.Select(false, tabButtonSelectionScaleFactor);
  levelDown.Select(true, tabButtonSelectionScaleFactor);
  const bool possible = item->CanLevelDown();
  levelDown.outputPanel->SetActive(possible);
  // The outputs are worked out only for an item that can be levelled down; otherwise the message
  // takes the panel's place.
  if (possible) levelDown.outputPanel->Setup(InventoryLogic::GetLevelDownOutputs(*item));
  levelDown.disableMessage->SetActive(!possible);
}

// Mirrors ShowLevelDownTab with the tabs swapped. Each of the two deselects one tab and selects
// the other, so exactly one is shown.
void Popup_ItemLevelDown::ShowDowngradeTab() {
  levelDown.Select(false, tabButtonSelectionScaleFactor);
  downgrade.Select(true, tabButtonSelectionScaleFactor);
  const bool possible = item->CanDowngrade();
  downgrade.outputPanel->SetActive(possible);
  if (possible) downgrade.outputPanel->Setup(InventoryLogic::GetDowngradeOutputs(*item));
  downgrade.disableMessage->SetActive(!possible);
}

}  // namespace Varrow
