/*
 * Connects a gold piggy view to the saved piggy data. The base class fills the view and subscribes
 * to its close and purchase events, then hands them to virtual methods, which the final class
 * forwards to the callbacks it was given. Progress and completed purchases go through the data
 * functions first, and the view follows.
 */
#include "game/meta/gold_piggy/gold_piggy_presenter.h"

#include "game/data/balance/shop_models.h"
#include "game/meta/gold_piggy/gold_piggy_data_presenter.h"

namespace GoldPiggy::Presenters {
namespace {

namespace Data = GoldPiggyDataPresenter;

// It holds no presenter, which may go with its popup before the animation ends.
Task<> EndOf(Tween animation) { co_await animation; }

}  // namespace

BaseGoldPiggyPresenter::BaseGoldPiggyPresenter(Ref<IGoldPiggyView> view, const GoldPiggyModel& piggy, float progress,
                                               bool purchasable, int remainTime)
    : goldPiggyView(view) {
  view->CloseRequested.Subscribe(this, [this] { OnClosedRequested(); });
  // BeginPurchase gates the request: when it answers false, the event ends here and no purchase
  // callback runs. The piggy passed on is the active one at that moment, not the one the view was
  // built with.
  view->PurchaseRequested.Subscribe(this, [this] {
    if (Data::BeginPurchase()) OnPurchaseRequested(*Data::ActiveGoldPiggy());
  });
  InitialView(piggy, progress, purchasable, remainTime);
}

void BaseGoldPiggyPresenter::InitialView(const GoldPiggyModel& piggy, float progress, bool purchasable,
                                         int remainTime) {
  // The minimum is half of the full amount in integer division, so 500 gems show 250 to 500, and 5
  // show 2 to 5.
  goldPiggyView->SetPiggyData(piggy.gemAmount / 2, piggy.gemAmount, progress, static_cast<GoldPiggySize>(piggy.size));
  goldPiggyView->SetPurchaseData(piggy.sku, piggy.price, purchasable, remainTime);
}

Task<> BaseGoldPiggyPresenter::IncreaseProgress(float percent) {
  Data::SetGoldPiggyProgress(Data::ActiveGoldPiggyProgress() + percent);
  // This method is no coroutine itself, so the saving and the call to the view both happen at
  // once, even if the caller never awaits the task.
  return EndOf(goldPiggyView->IncreaseProgress(percent));
}

bool BaseGoldPiggyPresenter::OpenGoldPiggy(const GoldPiggyModel& piggy) {
  // A refused completion leaves the view untouched, and the caller learns from false that no gems
  // are due.
  if (!Data::CompletePurchase(piggy.id)) return false;
  goldPiggyView->OpenGoldPiggy(piggy.gemAmount);
  goldPiggyView->SetPurchaseData(piggy.sku, piggy.price, /*active=*/false, 0);
  return true;
}

GoldPiggyPresenter::GoldPiggyPresenter(Ref<IGoldPiggyView> view, const GoldPiggyModel& piggy, float progress,
                                       bool purchasable, int remainTime,
                                       std::function<void(const GoldPiggyModel&)> purchase, std::function<void()> close)
    : BaseGoldPiggyPresenter(view, piggy, progress, purchasable, remainTime),
      purchase(std::move(purchase)),
      close(std::move(close)) {}

Task<> GoldPiggyPresenter::Show() { return EndOf(goldPiggyView->Show()); }

Task<> GoldPiggyPresenter::Hide() { return EndOf(goldPiggyView->Hide()); }

Task<> GoldPiggyPresenter::IncreaseGoldPiggy(float surviveSeconds, float percentPerMinute) {
  // Turns percent per minute into a fraction for the time survived: 30 seconds at 10 percent per
  // minute give 30 * (10 / 60) / 100 = 0.05.
  return IncreaseProgress(surviveSeconds * (percentPerMinute / 60) / 100);
}

void GoldPiggyPresenter::OnClosedRequested() {
  // The callbacks are optional, and calling an empty std::function would throw.
  if (close) close();
}

void GoldPiggyPresenter::OnPurchaseRequested(const GoldPiggyModel& piggy) {
  if (purchase) purchase(piggy);
}

}  // namespace GoldPiggy::Presenters
