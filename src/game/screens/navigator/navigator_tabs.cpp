// What each tab opens, says while it is locked, and marks.

#include "game/data/toast_message_config.h"
#include "game/framework/states/game_manager.h"
#include "game/meta/inventory/inventory_markers.h"
#include "game/meta/shop/shop_checks.h"
#include "game/screens/equipment/state_equipment.h"
#include "game/screens/evolve/state_evolve.h"
#include "game/screens/main/state_main.h"
#include "game/screens/navigator/navigate_button.h"
#include "game/screens/navigator/navigator.h"
#include "game/screens/navigator/tab_markers.h"
#include "game/screens/shop/state_shop.h"
#include "game/screens/trials/state_trial.h"
#include "game/ui/ui_toast_message.h"

namespace Varrow {
namespace {

using Action = NavigateButton::Action;

// Keeps a pointer to the config's member, not the text, so the message key is read at the moment
// of the tap.
Action Toast(std::string ToastMessageConfig::*message) {
  return [message] { UiToastMessage::ShowByKey(ToastMessageConfig::Instance().*message, true); };
}

}  // namespace

template <class Screen>
Action Navigator::Opens(Ref<NavigateButton> tab, std::function<void(Screen&)> setup) {
  // Queued when the action is made, not when it runs, so the screen can be prepared before its tab
  // is first tapped.
  tabScreens.push_back(TypeName<Screen>());
  return [this, tab, setup] {
    // Selecting the tab of the current screen changes nothing here: the screen is not opened or
    // set up again, and the tab keeps its width.
    if (Quorvel::GameManager::CurrentState().As<Screen>()) return;
    setup(*Quorvel::GameManager::OpenState<Screen>());
    SetCurrentNavigateButton(tab);
  };
}

// Must run before CheckLockStatus, because a tab without its action is locked. The main tab gets
// no lock action and no badge condition.
void Navigator::SetupTabs() {
  const Action openMain = Opens<State_Main>(mainButton, [](State_Main& screen) { screen.Setup(); });
  mainButton->Setup(openMain);

  const Action openShop = [this, open = Opens<State_Shop>(shopButton, [this](State_Shop& screen) {
                                   // The category is used once. After OpenShop(GemPacks) the shop
                                   // is set up with GemPacks and the field becomes ChapterPack, so
                                   // the next plain tap on the tab opens it there.
                                   screen.Setup(std::exchange(shopCatergory, ShopCategoryTarget::ChapterPack), nullptr);
                                 })] {
    const Ref<State_Shop> shop = Quorvel::GameManager::CurrentState().As<State_Shop>();
    // The action from Opens would do nothing while the shop is current, so that case is taken
    // first and checks the shop's tutorials instead.
    shop ? shop->CheckTutorials() : open();
  };
  shopButton->Setup(openShop, Toast(&ToastMessageConfig::shopLockMessage), ShopLogic::CanBeClaimedAnyPack);

  const Action openEquipment = Opens<State_Equipment>(equipmentButton, [](State_Equipment& screen) { screen.Setup(); });
  equipmentButton->Setup(openEquipment, Toast(&ToastMessageConfig::equipmentLockMessage),
                         InventoryLogic::CheckLevelUpNotify, InventoryLogic::CheckEquipmentNotify);

  const Action openTrial = Opens<State_Trial>(trialButton, [](State_Trial& screen) { screen.Setup(); });
  trialButton->Setup(openTrial, Toast(&ToastMessageConfig::trailsLockMessage), TabMarkers::AnyTrialRewardReady);

  const Action openEvolve = Opens<State_Evolve>(evolveButton, [](State_Evolve& screen) { screen.Setup(); });
  // Both checks share the first badge, and the second is made only when no upgrade can be bought.
  evolveButton->Setup(openEvolve, Toast(&ToastMessageConfig::evolveLockMessage),
                      [] { return TabMarkers::CanBuyUpgrade() || TabMarkers::CanBuyEvolve(); });
}

}  // namespace Varrow
