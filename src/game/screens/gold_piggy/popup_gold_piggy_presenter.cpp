/*
 * Opens the gold piggy popup, connects its view to the piggy logic, and pays out the gems after a
 * store purchase. Setup creates the inner presenter, whose callbacks lead to Purchase and Back;
 * the store's answer arrives later in OnSuccess, which may find the popup open or gone.
 */
#include "game/screens/gold_piggy/popup_gold_piggy_presenter.h"

#include "game/battle/popups/result_popup.h"
#include "game/data/balance/shop_models.h"
#include "game/framework/states/game_manager.h"
#include "game/meta/billing/billing_logic.h"
#include "game/meta/gold_piggy/gold_piggy_data_presenter.h"
#include "game/meta/gold_piggy/gold_piggy_presenter.h"
#include "game/profile/profile.h"
#include "game/screens/gold_piggy/popup_gold_piggy_view.h"
#include "game/ui/counters/resource_counters.h"

namespace Varrow {
namespace {

namespace Data = GoldPiggy::Presenters::GoldPiggyDataPresenter;
using Quorvel::GameManager;

constexpr float kCloseSeconds = 2;  // real time, for the gems to fly

}  // namespace

void Popup_GoldPiggyPresenter::OnInitialize() {
  ResultPopup::openGoldPiggyPopup = [] { GameManager::OpenPopup<Popup_GoldPiggyPresenter>()->Setup(nullptr); };
}

// Both are defined here because the unique_ptr member needs the complete presenter type, which the
// header only forward-declares.
Popup_GoldPiggyPresenter::Popup_GoldPiggyPresenter() = default;
Popup_GoldPiggyPresenter::~Popup_GoldPiggyPresenter() = default;

void Popup_GoldPiggyPresenter::Describe(Fields& fields) {
  fields("statusBarPresentersFlag", statusBarPresentersFlag);
  fields("popupGoldPiggyView", popupGoldPiggyView).Required();
}

Ref<Popup_GoldPiggyPresenter> Popup_GoldPiggyPresenter::Setup(std::function<void()> closedAction) {
  closed = std::move(closedAction);
  const BalanceKit::GoldPiggyModel* piggy = Data::ActiveGoldPiggy();
  if (!piggy) {
    Log::Warning("[GoldPiggy]: no piggy is active");
    // No inner presenter exists on this path, so the close button is connected directly.
    popupGoldPiggyView->CloseRequested.Subscribe(this, [this] { Back(); });
    return this;
  }
  goldPiggyPresenter = std::make_unique<GoldPiggy::Presenters::GoldPiggyPresenter>(
      popupGoldPiggyView, *piggy, Data::ActiveGoldPiggyProgress(), Data::IsPurchasable(), Data::GetRemainTime(),
      [this](const BalanceKit::GoldPiggyModel& row) { Purchase(row); }, [this] { Back(); });
  return this;
}

// The row is copied now: the active piggy changes once this one is bought or its sale ends.
void Popup_GoldPiggyPresenter::Purchase(const BalanceKit::GoldPiggyModel& piggy) {
  Zyl::BillingLogic::Purchase(piggy.sku, [popup = Ref(this), row = piggy] { OnSuccess(popup, row); });
}

void Popup_GoldPiggyPresenter::OnSuccess(Ref<Popup_GoldPiggyPresenter> popup, const BalanceKit::GoldPiggyModel& piggy) {
  // The reference can be null by the time the store answers, and a popup set up without a piggy
  // has no inner presenter.
  const bool open = popup && GameManager::IsOpen(popup) && popup->goldPiggyPresenter;
  // Exactly one of the two paths settles the purchase, and gems are paid only if it returns true.
  const bool due = open ? popup->goldPiggyPresenter->OpenGoldPiggy(piggy) : Data::CompletePurchase(piggy.id);
  if (!due) return;
  Profile::Resources::EarnGems(piggy.gemAmount, Zyl::Analytics::Place::gold_piggy, piggy.sku);
  if (open) {
    // An open popup gives its own node to the gem counter; otherwise the counter is called without
    // one.
    UiGemsPresenter::Add(popup->GetNode(), piggy.gemAmount);
    popup->Run(popup->CloseSoon());
  } else {
    UiGemsPresenter::Add(piggy.gemAmount);
  }
}

Routine Popup_GoldPiggyPresenter::CloseSoon() {
  // Waits in real time, so a paused or slowed game does not hold the popup open.
  co_await RealSeconds(kCloseSeconds);
  Back();
}

float Popup_GoldPiggyPresenter::PreClose() {
  // Emptied before it is called, so the action runs at most once.
  if (const auto action = std::exchange(closed, nullptr)) Guarded(action);
  return GameState::PreClose();
}

}  // namespace Varrow
